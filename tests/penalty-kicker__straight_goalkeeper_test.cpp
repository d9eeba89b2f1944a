// penalty-kicker links penalty-goalie's straight-line goalkeepers (which it
// never runs): the same paths, each with its text.

#include <gtest/gtest.h>

#include "StraightPathCases.h"

using namespace strategytest;

namespace {

INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths,
                         ::testing::Combine(::testing::Values(StraightTexts::Paths),
                                            ::testing::ValuesIn(kStraightCases)),
                         straightPathName);

}  // namespace
