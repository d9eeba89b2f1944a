#ifndef TESTS_RUNNER_JSONRUNREPORT_H
#define TESTS_RUNNER_JSONRUNREPORT_H

#include <nlohmann/json.hpp>

#include "RunReport.h"

// gtest's JSON report of a repetition; see RunReport. Its keys keep the order
// in which gtest writes them.
class JsonRunReport : public RunReport {
public:
    const char* format() const override { return "json"; }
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
    using Json = nlohmann::ordered_json;

    Json mSuites;        // the suites ended so far
    std::string mSuite;  // the name of the suite being filled
    Json mEntries;       // its entries so far
};

#endif
