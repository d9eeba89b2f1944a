/*
 * Builds a gtest-style JSON report out of the reports that each case's process writes. begin
 * clears the suites, and beginSuite starts a suite's entry list. As CaseRunner uses it, each case
 * then adds one entry through takeEntry, addFailure, addSkippedByFailFast or addDisabled. endSuite
 * closes the suite with its tally, and write puts every suite under one root and saves it. An
 * entry is copied from the case's own report where one matches, so its fields stay as gtest wrote
 * them; otherwise newEntry builds one in gtest's key order, which ordered_json keeps.
 */
#include "JsonRunReport.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// The text under key, or empty when the object has no text there.
std::string textAt(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The array under key, or an empty one.
const Json& arrayAt(const Json& object, const char* key)
{
    // A static empty array, so a reference can be returned when the key is missing or holds
    // something else.
    static const Json none = Json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : none;
}

// A case's entry as gtest writes one, with no failures yet.
Json newEntry(const ListedCase& test, const char* status, const char* result, long long startMs,
              long long elapsedMs)
{
    Json entry{{"name", test.name}};
    if (test.valueParam)
        entry["value_param"] = *test.valueParam;
    if (test.typeParam)
        entry["type_param"] = *test.typeParam;
    entry["file"] = test.file;
    entry["line"] = test.line;
    entry["status"] = status;
    entry["result"] = result;
    entry["timestamp"] = jsonMoment(startMs);
    entry["time"] = jsonSeconds(elapsedMs);
    entry["classname"] = test.suite;
    return entry;
}

}  // namespace

void JsonRunReport::begin() { mSuites = Json::array(); }

void JsonRunReport::beginSuite(const ListedSuite& suite)
{
    mSuite = suite.name;
    mEntries = Json::array();
}

std::optional<Verdict> JsonRunReport::takeEntry(const ListedCase& test, const std::string& path)
{
    std::ifstream file(path);
    // Parsing with exceptions off gives a discarded value for a missing or malformed file, which
    // is not an object, so the case has no report.
    const Json written = Json::parse(file, nullptr, false);
    if (!written.is_object())
        return std::nullopt;
    const Json* found = nullptr;
    int count = 0;
    for (const Json& suite : arrayAt(written, "testsuites")) {
        if (!suite.is_object() || textAt(suite, "name") != test.suite)
            continue;
        for (const Json& entry : arrayAt(suite, "testsuite")) {
            if (entry.is_object() && textAt(entry, "name") == test.name) {
                found = &entry;
                ++count;
            }
        }
    }
    // An entry is accepted only when exactly one matches both suite and name and gtest marked it
    // as run; when none matches, found stays null and the short-circuit keeps it from being read.
    if (count != 1 || textAt(*found, "status") != "RUN")
        return std::nullopt;
    mEntries.push_back(*found);
    // Failures are checked before the result, so a case that failed and then skipped reads as
    // failed.
    if (!arrayAt(*found, "failures").empty())
        return Verdict::failed;
    return textAt(*found, "result") == "SKIPPED" ? Verdict::skipped : Verdict::passed;
}

void JsonRunReport::addFailure(const ListedCase& test, const std::string& reason, bool entryTaken,
                               long long startMs, long long elapsedMs)
{
    if (!entryTaken)
        mEntries.push_back(newEntry(test, "RUN", "COMPLETED", startMs, elapsedMs));
    // back() is the entry just taken or just made, so this relies on being called right after
    // takeEntry for the same case.
    Json& entry = mEntries.back();
    if (!entry.contains("failures") || !entry["failures"].is_array())
        entry["failures"] = Json::array();
    entry["failures"].push_back(Json{{"failure", test.location() + "\n" + reason}, {"type", ""}});
}

void JsonRunReport::addSkippedByFailFast(const ListedCase& test)
{
    // gtest never starts the clock for such a case.
    mEntries.push_back(newEntry(test, "RUN", "SKIPPED", 0, 0));
}

void JsonRunReport::addDisabled(const ListedCase& test)
{
    mEntries.push_back(newEntry(test, "NOTRUN", "SUPPRESSED", 0, 0));
}

void JsonRunReport::endSuite(const ReportTally& tally)
{
    mSuites.push_back(Json{{"name", mSuite},
                           {"tests", tally.tests},
                           {"failures", tally.failures},
                           {"disabled", tally.disabled},
                           {"errors", 0},
                           {"timestamp", jsonMoment(tally.startMs)},
                           {"time", jsonSeconds(tally.elapsedMs)},
                           {"testsuite", mEntries}});
}

void JsonRunReport::write(const ReportTally& tally, std::optional<int> seed, const std::string& path)
{
    Json root{
        {"tests", tally.tests}, {"failures", tally.failures}, {"disabled", tally.disabled}, {"errors", 0}};
    if (seed)
        root["random_seed"] = *seed;
    root["timestamp"] = jsonMoment(tally.startMs);
    root["time"] = jsonSeconds(tally.elapsedMs);
    root["name"] = "AllTests";
    root["testsuites"] = mSuites;
    std::error_code ignored;
    // Makes the parent folders, ignoring errors; a path that still cannot be opened shows up as
    // the failed flush below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path);
    // A failure message may hold bytes that are not UTF-8, which gtest writes
    // as they are; they are written as U+FFFD.
    file << root.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    if (!file.flush())
        throw std::runtime_error("Unable to open file \"" + path + "\"");
}
