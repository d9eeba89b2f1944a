// penalty-goalie: its straight-line goalkeepers take the same paths as the
// reference ones, steer with the program's go-tos and write a text for most
// paths.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "StraightGoalieCases.h"

using namespace strategytest;

namespace {

// The text a path writes; the stop point's is built by the test.
const char* pathText(StraightPath path)
{
    switch (path) {
    case StraightPath::GoToGoal:
        return "\n[goto goal]";
    case StraightPath::Inside:
        return "\n[goto inside]";
    case StraightPath::NoCrossing:
        return "\n[isnan]";
    case StraightPath::Follow:
    case StraightPath::Slide:
        return "\n[prediction]";
    case StraightPath::NoPrediction:
        return "\n[no prediction]";
    case StraightPath::Else:
        return "\n[else]";
    default:
        return "";
    }
}

class PenaltyStraightPaths : public StraightGoalie, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(PenaltyStraightPaths, WritesThePathsText)
{
    const StraightCase& c = GetParam();
    for (const StraightKeeper& k : {kStraight, kStraightMove}) {
        // Read the two ball samples as the goalkeeper takes them, for the
        // stop point that the short-ball text prints.
        load(keeperScene(k, c.me, c.heading, c.ballA, c.timeA));
        const cartesian_t older = world.getGlobalPosOfBall();
        const double olderTime = world.ax_time();
        outputOf([&] {
            (run.*k.keeper)(world, player);
            (run.*k.keeper)(world, player);
        });
        load(keeperScene(k, c.me, c.heading, c.ballB, c.timeB));
        const cartesian_t newer = world.getGlobalPosOfBall();
        outputOf([&] { (run.*k.keeper)(world, player); });
        const std::string out = outputOf([&] { (run.*k.keeper)(world, player); });

        std::string text = pathText(c.path);
        if (c.path == StraightPath::BallStopsShort) {
            const cartesian_t stop =
                world.getOriginalPredictionPoint(older, newer, olderTime, world.ax_time());
            char line[128];
            std::snprintf(line, sizeof line, "\n[ball don't reach goal]\t[Pre(%f , %f)]", stop.x, stop.y);
            text = line;
        }
        EXPECT_EQ(out, text) << k.name;
        expectPath(k, c);
        EXPECT_TRUE(sameCommand(player, expected)) << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PenaltyStraightPaths, ::testing::ValuesIn(kStraightCases), straightCaseName);

}  // namespace
