// penalty-kicker links the penalty bodies.

#include <gtest/gtest.h>

#include "TacticsProbe.h"

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kPenalty))
        EXPECT_TRUE(c.result) << c.name;
}
