// agent-b links the reference bodies.

#include <gtest/gtest.h>

#include "TacticsProbe.h"

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kReference))
        EXPECT_TRUE(c.result) << c.name;
}
