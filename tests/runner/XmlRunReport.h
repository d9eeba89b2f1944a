#ifndef TESTS_RUNNER_XMLRUNREPORT_H
#define TESTS_RUNNER_XMLRUNREPORT_H

#include <pugixml.hpp>

#include "RunReport.h"

// gtest's XML report of a repetition; see RunReport.
class XmlRunReport : public RunReport {
public:
    const char* format() const override { return "xml"; }
    void begin() override;
    void beginSuite(const ListedSuite& suite) override;
    std::optional<Verdict> takeEntry(const ListedCase& test, const std::string& path) override;
    void addFailure(const ListedCase& test, const std::string& reason, bool entryTaken, long long startMs,
                    long long elapsedMs) override;
    void addSkippedByFailFast(const ListedCase& test) override;
    void addDisabled(const ListedCase& test) override;
    void endSuite(const ReportTally& tally) override;
    void write(const ReportTally& tally, std::optional<int> seed, const std::string& path) override;

private:
    // A testcase element as gtest writes one, with no result parts yet.
    pugi::xml_node newEntry(const ListedCase& test, const char* status, const char* result, long long startMs,
                            long long elapsedMs);

    pugi::xml_document mDocument;
    pugi::xml_node mSuites;  // the root, testsuites
    pugi::xml_node mSuite;   // the testsuite being filled
    pugi::xml_node mTaken;   // the testcase taken last
};

#endif
