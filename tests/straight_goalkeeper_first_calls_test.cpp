// The straight-line goalkeepers of agent-a from a fresh state: which calls
// take a ball sample (the first, the third, ...) and the band the robot starts
// with.
//
// Each function keeps its samples, call counter and band in function-level
// statics that nothing resets, so only the first calls of a process show the
// start. Every sequence below runs in a child forked before anything in this
// process has called either goalkeeper (no test here calls one in the parent),
// so every child starts from the statics' start values, whatever the order,
// filter or repetition of the tests. A child reports its failures on standard
// output and in its exit status.

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StraightGoalieCases.h"

using namespace strategytest;

namespace {

// One call: the scene, the path it must take and the two ball samples that
// path works with then (the newer one is the ball of the last sampling call).
struct FirstCall {
    cartesian_t me;  // y measured from the goalkeeper's line
    double heading;  // degrees
    cartesian_t ball;
    double time;
    StraightPath path;
    cartesian_t older;
    cartesian_t newer;
};

struct FirstCalls {
    const char* name;
    std::vector<FirstCall> calls;
};

const cartesian_t kOnLine = {100, 0};
const cartesian_t kStart = {0, 0};  // the samples' start value, at time 0

const FirstCalls kFirstCalls[] = {
    // The first call samples, with the start value as the older sample: the
    // ball seems to have come 1400 mm in one time unit and stops short of the
    // goal. The second keeps the samples (from the first sample it would seem
    // fast enough to reach the goal), the third takes the next, the fourth
    // keeps them (the ball going back up would stop short again).
    {"SamplesOnOddCalls",
     {
         {kOnLine, 0, {0, -1400}, 1, StraightPath::BallStopsShort, kStart, {0, -1400}},
         {kOnLine, 0, {0, -1420}, 1.01, StraightPath::BallStopsShort, kStart, {0, -1400}},
         {kOnLine, 0, {0, -1600}, 1.1, StraightPath::Follow, {0, -1400}, {0, -1600}},
         {kOnLine, 0, {0, -1500}, 1.15, StraightPath::Follow, {0, -1400}, {0, -1600}},
     }},
    // A robot that turns toward its turning point keeps the band it starts
    // with, 30 mm above the line: at 29.5 mm it stays, at 30.5 mm it returns.
    {"StartsWithTheWideBand",
     {
         {{100, 29.5}, 90, {500, -1000}, 1, StraightPath::TurnRight, kStart, {500, -1000}},
         {{100, 30.5}, 90, {500, -1000}, 2, StraightPath::Inside, kStart, {500, -1000}},
     }},
};

void PrintTo(const FirstCalls& sequence, std::ostream* os) { *os << sequence.name; }

class FreshStraightGoalie : public StraightGoalie,
                            public ::testing::WithParamInterface<std::tuple<StraightKeeper, FirstCalls>> {
protected:
    // Runs the calls in order and checks each one's command.
    void runCalls(const StraightKeeper& k, const FirstCalls& sequence)
    {
        int number = 0;
        for (const FirstCall& call : sequence.calls) {
            ++number;
            load(keeperScene(k, call.me, call.heading, call.ball, call.time));
            (run.*k.keeper)(world, player);
            const StraightCase expectation = {sequence.name, call.path, call.me,    call.heading,
                                              call.older,    0,         call.newer, 0};
            expectPath(k, expectation);
            EXPECT_TRUE(sameCommand(player, expected)) << k.name << ", call " << number;
        }
    }
};

TEST_P(FreshStraightGoalie, FirstCalls)
{
    const StraightKeeper& k = std::get<0>(GetParam());
    const FirstCalls& sequence = std::get<1>(GetParam());
    fflush(stdout);  // a child would write what is still buffered a second time
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        runCalls(k, sequence);
        fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended without an exit status";
    const int childStatus = WEXITSTATUS(status);
    EXPECT_EQ(childStatus, 0) << "the failures of the child are above";
}

INSTANTIATE_TEST_SUITE_P(Sequences, FreshStraightGoalie,
                         ::testing::Combine(::testing::Values(kStraight, kStraightMove),
                                            ::testing::ValuesIn(kFirstCalls)),
                         [](const ::testing::TestParamInfo<std::tuple<StraightKeeper, FirstCalls>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
