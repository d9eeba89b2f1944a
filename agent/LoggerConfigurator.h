#ifndef AGENT_LOGGERCONFIGURATOR_H
#define AGENT_LOGGERCONFIGURATOR_H

#include "Logger.h"
#include "Properties.h"

// Sets the logger's switch and level from LOG_ENABLED ("YES" switches on)
// and LOG_LEVEL (TRACE, DEBUG, INFO, WARN or ERROR; otherwise WARN).
class LoggerConfigurator {
public:
    LoggerConfigurator();
    explicit LoggerConfigurator(const Properties& properties);

    const Properties& Current() const;
    // Copies every pair in, replacing the values under the same keys.
    void Add(const Properties& properties);
    void Clear();

    void Configure(LogParameters& parameters);
    // Configures the process-wide settings.
    void Configure();

private:
    Properties m_Properties;
};

#endif
