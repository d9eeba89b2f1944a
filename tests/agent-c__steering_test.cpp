// agent-c links agent-b's go-to.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

TEST(AgentCGoTo, IsAgentB)
{
    const GoToCase cases[] = {
        {"200, 45 (agent-a: 110, 65)", kGoTo, 200, rad(45), 100, 60, 0},
        {"50, 20 curves3 (agent-a: curve2)", kGoTo, 50, rad(20), 40, 31, 0},
        {"goalie is agent-a's", kGoalie, 100, rad(40), 50, 0, 0},
    };
    checkGoToCases(cases);
}

}  // namespace
