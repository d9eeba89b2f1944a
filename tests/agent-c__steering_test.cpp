// agent-c links agent-b's go-to; its other go-to members are agent-a's.

#include <gtest/gtest.h>

#include "GoToTables.h"

using namespace skillcheck;

namespace {

TEST(AgentCGoTo, IsAgentB)
{
    checkTunedGoTo();
    checkReferenceGoalieAndSlowGoTos();
}

}  // namespace
