/*
 * Formats durations and moments as gtest's XML and JSON reports write them. Two helpers underlie
 * all four: one turns milliseconds into decimal seconds, the other a moment into local time to the
 * second.
 */
#include "RunReport.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace {

std::string seconds(long long ms)
{
    std::ostringstream text;
    // Default stream formatting: 12 ms gives "0.012", 1500 ms gives "1.5".
    text << static_cast<double>(ms) * 1e-3;
    return text.str();
}

// "YYYY-MM-DDThh:mm:ss" in local time, or empty when the moment has none.
std::string localSeconds(long long msSinceEpoch)
{
    const auto since = static_cast<std::time_t>(msSinceEpoch / 1000);
    std::tm local{};
    if (localtime_r(&since, &local) == nullptr)
        return "";
    std::ostringstream text;
    text << std::put_time(&local, "%Y-%m-%dT%H:%M:%S");
    return text.str();
}

}  // namespace

std::string xmlSeconds(long long ms) { return seconds(ms); }

std::string xmlMoment(long long msSinceEpoch)
{
    std::ostringstream millis;
    // The remainder is zero-padded to three digits: 1234567 gives "567", 1005 gives "005". It is
    // dropped with the rest when local time fails.
    millis << std::setw(3) << std::setfill('0') << msSinceEpoch % 1000;
    const std::string moment = localSeconds(msSinceEpoch);
    return moment.empty() ? moment : moment + "." + millis.str();
}

std::string jsonSeconds(long long ms) { return seconds(ms) + "s"; }

std::string jsonMoment(long long msSinceEpoch)
{
    const std::string moment = localSeconds(msSinceEpoch);
    return moment.empty() ? moment : moment + "Z";
}
