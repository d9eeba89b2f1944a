#ifndef TESTS_SUPPORT_GOALKEEPERCASES_H
#define TESTS_SUPPORT_GOALKEEPERCASES_H

// The goal mouth and the kicks of the two goalkeepers (goalie,
// penalty_goalie), written once: every program's test instantiates GoalMouth
// and GoalkeeperKick with the bodies it builds, each with its goal-width
// margin and kick points.

#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "GoalkeeperFixture.h"

namespace strategytest {

// A goal mouth: the margin added to the goal width, and the x of a last ball
// sample that lies just inside it and of one just outside it (half the mouth
// is 301.5 mm with margin 3 and 305 mm with margin 10 on the 600 mm goal; the
// world model places the ball to within a millimetre or so).
struct Mouth {
    double margin;
    double inside;
    double outside;
};

const Mouth kNarrowMouth = {3, 300, 304};
const Mouth kWideMouth = {10, 304, 307};

// One goalkeeper function as a program builds it.
struct KeeperBody {
    const char* name;
    Keeper keeper;
    Mouth mouth;
    bool midwayKicks;  // kick points halfway toward the second row, else the region centres

    // penalty_goalie kicks away from the opponent nearest the ball; goalie by the ball's side.
    bool sidesByOpponent() const { return keeper == &::Run::penalty_goalie; }
};

const KeeperBody kReferenceGoalie = {"goalie", &::Run::goalie, kNarrowMouth, false};
const KeeperBody kAgentBGoalie = {"goalie", &::Run::goalie, kWideMouth, false};
const KeeperBody kPenaltyProgramsGoalie = {"goalie", &::Run::goalie, kWideMouth, true};
const KeeperBody kReferencePenaltyGoalie = {"penalty_goalie", &::Run::penalty_goalie, kNarrowMouth, true};
const KeeperBody kWidePenaltyGoalie = {"penalty_goalie", &::Run::penalty_goalie, kWideMouth, true};

inline void PrintTo(const KeeperBody& k, std::ostream* os)
{
    *os << k.name << " (margin " << k.mouth.margin << ")";
}

class GoalMouth : public GoalkeeperFixture, public ::testing::WithParamInterface<KeeperBody> {};

// A crossing at (goal width + 6) / 2 lies inside a mouth wider than that and
// is clamped to the edge of a narrower one; a crossing far beyond the post is
// clamped to the edge.
TEST_P(GoalMouth, ClampsTheTargetToItsEdge)
{
    const KeeperBody& k = GetParam();
    const double near = targetForCrossingAt303(k.keeper);
    if (k.mouth.margin > 6) {
        EXPECT_NEAR(near, 303, 1.5);
        EXPECT_LT(near, halfMouth(k.mouth.margin));
    } else {
        EXPECT_EQ(near, halfMouth(k.mouth.margin));
    }
    const double far = targetForCrossingFarOut(k.keeper);
    EXPECT_EQ(far, halfMouth(k.mouth.margin));
}

// A ball behind the goalkeeper is cleared only when the last sample lies
// inside the mouth, on either side.
TEST_P(GoalMouth, ClearsOnlyWithTheLastSampleInside)
{
    const KeeperBody& k = GetParam();
    EXPECT_TRUE(clearsBehind(k.keeper, k.mouth.inside));
    EXPECT_FALSE(clearsBehind(k.keeper, k.mouth.outside));
    EXPECT_TRUE(clearsBehind(k.keeper, -k.mouth.inside));
    EXPECT_FALSE(clearsBehind(k.keeper, -k.mouth.outside));
}

inline std::string keeperBodyName(const ::testing::TestParamInfo<KeeperBody>& info)
{
    return info.param.name;
}

// A kick in front of the goalkeeper and the side each rule sends it to.
struct KickRow {
    const char* name;
    double ballX;      // the ball at (ballX, -1750), in reach of the robot at (0, -1770)
    double opponentX;  // opponent at (opponentX, -1400); 0: none
    bool byBallTowardPlusX;
    bool byOpponentTowardPlusX;
};

const KickRow kKickRows[] = {
    {"BallPlusX", 20, 0, true, true},
    {"BallMinusX", -20, 0, false, false},
    {"OpponentOnPlusX", 20, 300, true, false},
    {"OpponentOnMinusX", -20, -300, false, true},
};

typedef std::tuple<KeeperBody, KickRow> KeeperKick;

// Every row for each of the bodies.
inline std::vector<KeeperKick> keeperKicks(std::initializer_list<KeeperBody> bodies)
{
    std::vector<KeeperKick> kicks;
    for (const KeeperBody& k : bodies) {
        for (const KickRow& row : kKickRows) {
            kicks.emplace_back(k, row);
        }
    }
    return kicks;
}

inline void PrintTo(const KickRow& row, std::ostream* os) { *os << row.name; }

class GoalkeeperKick : public GoalkeeperFixture, public ::testing::WithParamInterface<KeeperKick> {};

TEST_P(GoalkeeperKick, KicksToTheSide)
{
    const KeeperBody& k = std::get<0>(GetParam());
    const KickRow& row = std::get<1>(GetParam());
    const bool plusX = k.sidesByOpponent() ? row.byOpponentTowardPlusX : row.byBallTowardPlusX;
    EXPECT_TRUE(kicksToward(k.keeper, row.ballX, row.opponentX, plusX ? 4 : 0, k.midwayKicks));
}

inline std::string keeperKickName(const ::testing::TestParamInfo<KeeperKick>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

}  // namespace strategytest

#endif
