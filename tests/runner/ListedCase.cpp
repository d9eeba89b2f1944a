/*
 * Reads gtest's XML listing into suites of cases, keeping the document's order. readListing copies
 * each testcase's attributes into a ListedCase, marks it disabled by gtest's name rule and drops
 * any suite left with no case.
 */
#include "ListedCase.h"

#include <pugixml.hpp>

namespace {

// gtest's rule: a suite or case whose name begins with DISABLED_, or has a
// part after a slash that does, is disabled.
bool disablingName(const std::string& name)
{
    // rfind from position 0 matches only at the start, so "DISABLED_Fails" is caught by the first
    // test and "Rows/DISABLED_X" by the second, while "MyDISABLED_X" is caught by neither.
    return name.rfind("DISABLED_", 0) == 0 || name.find("/DISABLED_") != std::string::npos;
}

std::optional<std::string> optionalAttribute(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    // Tells an absent attribute from an empty one, so a case without parameters gets nothing
    // rather than "".
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

}  // namespace

std::optional<std::vector<ListedSuite>> readListing(const std::string& path)
{
    pugi::xml_document listing;
    if (!listing.load_file(path.c_str()) || !listing.child("testsuites"))
        return std::nullopt;
    std::vector<ListedSuite> suites;
    for (const pugi::xml_node& suiteNode : listing.child("testsuites").children("testsuite")) {
        ListedSuite suite{suiteNode.attribute("name").value(), std::nullopt, {}};
        for (const pugi::xml_node& caseNode : suiteNode.children("testcase")) {
            ListedCase listed{suite.name,
                              caseNode.attribute("name").value(),
                              caseNode.attribute("file").value(),
                              caseNode.attribute("line").as_int(),
                              optionalAttribute(caseNode, "value_param"),
                              optionalAttribute(caseNode, "type_param"),
                              false};
            listed.disabled = disablingName(listed.suite) || disablingName(listed.name);
            // Each case overwrites it, so the suite ends with its last case's type parameter, or
            // nothing if that case has none.
            suite.typeParam = listed.typeParam;
            suite.cases.push_back(std::move(listed));
        }
        if (!suite.cases.empty())
            suites.push_back(std::move(suite));
    }
    return suites;
}
