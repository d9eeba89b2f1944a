#ifndef TESTS_SUPPORT_STRAIGHTPATHCASES_H
#define TESTS_SUPPORT_STRAIGHTPATHCASES_H

// Every path of the two straight-line goalkeepers, written once: each
// program's test instantiates StraightPaths with the texts its bodies write.

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>

#include "StraightGoalieCases.h"

namespace strategytest {

// What a program's straight-line goalkeepers write after the command.
enum class StraightTexts {
    None,  // agent-a, agent-b, agent-c: nothing
    Paths  // the penalty programs: a text for most paths
};

inline void PrintTo(StraightTexts texts, std::ostream* os)
{
    *os << (texts == StraightTexts::None ? "no texts" : "path texts");
}

// The text a path writes in the penalty programs; the stop point's is built
// by the test.
inline const char* pathText(StraightPath path)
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

class StraightPaths : public StraightGoalie,
                      public ::testing::WithParamInterface<std::tuple<StraightTexts, StraightCase>> {};

// Each path sets its command, and the deciding call writes the program's text
// for that path; a program without texts writes nothing on the calls before
// it either.
TEST_P(StraightPaths, SetsThePathsCommandAndText)
{
    const StraightTexts texts = std::get<0>(GetParam());
    const StraightCase& c = std::get<1>(GetParam());
    for (const StraightKeeper& k : {kStraight, kStraightMove}) {
        // The calls of sampledCall, with the two ball samples read as the
        // goalkeeper takes them, for the stop point that the short-ball text
        // prints.
        load(keeperScene(k, c.me, c.heading, c.ballA, c.timeA));
        const cartesian_t older = world.getGlobalPosOfBall();
        const double olderTime = world.ax_time();
        std::string before = outputOf([&] {
            (run.*k.keeper)(world, player);
            (run.*k.keeper)(world, player);
        });
        load(keeperScene(k, c.me, c.heading, c.ballB, c.timeB));
        const cartesian_t newer = world.getGlobalPosOfBall();
        before += outputOf([&] { (run.*k.keeper)(world, player); });
        const std::string out = outputOf([&] { (run.*k.keeper)(world, player); });

        std::string text;
        if (texts == StraightTexts::Paths) {
            text = pathText(c.path);
            if (c.path == StraightPath::BallStopsShort) {
                const cartesian_t stop =
                    world.getOriginalPredictionPoint(older, newer, olderTime, world.ax_time());
                char line[128];
                std::snprintf(line, sizeof line, "\n[ball don't reach goal]\t[Pre(%f , %f)]", stop.x, stop.y);
                text = line;
            }
        } else {
            EXPECT_EQ(before, "") << k.name;
        }
        EXPECT_EQ(out, text) << k.name;
        expectPath(k, c);
        EXPECT_TRUE(sameCommand(player, expected)) << k.name;
    }
}

inline std::string straightPathName(
    const ::testing::TestParamInfo<std::tuple<StraightTexts, StraightCase>>& info)
{
    return std::get<1>(info.param).name;
}

}  // namespace strategytest

#endif
