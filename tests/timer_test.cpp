/*
 * Tests a Timer that adds up time across start and stop runs, reports misuse as log warnings,
 * converts timevals and prints its values. The fixture turns warnings on in the process-wide log
 * settings and puts the old settings back afterwards. Its helpers reach the private start time and
 * print methods, and capture standard error. Timing cases sleep with usleep and bound each reading
 * with kSlack, since a sleep can only overrun. The timeval cases trace how timeval_subtract
 * carries into y.
 */
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>
#include <list>
#include <string>

#include <gtest/gtest.h>

#include "Logger.h"
#include "Timer.h"
#include "log_lines.h"

// Reaches the timer's private start time and print helpers; keeps the
// process-wide log settings as they were before the test.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LogParameters is one instance for the whole process, so a level or flag left changed
        // here would hold in every later test.
        savedLevel = LogParameters::instance().level();
        savedActive = LogParameters::instance().active();
        // At WARN and active, the misuse warnings reach standard error, where isWarning checks
        // them.
        LogParameters::instance().level(log_WARN);
        LogParameters::instance().active(true);
    }

    void TearDown() override
    {
        LogParameters::instance().level(savedLevel);
        LogParameters::instance().active(savedActive);
    }

    // Returns a reference, so PrintTexts can overwrite the start time and get printed values that
    // do not depend on the clock.
    static timeval& startTime(Timer& timer) { return timer.getStartTime(); }
    static void printStartTime(const Timer& timer, const std::string& caller)
    {
        timer.printStartTime(caller);
    }
    static void printTime(const Timer& timer, const timeval& span, const std::string& label,
                          const std::string& caller)
    {
        timer.printTime(span, label, caller);
    }

    // What the action wrote on standard error.
    template <typename Action>
    static std::string stderrOf(Action action)
    {
        // Each capture must be closed by GetCapturedStderr before another one starts.
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    static bool isWarning(const std::string& written, const std::string& text)
    {
        // Passes only when the output is exactly one warning line, once withoutStamps has
        // processed it; any other output fails the check.
        return withoutStamps(written) == "warn - " + text + "\n";
    }

    // Both values are overwritten in SetUp before any test reads them.
    log_level_t savedLevel = log_TRACE;
    bool savedActive = false;
};

namespace {

// usleep counts microseconds, so 200 * kMillisecond is 200000 µs, or 0.2 s.
const useconds_t kMillisecond = 1000;
// Sleeps may run long on a loaded machine or under the sanitizers.
const double kSlack = 0.25;

// Sets the fields as given, without normalising, so cases can hold tv_usec outside 0..999999, such
// as 2500000 or -999980.
timeval tv(long seconds, long microseconds)
{
    timeval t;
    t.tv_sec = seconds;
    t.tv_usec = microseconds;
    return t;
}

}  // namespace

TEST_F(TimerTest, NewTimerIsPausedAndNotStarted)
{
    // The default timer and Timer(false) must both start unstarted and paused.
    const Timer timers[] = {Timer(), Timer(false)};
    for (const Timer& timer : timers) {
        EXPECT_FALSE(timer.isInitialized());
        EXPECT_TRUE(timer.isPaused());
        EXPECT_EQ(timer.getSpentTime(), 0.0);
        EXPECT_EQ(timer.getTotalTime(), 0.0);
        // A new timer is never over its limit, even for a negative bound. A started timer is over
        // 0 at once.
        EXPECT_FALSE(timer.isTimeOver(0));
        EXPECT_FALSE(timer.isTimeOver(-1));

        // This failure goes to standard output, not to the log on standard error, and the span
        // comes back as zero.
        testing::internal::CaptureStdout();
        timeval span = timer.getSpentTimevalTime();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "An error occured: Timer wasn't initialized at all.\n");
        EXPECT_EQ(span.tv_sec, 0);
        EXPECT_EQ(span.tv_usec, 0);
    }
}

TEST_F(TimerTest, FirstStartStartsWithoutWarning)
{
    Timer timer(false);
    EXPECT_EQ(stderrOf([&] { timer.startTimer(); }), "");
    EXPECT_TRUE(timer.isInitialized());
    EXPECT_FALSE(timer.isPaused());

    Timer started(true);
    EXPECT_TRUE(started.isInitialized());
    EXPECT_FALSE(started.isPaused());
    EXPECT_TRUE(started.isTimeOver(0));
}

TEST_F(TimerTest, TotalAddsTheRunsAndSkipsThePauses)
{
    Timer timer;
    timer.startTimer();
    usleep(200 * kMillisecond);
    EXPECT_GE(timer.getSpentTime(), 0.2);
    EXPECT_GE(timer.getTotalTime(), 0.2);
    timer.stopTimer();
    const double first = timer.getTotalTime();
    EXPECT_GE(first, 0.2);
    EXPECT_LT(first, 0.2 + kSlack);
    // Once stopped, the spent time of the current run reads exactly 0.
    EXPECT_EQ(timer.getSpentTime(), 0.0);

    usleep(150 * kMillisecond);  // paused: not counted
    // Exact equality: while paused, the total must not move at all.
    EXPECT_EQ(timer.getTotalTime(), first);

    timer.startTimer();
    usleep(300 * kMillisecond);
    const double running = timer.getTotalTime();
    // While running, the total is the earlier runs plus the run so far.
    EXPECT_GE(running, first + 0.3);
    EXPECT_LT(timer.getSpentTime(), 0.3 + kSlack);
    timer.stopTimer();
    const double total = timer.getTotalTime();
    EXPECT_GE(total, 0.5);
    // Each of the two sleeps may overrun by up to kSlack.
    EXPECT_LT(total, 0.5 + 2 * kSlack);

    // The bound is inclusive.
    EXPECT_TRUE(timer.isTimeOver(0.5));
    EXPECT_TRUE(timer.isTimeOver(total));
    // total is below 2.0, so nextafter gives the smallest double above it. This shows that
    // isTimeOver compares with >=.
    EXPECT_FALSE(timer.isTimeOver(std::nextafter(total, 2.0)));
}

TEST_F(TimerTest, TimevalSpanCountsFromTheLastStartEvenWhenPaused)
{
    Timer timer(true);
    usleep(50 * kMillisecond);
    timer.stopTimer();
    usleep(50 * kMillisecond);
    // The span runs from the last start to now, through the stop: 50 + 50 ms, so at least 0.1 s,
    // with tv_usec normalised.
    timeval span = timer.getSpentTimevalTime();
    const double seconds = timeval_to_double(span);
    EXPECT_GE(seconds, 0.1);
    EXPECT_LT(seconds, 0.1 + kSlack);
    EXPECT_GE(span.tv_usec, 0);
    EXPECT_LT(span.tv_usec, 1000000);
}

TEST_F(TimerTest, RestartingARunningTimerWarnsAndKeepsItsStart)
{
    Timer timer(true);
    // A copy of the first start, taken before the restart attempt.
    const timeval start = startTime(timer);
    usleep(20 * kMillisecond);
    EXPECT_TRUE(isWarning(stderrOf([&] { timer.startTimer(); }), "Attempt to restart a running timer"));
    EXPECT_EQ(startTime(timer).tv_sec, start.tv_sec);
    EXPECT_EQ(startTime(timer).tv_usec, start.tv_usec);
    EXPECT_FALSE(timer.isPaused());
}

TEST_F(TimerTest, StoppingAStoppedTimerWarnsAndKeepsTheTotal)
{
    Timer timer(true);
    usleep(20 * kMillisecond);
    // The first stop of a running timer is silent.
    EXPECT_EQ(stderrOf([&] { timer.stopTimer(); }), "");
    const double total = timer.getTotalTime();
    usleep(20 * kMillisecond);
    EXPECT_TRUE(isWarning(stderrOf([&] { timer.stopTimer(); }), "Attempt to stop a stopped timer"));
    EXPECT_EQ(timer.getTotalTime(), total);
    EXPECT_TRUE(timer.isPaused());
}

TEST_F(TimerTest, StoppingANewTimerWarnsAndLeavesItUnstarted)
{
    Timer timer;
    EXPECT_TRUE(isWarning(stderrOf([&] { timer.stopTimer(); }), "Attempt to stop a not initialized timer"));
    EXPECT_FALSE(timer.isInitialized());
    EXPECT_EQ(timer.getTotalTime(), 0.0);
}

TEST_F(TimerTest, WarningsFollowTheLogSettings)
{
    Timer timer;
    // At level ERROR the warning is dropped, and with active false nothing prints.
    LogParameters::instance().level(log_ERROR);
    EXPECT_EQ(stderrOf([&] { timer.stopTimer(); }), "");
    LogParameters::instance().level(log_WARN);
    LogParameters::instance().active(false);
    EXPECT_EQ(stderrOf([&] { timer.stopTimer(); }), "");
    LogParameters::instance().level(log_TRACE);
    LogParameters::instance().active(true);
    EXPECT_TRUE(isWarning(stderrOf([&] { timer.stopTimer(); }), "Attempt to stop a not initialized timer"));
}

TEST_F(TimerTest, ReadableTimeCutsTowardZero)
{
    struct Case {
        double seconds;
        int minutes;
        int remainder;
    };
    // Seconds are cut toward zero and then split, so -119.9 becomes -119, which is -1 min and -59
    // s. INT_MAX, 2147483647, gives 35791394 min and 7 s. NaN gives 0 and 0.
    const Case cases[] = {
        {125.9, 2, 5},
        {59.99, 0, 59},
        {-61, -1, -1},
        {60, 1, 0},
        {-0.5, 0, 0},
        {0, 0, 0},
        {-119.9, -1, -59},
        // Beyond the int range the count stops at its bounds; 2147483648 and
        // -2147483649 are the first values that a plain cut could not hold.
        {2147483647.9, INT_MAX / 60, INT_MAX % 60},
        {2147483648.0, INT_MAX / 60, INT_MAX % 60},
        {-2147483648.9, INT_MIN / 60, INT_MIN % 60},
        {-2147483649.0, INT_MIN / 60, INT_MIN % 60},
        {1e300, INT_MAX / 60, INT_MAX % 60},
        {-1e300, INT_MIN / 60, INT_MIN % 60},
        {std::numeric_limits<double>::infinity(), INT_MAX / 60, INT_MAX % 60},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    Timer timer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timer.getReadableTime(c.seconds), (std::list<int>{c.minutes, c.remainder}));
    }
}

TEST(Timeval, SubtractNormalisesByCarryingIntoY)
{
    struct Case {
        const char* name;
        timeval x;
        timeval y;
        timeval result;
        timeval yAfter;
    };
    // When x.tv_usec < y.tv_usec, y borrows whole seconds. For (5,10) - (3,20), y becomes
    // (4,-999980) and the result is (1,999990). A surplus above 1000000 µs moves into y.tv_sec,
    // and exactly 1000000 stays.
    const Case cases[] = {
        {"one-second borrow", tv(5, 10), tv(3, 20), tv(1, 999990), tv(4, -999980)},
        {"no carry", tv(5, 30), tv(3, 20), tv(2, 10), tv(3, 20)},
        {"equal microseconds", tv(5, 20), tv(3, 20), tv(2, 0), tv(3, 20)},
        {"borrow of several seconds", tv(5, 0), tv(3, 2500000), tv(-1, 500000), tv(6, -500000)},
        {"carry of surplus microseconds", tv(5, 2500000), tv(3, 100000), tv(4, 400000), tv(1, 2100000)},
        {"a surplus of exactly one second stays", tv(2, 1000000), tv(1, 0), tv(1, 1000000), tv(1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timeval x = c.x;
        timeval y = c.y;
        // x and y are copies of the case, because timeval_subtract changes y. The checks below
        // also show that x is left as it was.
        timeval result = timeval_subtract(x, y);
        EXPECT_EQ(result.tv_sec, c.result.tv_sec);
        EXPECT_EQ(result.tv_usec, c.result.tv_usec);
        EXPECT_EQ(y.tv_sec, c.yAfter.tv_sec);
        EXPECT_EQ(y.tv_usec, c.yAfter.tv_usec);
        EXPECT_EQ(x.tv_sec, c.x.tv_sec);
        EXPECT_EQ(x.tv_usec, c.x.tv_usec);
    }
}

TEST(Timeval, ToDouble)
{
    // 2.5 can be held exactly in a double, so EXPECT_EQ is used. The other fractions need
    // EXPECT_DOUBLE_EQ.
    EXPECT_EQ(timeval_to_double(tv(2, 500000)), 2.5);
    EXPECT_DOUBLE_EQ(timeval_to_double(tv(0, 250)), 0.00025);
    EXPECT_DOUBLE_EQ(timeval_to_double(tv(1, 999990)), 1.99999);
    EXPECT_EQ(timeval_to_double(tv(0, 0)), 0.0);
}

TEST_F(TimerTest, PrintTexts)
{
    Timer timer(true);
    startTime(timer) = tv(1700000000, 42);
    testing::internal::CaptureStdout();
    // The caller name starts the first line, and the output ends with a blank line.
    printStartTime(timer, "stopTimer");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "stopTimer StartTime vale: 1700000000 42\n"
              "De acordo com getStartTime mStartTime vale: 1700000000 42\n\n");

    testing::internal::CaptureStdout();
    printTime(timer, tv(3, 7), "Spent", "getSpentTime");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "getSpentTime Spent time vale: 3 7\n\n");
}
