/*
 * Builds gtest's XML report of one repetition in a pugixml document. begin resets it to a
 * declaration and a testsuites root, beginSuite appends the testsuite that later calls fill, and
 * write adds the totals and saves it. Entries are either copied whole from the XML a case's
 * process wrote, by takeEntry, or made by newEntry for cases the runner settles itself. mSuite and
 * mTaken are handles into mDocument, so begin comes before beginSuite, beginSuite before any
 * entry, and addFailure with entryTaken only after a takeEntry that gave a verdict.
 */
#include "XmlRunReport.h"

#include <filesystem>
#include <stdexcept>

namespace {

// A result part as gtest writes one: the summary in an attribute, the whole
// text in a CDATA section, both beginning with where the case is.
void appendPart(pugi::xml_node entry, const char* kind, const std::string& text, bool typed)
{
    // gtest writes the parts before the properties of the case.
    const pugi::xml_node properties = entry.child("properties");
    pugi::xml_node part = properties ? entry.insert_child_before(kind, properties) : entry.append_child(kind);
    part.append_attribute("message") = text.c_str();
    // Failure parts carry an empty type attribute and skip parts none; the message attribute and
    // the CDATA body hold the same text.
    if (typed)
        part.append_attribute("type") = "";
    part.append_child(pugi::node_cdata).set_value(text.c_str());
}

// The counts and times of a suite (with its skipped cases) or of the whole.
void appendTally(pugi::xml_node node, const ReportTally& tally, bool withSkipped)
{
    node.append_attribute("tests") = tally.tests;
    node.append_attribute("failures") = tally.failures;
    node.append_attribute("disabled") = tally.disabled;
    // Only suites carry a skipped count; the root gets none. ReportTally has no error count, so
    // errors is written as 0.
    if (withSkipped)
        node.append_attribute("skipped") = tally.skipped;
    node.append_attribute("errors") = 0;
    node.append_attribute("time") = xmlSeconds(tally.elapsedMs).c_str();
    node.append_attribute("timestamp") = xmlMoment(tally.startMs).c_str();
}

}  // namespace

void XmlRunReport::begin()
{
    // reset drops the previous repetition's document, so one report can serve every repetition;
    // the handles are set afresh here and in beginSuite.
    mDocument.reset();
    pugi::xml_node declaration = mDocument.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    mSuites = mDocument.append_child("testsuites");
}

void XmlRunReport::beginSuite(const ListedSuite& suite)
{
    mSuite = mSuites.append_child("testsuite");
    mSuite.append_attribute("name") = suite.name.c_str();
}

std::optional<Verdict> XmlRunReport::takeEntry(const ListedCase& test, const std::string& path)
{
    pugi::xml_document written;
    // A missing or unreadable file gives no verdict and leaves mTaken as it was.
    if (!written.load_file(path.c_str()))
        return std::nullopt;
    pugi::xml_node found;
    int count = 0;
    // Counts the entries that match by suite and case name in every suite; none, or two or more,
    // give no verdict and no entry.
    for (const pugi::xml_node& suite : written.child("testsuites").children("testsuite")) {
        if (suite.attribute("name").value() != test.suite)
            continue;
        for (const pugi::xml_node& entry : suite.children("testcase")) {
            if (entry.attribute("name").value() == test.name) {
                found = entry;
                ++count;
            }
        }
    }
    // An entry whose status is not "run", such as "notrun", is refused as well.
    if (count != 1 || std::string(found.attribute("status").value()) != "run")
        return std::nullopt;
    // append_copy copies the testcase with all its parts, so nothing depends on the written
    // document after return; mTaken points at the copy for addFailure.
    mTaken = mSuite.append_copy(found);
    // A failure part decides "failed" whatever the result attribute says; otherwise a result of
    // "skipped" tells skipped from passed.
    if (found.child("failure"))
        return Verdict::failed;
    return std::string(found.attribute("result").value()) == "skipped" ? Verdict::skipped : Verdict::passed;
}

void XmlRunReport::addFailure(const ListedCase& test, const std::string& reason, bool entryTaken,
                              long long startMs, long long elapsedMs)
{
    // With entryTaken the failure joins the copied entry, so a case that passed in its process
    // still ends up failed; otherwise a fresh run/completed entry carries the runner's times.
    const pugi::xml_node entry = entryTaken ? mTaken : newEntry(test, "run", "completed", startMs, elapsedMs);
    appendPart(entry, "failure", test.location() + "\n" + reason, true);
}

void XmlRunReport::addSkippedByFailFast(const ListedCase& test)
{
    // gtest neither starts the clock nor gives a message for such a case.
    appendPart(newEntry(test, "run", "skipped", 0, 0), "skipped", test.location() + "\n", false);
}

// A disabled case gets a notrun/suppressed entry with zero start and duration and no parts.
void XmlRunReport::addDisabled(const ListedCase& test) { newEntry(test, "notrun", "suppressed", 0, 0); }

void XmlRunReport::endSuite(const ReportTally& tally) { appendTally(mSuite, tally, true); }

void XmlRunReport::write(const ReportTally& tally, std::optional<int> seed, const std::string& path)
{
    appendTally(mSuites, tally, false);
    // Appended after the tally, so random_seed and then name come last among the root's
    // attributes.
    if (seed)
        mSuites.append_attribute("random_seed") = *seed;
    mSuites.append_attribute("name") = "AllTests";
    std::error_code ignored;
    // A failure to make the folders is ignored here; it shows up as save_file failing, which
    // throws.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!mDocument.save_file(path.c_str(), "  ", pugi::format_indent, pugi::encoding_utf8))
        throw std::runtime_error("Unable to open file \"" + path + "\"");
}

pugi::xml_node XmlRunReport::newEntry(const ListedCase& test, const char* status, const char* result,
                                      long long startMs, long long elapsedMs)
{
    // The attributes go in gtest's order, with value_param and type_param only for cases that have
    // them.
    pugi::xml_node entry = mSuite.append_child("testcase");
    entry.append_attribute("name") = test.name.c_str();
    if (test.valueParam)
        entry.append_attribute("value_param") = test.valueParam->c_str();
    if (test.typeParam)
        entry.append_attribute("type_param") = test.typeParam->c_str();
    entry.append_attribute("file") = test.file.c_str();
    entry.append_attribute("line") = test.line;
    entry.append_attribute("status") = status;
    entry.append_attribute("result") = result;
    entry.append_attribute("time") = xmlSeconds(elapsedMs).c_str();
    entry.append_attribute("timestamp") = xmlMoment(startMs).c_str();
    entry.append_attribute("classname") = test.suite.c_str();
    return entry;
}
