// penalty-kicker links penalty-goalie's go-tos.

#include <gtest/gtest.h>

#include "GoToTables.h"

using namespace skillcheck;

namespace {

// One test covers all three go-tos linked from penalty-goalie, checked in turn.
TEST(PenaltyKickerGoTo, IsPenaltyGoalies)
{
    checkPenaltyGoTo();
    checkPenaltyGoToGoalie();
    checkPenaltyGoToQuick();
}

}  // namespace
