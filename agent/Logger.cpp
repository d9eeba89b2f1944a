/*
 * Each Logger collects one line through Get and prints it with a time stamp and the level name
 * when it is destroyed. LogParameters is a single function-local static that holds the level gate
 * and the on/off switch; LOG reads it before it builds a Logger.
 */
#include "Logger.h"

#include <cstdio>
#include <ctime>

const char* log_level_to_string(log_level_t level)
{
    switch (level) {
    case log_TRACE:
        return "trace";
    case log_DEBUG:
        return "debug";
    case log_INFO:
        return "info";
    case log_WARN:
        return "warn";
    case log_ERROR:
        return "error";
    }
    return "invalid";
}

LogParameters& LogParameters::instance()
{
    static LogParameters parameters;
    return parameters;
}

LogParameters::LogParameters() : m_logLevel(log_TRACE), m_active(false) {}

log_level_t LogParameters::level() const { return m_logLevel; }

void LogParameters::level(log_level_t level) { m_logLevel = level; }

bool LogParameters::active() const { return m_active; }

void LogParameters::active(bool active) { m_active = active; }

Logger::Logger() : m_logLevel(log_TRACE) {}

Logger::~Logger()
{
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // localtime fails only on a clock it cannot break down; the line is
    // written all the same, stamped 0:0:0.
    const int hour = local != nullptr ? local->tm_hour : 0;
    const int minute = local != nullptr ? local->tm_min : 0;
    const int second = local != nullptr ? local->tm_sec : 0;
    // Example line: "9:5:3 - warn - text"; the fields are not zero-padded.
    std::fprintf(stderr, "%i:%i:%i - %s - %s\n", hour, minute, second, log_level_to_string(m_logLevel),
                 m_buffer.str().c_str());
    // Flushed so each line appears at once.
    std::fflush(stderr);
}

std::ostream& Logger::Get(log_level_t level)
{
    // A second Get replaces the level, and the last one wins; the text keeps adding to the same
    // buffer.
    m_logLevel = level;
    return m_buffer;
}
