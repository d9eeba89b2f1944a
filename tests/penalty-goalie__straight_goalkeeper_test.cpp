// penalty-goalie: its straight-line goalkeepers take the same paths as the
// reference ones, steer with the program's go-tos and write a text for most
// paths.

#include <gtest/gtest.h>

#include "StraightPathCases.h"

using namespace strategytest;

namespace {

INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths,
                         ::testing::Combine(::testing::Values(StraightTexts::Paths),
                                            ::testing::ValuesIn(kStraightCases)),
                         straightPathName);

}  // namespace
