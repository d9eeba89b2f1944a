/*
 * Tests the logging gate, the line format and LoggerConfigurator, all through the process-wide
 * LogParameters object that holds a level and an on/off switch. The fixture saves both settings in
 * SetUp and puts them back in TearDown, because every test in the process shares that object. Each
 * test captures stderr, and stdout where the configurator prints, around the call under test.
 * withoutStamps takes the time prefix off each line so the rest can be compared exactly, and the
 * counted helper shows whether a streamed message was built at all.
 */
#include <stdlib.h>
#include <time.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "Logger.h"
#include "LoggerConfigurator.h"
#include "Properties.h"
#include "log_lines.h"

namespace {

// Keeps the process-wide settings as they were before the test.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLevel = LogParameters::instance().level();
        savedActive = LogParameters::instance().active();
    }

    void TearDown() override
    {
        LogParameters::instance().level(savedLevel);
        LogParameters::instance().active(savedActive);
    }

    // Changes both settings together; TearDown undoes the change, so a test can call this freely.
    static void set(log_level_t level, bool active)
    {
        LogParameters::instance().level(level);
        LogParameters::instance().active(active);
    }

    // A null pointer leaves its key out of the table, which is how the "missing" configure cases
    // are built.
    static Properties settings(const char* enabled, const char* level)
    {
        Properties table;
        if (enabled != nullptr)
            table.setProperty("LOG_ENABLED", enabled);
        if (level != nullptr)
            table.setProperty("LOG_LEVEL", level);
        return table;
    }

    log_level_t savedLevel = log_TRACE;
    bool savedActive = false;
};

// Counts how often the message's text is formed.
int formed = 0;
// Each call bumps formed, so formed counts how often a LOG statement evaluated its streamed
// expression; zero shows the gate skipped building the text.
std::string counted(const char* text)
{
    ++formed;
    return text;
}

const log_level_t kLevels[] = {log_TRACE, log_DEBUG, log_INFO, log_WARN, log_ERROR};

TEST(LogLevel, Names)
{
    EXPECT_STREQ(log_level_to_string(log_TRACE), "trace");
    EXPECT_STREQ(log_level_to_string(log_DEBUG), "debug");
    EXPECT_STREQ(log_level_to_string(log_INFO), "info");
    EXPECT_STREQ(log_level_to_string(log_WARN), "warn");
    EXPECT_STREQ(log_level_to_string(log_ERROR), "error");
    // One past log_ERROR gives "invalid" rather than any level's name.
    EXPECT_STREQ(log_level_to_string(static_cast<log_level_t>(5)), "invalid");
}

TEST(LogParametersStart, LowestLevelSwitchedOff)
{
    // Every other test restores the settings it changed.
    EXPECT_EQ(LogParameters::instance().level(), log_TRACE);
    EXPECT_FALSE(LogParameters::instance().active());
}

// Switched off, even log_ERROR writes nothing; switched on at WARN, the gate passes only levels at
// or above WARN.
TEST_F(LoggerTest, GateWritesNothingWhenOffOrBelowTheLevel)
{
    set(log_TRACE, false);
    formed = 0;
    testing::internal::CaptureStderr();
    for (log_level_t level : kLevels)
        LOG(level) << counted("switched off");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(formed, 0);

    set(log_WARN, true);
    testing::internal::CaptureStderr();
    LOG(log_TRACE) << counted("trace");
    LOG(log_DEBUG) << counted("debug");
    LOG(log_INFO) << counted("info");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(formed, 0);

    testing::internal::CaptureStderr();
    LOG(log_WARN) << counted("at the level");
    LOG(log_ERROR) << counted("above the level");
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(formed, 2);
    // After the stamp, each line is the level's name, " - " and the text, ended by a newline.
    EXPECT_EQ(withoutStamps(written), "warn - at the level\nerror - above the level\n") << written;
}

// Sets the local time zone so that the local clock reads 9:05:03 at the given
// moment, and restores the zone the process had when it goes.
class ZoneAtNineFiveThree {
public:
    // moment % 86400 is seconds since UTC midnight, less the 32703 seconds of 9:05:03. At 12:00:00
    // UTC the offset is 10497, giving "TST+2:54:57", so local time is 12:00:00 minus 2:54:57,
    // which is 9:05:03. At 03:00:00 UTC it is -21903, giving "TST-6:5:3".
    explicit ZoneAtNineFiveThree(std::time_t moment)
    {
        const char* saved = std::getenv("TZ");
        hadZone = saved != nullptr;
        if (hadZone)
            savedZone = saved;
        // A POSIX zone offset is how far local time lies behind UTC.
        const long offset = static_cast<long>(moment % 86400) - (9 * 3600 + 5 * 60 + 3);
        const long magnitude = offset < 0 ? -offset : offset;
        const std::string zone = std::string("TST") + (offset < 0 ? "-" : "+") +
                                 std::to_string(magnitude / 3600) + ":" +
                                 std::to_string(magnitude / 60 % 60) + ":" + std::to_string(magnitude % 60);
        setenv("TZ", zone.c_str(), 1);
        // tzset makes the C library reread TZ, so local time conversions after this use the new
        // zone.
        tzset();
    }

    // Restores the saved TZ, or removes it if there was none, then rereads it so later tests see
    // the process's own zone.
    ~ZoneAtNineFiveThree()
    {
        if (hadZone)
            setenv("TZ", savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadZone = false;
    std::string savedZone;
};

// The stamp's fields carry no leading zeros, as in "9:5:3". A message holding a newline gets one
// stamp and one level name, and its second line follows as written.
TEST_F(LoggerTest, LineCarriesTheLocalTimeWithoutLeadingZeros)
{
    set(log_WARN, true);
    const std::time_t before = std::time(nullptr);
    std::string written;
    std::time_t after;
    {
        ZoneAtNineFiveThree zone(before);
        testing::internal::CaptureStderr();
        LOG(log_WARN) << "kick at " << 45 << " degrees\nsecond line";
        written = testing::internal::GetCapturedStderr();
        after = std::time(nullptr);
    }

    // The clock may tick while the line is written, but not past 9:05:09.
    ASSERT_LT(after - before, 7);
    bool matched = false;
    // Accepts any second from 3 to 3 plus the elapsed time; the assertion above keeps that at 9 or
    // below, so the minute is still 5.
    for (std::time_t second = 3; second <= 3 + (after - before); ++second)
        matched = matched ||
                  written == "9:5:" + std::to_string(second) + " - warn - kick at 45 degrees\nsecond line\n";
    EXPECT_TRUE(matched) << written;
}

// A Logger writes the level it is given, even with the settings switched off at ERROR; a default
// Logger with nothing streamed writes a "trace - " line. The braces end each Logger before the
// capture stops.
TEST_F(LoggerTest, LoggerWritesItsOwnLevelWhateverTheSettings)
{
    set(log_ERROR, false);
    testing::internal::CaptureStderr();
    {
        Logger().Get(log_DEBUG) << "direct";
    }
    {
        Logger line;
    }
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(withoutStamps(written), "debug - direct\ntrace - \n") << written;
}

// One configure case: the two table values, then the switch, level and stdout text expected
// afterwards.
struct ConfigureCase {
    const char* name;
    const char* enabled;
    const char* level;
    bool active;
    log_level_t expectedLevel;
    const char* out;
};

TEST_F(LoggerTest, ConfigureReadsTheSwitchAndTheLevel)
{
    // Only "YES" switches logging on, and only the exact upper-case names set a level. Anything
    // else, or a missing level, prints the message on stdout and sets WARN.
    const ConfigureCase cases[] = {
        {"all on", "YES", "TRACE", true, log_TRACE, ""},
        {"debug", "YES", "DEBUG", true, log_DEBUG, ""},
        {"info", "YES", "INFO", true, log_INFO, ""},
        {"warn", "YES", "WARN", true, log_WARN, ""},
        {"error", "YES", "ERROR", true, log_ERROR, ""},
        {"switch in lower case", "yes", "ERROR", false, log_ERROR, ""},
        {"switch with a blank", "YES ", "ERROR", false, log_ERROR, ""},
        {"switch missing", nullptr, "DEBUG", false, log_DEBUG, ""},
        {"level in lower case", "NO", "debug", false, log_WARN, "Invalid log level, defaults to WARN\n"},
        {"level with a CR", "NO", "INFO\r", false, log_WARN, "Invalid log level, defaults to WARN\n"},
        {"level missing", "NO", nullptr, false, log_WARN, "Invalid log level, defaults to WARN\n"},
    };
    for (const ConfigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines are held back until Configure switches the settings: a
        // disabled configuration writes none (the next tests check the info
        // line of an enabled one).
        set(log_ERROR, false);
        LoggerConfigurator configurator(settings(c.enabled, c.level));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        configurator.Configure();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(LogParameters::instance().active(), c.active);
        EXPECT_EQ(LogParameters::instance().level(), c.expectedLevel);
        // Only disabled cases check stderr; an enabled case at INFO or below may write the info
        // line.
        if (!c.active) {
            EXPECT_EQ(err, "");
        }
    }
}

// Starts from the saved settings: Configure itself switches on at DEBUG, so its own info line
// passes to stderr.
TEST_F(LoggerTest, ConfigureWritesTheInfoLineWhenInfoPasses)
{
    LoggerConfigurator configurator(settings("YES", "DEBUG"));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    configurator.Configure();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(withoutStamps(err), "info - Log level set to DEBUG\n") << err;
}

TEST_F(LoggerTest, ConfigureAboveInfoOrWithAnInvalidLevelWritesNoInfoLine)
{
    const char* const levels[] = {"WARN", "ERROR", "info"};
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        set(log_TRACE, false);
        LoggerConfigurator configurator(settings("YES", level));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        configurator.Configure();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Ends the stdout capture; the invalid "info" case prints its default-to-WARN message
        // there.
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(LogParameters::instance().active());
    }
    // The last case, the invalid "info", leaves the level at WARN.
    EXPECT_EQ(LogParameters::instance().level(), log_WARN);
}

TEST_F(LoggerTest, TheInfoLineFollowsTheProcessWideSettings)
{
    // Configuring the process-wide settings to the lowest level and on lets
    // the line through even when they held it back before.
    set(log_ERROR, false);
    LoggerConfigurator configurator(settings("YES", "TRACE"));
    testing::internal::CaptureStderr();
    // Configure is given the settings object explicitly here, rather than using the no-argument
    // form.
    configurator.Configure(LogParameters::instance());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(withoutStamps(err), "info - Log level set to TRACE\n") << err;
}

// The configurator keeps its own copy, so later changes to the source table don't show. Add
// overrides keys already present and adds new ones, Clear empties the copy, and a default
// configurator starts empty.
TEST(LoggerConfigurator, HoldsItsOwnTable)
{
    Properties first;
    first.setProperty("LOG_ENABLED", "YES");
    first.setProperty("LOG_LEVEL", "INFO");
    LoggerConfigurator configurator(first);
    first.setProperty("LOG_LEVEL", "ERROR");
    EXPECT_EQ(configurator.Current().Get("LOG_LEVEL"), "INFO");

    Properties second;
    second.setProperty("LOG_LEVEL", "DEBUG");
    second.setProperty("OTHER", "x");
    configurator.Add(second);
    EXPECT_EQ(configurator.Current().Get("LOG_ENABLED"), "YES");
    EXPECT_EQ(configurator.Current().Get("LOG_LEVEL"), "DEBUG");
    EXPECT_EQ(configurator.Current().Get("OTHER"), "x");
    EXPECT_EQ(configurator.Current().size(), 3);

    configurator.Clear();
    EXPECT_EQ(configurator.Current().size(), 0);
    EXPECT_EQ(LoggerConfigurator().Current().size(), 0);
}

}  // namespace
