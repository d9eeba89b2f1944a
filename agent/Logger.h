#ifndef AGENT_LOGGER_H
#define AGENT_LOGGER_H

#include <ostream>
#include <sstream>

enum log_level_t { log_TRACE = 0, log_DEBUG = 1, log_INFO = 2, log_WARN = 3, log_ERROR = 4 };

// "trace", "debug", "info", "warn", "error"; "invalid" for any other value.
const char* log_level_to_string(log_level_t level);

// The process-wide logging settings: the lowest level written and the
// switch. Start settings: log_TRACE, switched off.
class LogParameters {
public:
    static LogParameters& instance();

    log_level_t level() const;
    void level(log_level_t level);
    bool active() const;
    void active(bool active);

private:
    LogParameters();
    LogParameters(const LogParameters&) = delete;
    LogParameters& operator=(const LogParameters&) = delete;

    log_level_t m_logLevel;
    bool m_active;
};

// One log line, written to standard error when the object is destroyed.
// Build it only through LOG, which holds the level gate.
class Logger {
public:
    Logger();
    ~Logger();

    // Stores the line's level; the message is written to the returned stream.
    std::ostream& Get(log_level_t level);

private:
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    std::ostringstream m_buffer;
    log_level_t m_logLevel;
};

// LOG(level) << text; writes one line when the process-wide settings are
// switched on and let the level through; otherwise the text is not formed.
#define LOG(lineLevel)                                                                            \
    if ((lineLevel) < LogParameters::instance().level() || !LogParameters::instance().active()) { \
    } else                                                                                        \
        Logger().Get(lineLevel)

#endif
