#ifndef TESTS_RUNNER_CASEEVENTSONLY_H
#define TESTS_RUNNER_CASEEVENTSONLY_H

#include <memory>

#include <gtest/gtest.h>

// In a case's own process, passes to gtest's printer only the events of the
// case: its start, each part of its result and its end. The banners of the
// run, its suites and its summary, which would speak of a run of one case,
// are the runner's to print, once for the whole run.
class CaseEventsOnly : public ::testing::EmptyTestEventListener {
public:
    explicit CaseEventsOnly(::testing::TestEventListener* printer) : mPrinter(printer) {}

    void OnTestStart(const ::testing::TestInfo& test) override { mPrinter->OnTestStart(test); }
    void OnTestPartResult(const ::testing::TestPartResult& part) override
    {
        mPrinter->OnTestPartResult(part);
    }
    void OnTestEnd(const ::testing::TestInfo& test) override { mPrinter->OnTestEnd(test); }

private:
    std::unique_ptr<::testing::TestEventListener> mPrinter;
};

#endif
