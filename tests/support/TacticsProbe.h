#ifndef TESTS_SUPPORT_TACTICSPROBE_H
#define TESTS_SUPPORT_TACTICSPROBE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BasicUtils.h"

// Tells apart, through behaviour, the bodies of the five tactical queries of
// the world model that differ between programs (home and strategic
// positions, pass point, opponent threat, shoot point). Each case runs one
// query in a scene chosen so that the bodies answer differently, and checks
// the answer against the column of the bodies a program should link.
//
// The scenes lie on a field of 3000 x 4000 mm with a goal 1000 mm wide.
namespace tacticsprobe {

enum Bodies {
    kReference,  // agent-a, agent-b
    kAgentC,     // agent-c: its own home and strategic positions
    kPenalty,    // penalty-goalie, penalty-kicker
};

struct Case {
    std::string name;
    ::testing::AssertionResult result;
};

std::vector<Case> check(Bodies bodies);

// Whether a point lies within tolerance mm of the expected one on both axes.
::testing::AssertionResult near(cartesian_t actual, cartesian_t expected, double tolerance);

}  // namespace tacticsprobe

#endif
