/*
 * Holds a Properties copy that Add merges into and Clear empties. Configure reads LOG_ENABLED and
 * LOG_LEVEL from it and writes the switch and level into a LogParameters. Nothing reaches the
 * logger until Configure is called.
 */
#include "LoggerConfigurator.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

struct LevelName {
    const char* name;
    log_level_t level;
};

// Compared in this order, whole and letter case counting.
const LevelName kLevelNames[] = {
    {"TRACE", log_TRACE}, {"DEBUG", log_DEBUG}, {"INFO", log_INFO}, {"WARN", log_WARN}, {"ERROR", log_ERROR},
};

}  // namespace

LoggerConfigurator::LoggerConfigurator() = default;

LoggerConfigurator::LoggerConfigurator(const Properties& properties) : m_Properties(properties) {}

const Properties& LoggerConfigurator::Current() const { return m_Properties; }

void LoggerConfigurator::Add(const Properties& properties)
{
    for (Properties::const_iterator pair = properties.begin(); pair != properties.end(); ++pair)
        m_Properties.setProperty(pair->first, pair->second);
}

void LoggerConfigurator::Clear() { m_Properties.clear(); }

void LoggerConfigurator::Configure(LogParameters& parameters)
{
    try {
        // A missing key reads as empty text and switches logging off; only exact "YES" switches it
        // on, so "yes" does not.
        parameters.active(m_Properties.propertyValue("LOG_ENABLED") == "YES");

        const std::string levelText = m_Properties.propertyValue("LOG_LEVEL");
        const LevelName* match = nullptr;
        for (const LevelName& entry : kLevelNames) {
            // Example: "warn" or " INFO" matches no entry and falls back to WARN.
            if (levelText == entry.name) {
                match = &entry;
                break;
            }
        }
        if (match != nullptr) {
            parameters.level(match->level);
        } else {
            std::cout << "Invalid log level, defaults to WARN\n";
            parameters.level(log_WARN);
        }

        // Runs after both settings are stored, so the new gate applies. With logging off or the
        // level at WARN or ERROR, this line is not written; it echoes the raw text even when the
        // level was invalid.
        LOG(log_INFO) << "Log level set to " << levelText;
    } catch (const std::exception&) {
        std::cout << "Error reading configuration file\n";
        throw;
    }
}

void LoggerConfigurator::Configure() { Configure(LogParameters::instance()); }
