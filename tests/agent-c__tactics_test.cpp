// agent-c links its own home and strategic positions and the reference pass point, threat and shoot point.

#include <gtest/gtest.h>

#include "TacticsProbe.h"

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kAgentC))
        EXPECT_TRUE(c.result) << c.name;
}
