#ifndef TESTS_SUPPORT_OUTPUTCAPTURE_H
#define TESTS_SUPPORT_OUTPUTCAPTURE_H

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

// What body writes to standard output, both the C and the C++ streams. When
// body throws, the capture ends and the exception passes on.
template <typename Body>
std::string outputOf(Body body)
{
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    try {
        body();
    } catch (...) {
        fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        throw;
    }
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

#endif
