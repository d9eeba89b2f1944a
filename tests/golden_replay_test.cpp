// Replays every recorded game against each built program and compares all
// it did with the recording: every datagram byte for byte, every line in
// order, the exit status and standard error. The recordings live in
// tests/golden/; re-record them (tests/golden/record) only when an output is
// meant to change.

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GoldenCorpus.h"
#include "GoldenPlay.h"

namespace {

// Each program's games are replayed in parts, so that every part stays well
// within the time a test may take under the sanitizers: part p plays the
// games p, p + kParts, p + 2 kParts, ...
const int kParts = 4;

class GoldenReplay : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(GoldenReplay, EveryGamePlaysAsRecorded)
{
    const std::string program = std::get<0>(GetParam());
    const int part = std::get<1>(GetParam());
    const std::vector<golden::Game> games = golden::readGames(golden::corpusDir() + "/games.gz");
    const std::vector<golden::Recording> recorded =
        golden::readRecordings(golden::corpusDir() + "/" + program + ".gz");
    ASSERT_EQ(recorded.size(), games.size()) << "the recordings of " << program << " do not match the games";
    for (std::size_t k = static_cast<std::size_t>(part); k < games.size(); k += kParts) {
        const std::string difference =
            golden::firstDifference(recorded[k], golden::playGame(program, games[k]));
        EXPECT_TRUE(difference.empty())
            << program << ", game " << k + 1 << " of " << games.size() << ": " << difference;
    }
}

std::string testName(const ::testing::TestParamInfo<std::tuple<std::string, int>>& info)
{
    std::string name = std::get<0>(info.param);
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name + "_part_" + std::to_string(std::get<1>(info.param) + 1) + "_of_" + std::to_string(kParts);
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenReplay,
                         ::testing::Combine(::testing::ValuesIn(golden::programs()),
                                            ::testing::Range(0, kParts)),
                         testName);

}  // namespace
