// Replays every recorded game against each built program and compares all
// it did with the recording: every datagram byte for byte, every line in
// order, the exit status and standard error. The recordings live in
// tests/golden/; re-record them (tests/golden/record) only when an output is
// meant to change.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GoldenCorpus.h"
#include "GoldenPlay.h"

namespace {

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, EveryGamePlaysAsRecorded)
{
    const std::string program = GetParam();
    const std::vector<golden::Game> games = golden::readGames(golden::corpusDir() + "/games.gz");
    const std::vector<golden::Recording> recorded =
        golden::readRecordings(golden::corpusDir() + "/" + program + ".gz");
    ASSERT_EQ(recorded.size(), games.size()) << "the recordings of " << program << " do not match the games";
    for (std::size_t k = 0; k < games.size(); ++k) {
        const std::string difference = golden::firstDifference(recorded[k], golden::playGame(program, games[k]));
        EXPECT_TRUE(difference.empty()) << program << ", game " << k + 1 << " of " << games.size() << ": "
                                        << difference;
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenReplay, ::testing::ValuesIn(golden::programs()), testName);

}  // namespace
