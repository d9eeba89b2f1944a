#ifndef TESTS_RUNNER_LISTEDCASE_H
#define TESTS_RUNNER_LISTEDCASE_H

#include <optional>
#include <string>
#include <vector>

// One case as gtest lists it for a run: its suite and name, where it is
// defined, the text of its parameters, and whether its name disables it.
struct ListedCase {
    std::string suite;
    std::string name;
    std::string file;
    int line = 0;
    std::optional<std::string> valueParam;
    std::optional<std::string> typeParam;
    bool disabled = false;

    // As a filter names it: "Suite.Case".
    std::string fullName() const { return suite + "." + name; }
    // Where a failure of the case as a whole is said to be: "file:line".
    std::string location() const { return file + ":" + std::to_string(line); }
};

// A suite and its listed cases, in gtest's order.
struct ListedSuite {
    std::string name;
    std::optional<std::string> typeParam;
    std::vector<ListedCase> cases;
};

// The suites that gtest's XML listing at path holds (that of
// --gtest_list_tests with --gtest_output=xml:path, which follows the filter
// and the shard), each with at least one case; nothing when it does not read.
std::optional<std::vector<ListedSuite>> readListing(const std::string& path);

#endif
