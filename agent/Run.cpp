/*
 * Drives the robot's strategy on top of the world model and the player. dispatch picks match play
 * or a penalty role; openMatchPass and playRoles apply the match rules by role (id mod 5);
 * keepGoal is the goalkeeper, and keepStraightLine the sliding goalkeeper shaped by one of two
 * settings tables. keepGoal carries its ball history between calls in the members ball1, ball2 and
 * pre. keepStraightLine keeps its history in a StraightGoalieState passed in by the caller.
 */
#include "Run.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "BasicPlayer.h"
#include "WorldData.h"

namespace {

// The straight-line goalkeepers' turns: on one wheel, or on the spot.
void pivotLeft(BasicPlayer& gPlayer) { gPlayer.ax_set_velocity(0, 30); }
// Mirror of pivotLeft with the two wheel speeds swapped; both fill the turn slots of
// goalieStraightSettings.
void pivotRight(BasicPlayer& gPlayer) { gPlayer.ax_set_velocity(30, 0); }
// The slow turns fill the turn slots of goalieStraightMoveSettings.
void slowTurnLeft(BasicPlayer& gPlayer) { gPlayer.ax_slow_turn_left(); }
void slowTurnRight(BasicPlayer& gPlayer) { gPlayer.ax_slow_turn_right(); }

}  // namespace

Run::Run()
    : a(0), c(0), m(0), m1(0), m2(0), cycl(0), ball1{0.0, 0.0}, ball2{0.0, 0.0}, pre{0.0, 0.0}, counter(0),
      counter2(0), firstball{0.0, 0.0}, secondball{0.0, 0.0}, thirdball{0.0, 0.0}, firsttime(0.0),
      secondtime(0.0)
{
}

Run::~Run() {}

void Run::testBehave(WorldData&, BasicPlayer&) {}

void Run::dispatch(WorldData& gWorldData, BasicPlayer& gPlayer, bool penalty_behave, bool flag)
{
    if (!penalty_behave) {
        // Outside "play on" and "warn ending" nothing is set, so main resends
        // the last command.
        if (gWorldData.ax_is_game_on()) {
            playOnBehave(gWorldData, gPlayer);
        }
    } else if (flag) {
        kicker_penalty(gWorldData, gPlayer);
    } else {
        penalty_goalie(gWorldData, gPlayer);
    }
}

void Run::kicker_penalty(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    // The ball in the robot's own polar frame, as ax_go_to takes it.
    vector_t vBall = gWorldData.ax_ball();
    if (gPlayer.ax_can_kick()) {
        gPlayer.shootTOgoal();
    } else {
        gPlayer.ax_go_to(vBall);
    }
}

// ---------------------------------------------------------------------------
// Match play

bool Run::offsetUid(int id, int offset, int& uid)
{
    // The sum is taken in long long so it cannot overflow before the range check; e.g. INT_MAX + 1
    // returns false and leaves uid untouched.
    const long long sum = static_cast<long long>(id) + offset;
    if (sum < INT_MIN || sum > INT_MAX) {
        return false;
    }
    uid = static_cast<int>(sum);
    return true;
}

void Run::goTo(WorldData& gWorldData, BasicPlayer& gPlayer, cartesian_t point)
{
    // Converts the team-frame point to the robot's polar frame before the vector form of ax_go_to.
    gPlayer.ax_go_to(gWorldData.globalCTolocalP(point));
}

bool Run::openMatchPass(WorldData& gWorldData, BasicPlayer& gPlayer, bool needAllTeammates, MatchPass& pass)
{
    // The escape has already set its command when either test fires; the
    // y test only runs when the x test did not.
    if (gPlayer.conflict_fieldsides_x() != 0 || gPlayer.conflict_fieldsides_y() != 0) {
        std::cout << "sides_conflict" << std::endl;
        return true;
    }

    // C++ % keeps the sign: id 7 gives role 2, but id -3 gives -3, which matches no role test and
    // ends in the drive-to-ball branch of playRoles.
    pass.my_id = gWorldData.ax_my_id() % 5;
    pass.L = gWorldData.getFieldLength(0);

    const int found = gWorldData.hy_number_found_teammates();
    // With mid = 5, needAllTeammates makes the robot lone unless exactly four teammates are found;
    // e.g. three found is lone. Otherwise only zero found is lone.
    const bool lone = needAllTeammates ? found != mid - 1 : found == 0;
    if (lone) {
        if (pass.my_id == 0) {
            goalie(gWorldData, gPlayer);
        } else if (gWorldData.shoot_area() == 1) {
            gPlayer.runWithBallTo(gWorldData.getShootPoint(), 1.0);
        } else {
            // The opponent goal lies at y = +L/2 in the team frame, the own goal at -L/2.
            const cartesian_t cCenterOfOppGoal = {0.0, pass.L / 2};
            gPlayer.runWithBallTo(cCenterOfOppGoal, 1.0);
        }
        return true;
    }

    pass.ball = gWorldData.getGlobalPosOfBall();
    pass.close1 = gWorldData.getClosestTeammateTo(pass.ball, 1);
    pass.close2 = gWorldData.getClosestTeammateTo(pass.ball, 2);
    // y = L/2 - L/7; e.g. L = 2800 mm gives 1400 - 400 = 1000 mm, in front of the opponent goal.
    pass.center = {0.0, pass.L / 2 + pass.L / (-7)};

    if (pass.my_id == 0) {
        goalie(gWorldData, gPlayer);
        return true;
    }

    // Stuck holder: the supporter pushes through, 20 mm beyond the ball.
    if (pass.close2 % 5 == pass.my_id && gWorldData.isBotStopped(pass.close1) && pass.ball.y > -pass.L / 5) {
        vector_t beyondBall = gWorldData.ax_ball();
        // A longer polar vector keeps its angle, so the target lies 20 mm past the ball on the
        // line from the robot.
        beyondBall.length += 20;
        gPlayer.ax_go_to(beyondBall);
        return true;
    }
    // Stuck self: the holder turns on its left wheel.
    if (pass.close1 % 5 == pass.my_id && gWorldData.isMeStopped() && pass.ball.y > -pass.L / 5) {
        gPlayer.ax_set_velocity(0, 45);
        return true;
    }
    // False leaves the decision to the role rules, with every pass field filled.
    return false;
}

void Run::shootOrDribble(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass)
{
    const int area = gWorldData.shoot_area();
    if (area == 1) {
        gPlayer.runWithBallTo(gWorldData.getShootPoint(), 1.0);
    } else if (area == -1) {
        gPlayer.runWithBallTo(pass.center, pass_to_center);
    } else {
        gPlayer.Drible_runWithBallTo(gWorldData.getPassPoint(), pass_power);
    }
}

void Run::supportOrPosition(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass)
{
    if (pass.close1 % 5 == pass.my_id) {
        shootOrDribble(gWorldData, gPlayer, pass);
        return;
    }
    // Role 3 backs up the role-4 robot on its -x side, role 4 the role-3
    // robot on its +x side, while that robot is above the last third.
    const int partner = pass.my_id == 3 ? 4 : 3;
    const double side = pass.my_id == 3 ? -60.0 : 60.0;
    // The holder counts as the partner in either numbering, partner or partner + 5.
    if (gWorldData.ax_teammate_is_found(pass.close1) &&
        (pass.close1 == partner || pass.close1 == partner + 5)) {
        const cartesian_t holder = gWorldData.getGlobalPosOfTeammate(pass.close1);
        // E.g. L = 2800 mm gives support only while the holder's y exceeds about -933 mm;
        // otherwise the robot takes its strategic position.
        if (holder.y > -pass.L / 3) {
            goTo(gWorldData, gPlayer, {holder.x + side, holder.y});
            return;
        }
    }
    goTo(gWorldData, gPlayer, gWorldData.getMyStrPos(pass.my_id));
}

void Run::playRoles(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass, BackTarget backTarget)
{
    if (pass.my_id == 1 || pass.my_id == 2) {
        // A back carries the ball only while the ball is in the own half and it is the closest
        // player.
        if (pass.close1 % 5 == pass.my_id && pass.ball.y < 0) {
            gPlayer.runWithBallTo(backTarget(gWorldData, pass), 1.0);
        } else {
            goTo(gWorldData, gPlayer, gWorldData.getMyStrPos(pass.my_id));
        }
    } else if (pass.my_id == 3 || pass.my_id == 4) {
        supportOrPosition(gWorldData, gPlayer, pass);
    } else {
        gPlayer.ax_go_to(gWorldData.ax_ball());
    }
}

// ---------------------------------------------------------------------------
// Goalkeeper

void Run::keepGoal(WorldData& gWorldData, BasicPlayer& gPlayer, const GoalieSettings& settings)
{
    const double focus = settings.focus;
    const cartesian_t mygp = gWorldData.getMyGlobalPos(1);
    const cartesian_t ballC = gWorldData.getGlobalPosOfBall();
    const cartesian_t home = gWorldData.getMyHomePos(0);
    // The goalkeeper waits 20 mm in front of its home position; the point 300 mm to its +x side
    // marks the direction along the line.
    const cartesian_t GoalerPlace = {home.x, home.y + 20};
    const cartesian_t TurningPointC = {GoalerPlace.x + 300, GoalerPlace.y};
    const vector_t TurningPointV = gWorldData.globalCTolocalP(TurningPointC);
    const cartesian_t RegionCenterC = {0.0, 0.0};
    const vector_t RegionCenterV = gWorldData.globalCTolocalP(RegionCenterC);
    const double goalwidth = gWorldData.getGoalWidth(0) + settings.goalWidthMargin;
    const double line_value = gWorldData.getMyHomePos(0).y;

    // Ball behind the goalkeeper, judged by the stored sample's x.
    if (ballC.y < mygp.y && -goalwidth / 2 < ball2.x && ball2.x < goalwidth / 2) {
        if (gPlayer.ax_can_kick()) {
            // RegionCenterV points at the team-frame origin, the field centre.
            gPlayer.ax_kick(RegionCenterV.angle, 1.0);
        } else {
            gPlayer.ax_go_to_goalie(ballC);
        }
        return;
    }

    // Ball in the opponent half: wait at GoalerPlace facing along the line.
    if (ballC.y > 0) {
        // A 20 mm square around GoalerPlace, its edges excluded.
        if (GoalerPlace.x - 10 < mygp.x && mygp.x < GoalerPlace.x + 10 && GoalerPlace.y - 10 < mygp.y &&
            mygp.y < GoalerPlace.y + 10) {
            // Exactly +-10 degrees counts as not yet facing along the line, so
            // the robot turns rather than resending an older command.
            const double a = toDegrees(TurningPointV.angle);
            if (a <= -10) {
                gPlayer.ax_slow_turn_left();
            } else if (a >= 10) {
                gPlayer.ax_slow_turn_right();
            } else if (-10 < a && a < 10) {
                gPlayer.ax_stop();
            }
        } else {
            gPlayer.ax_go_to_goalie(GoalerPlace);
        }
        return;
    }

    // Track the ball toward where its path crosses the guard line.
    ball1 = ball2;
    ball2 = ballC;
    if (std::fabs(ball2.x - ball1.x) > focus || std::fabs(ball1.y - ball2.y) > focus) {
        // IEEE arithmetic on purpose: a ball moving straight down the field
        // (equal x) divides by an infinite slope and crosses at ball1.x.
        pre.x = ball1.x + (line_value - ball1.y) / ((ball2.y - ball1.y) / (ball2.x - ball1.x));
        // A 0/0 or an infinity divided by an infinity falls back to the newest sample's x.
        if (std::isnan(pre.x)) {
            pre.x = ball2.x;
        }
    } else {
        pre.x = ball2.x;
    }
    pre.y = GoalerPlace.y;
    // A ball whose y is not falling is only shadowed in x, overriding any prediction.
    if (ball2.y - ball1.y >= 0) {
        pre.x = ball2.x;
    }

    if (gPlayer.ax_can_kick()) {
        cartesian_t KickPoint1C = gWorldData.getCenterOfRegion(4);
        cartesian_t KickPoint2C = gWorldData.getCenterOfRegion(0);
        // Midway keeps each region's x and averages its y with the region of the next row.
        if (settings.kickPoints == KickPoints::Midway) {
            KickPoint1C.y = (KickPoint1C.y + gWorldData.getCenterOfRegion(9).y) / 2;
            KickPoint2C.y = (KickPoint2C.y + gWorldData.getCenterOfRegion(5).y) / 2;
        }
        const vector_t KickPoint1V = gWorldData.globalCTolocalP(KickPoint1C);
        const vector_t KickPoint2V = gWorldData.globalCTolocalP(KickPoint2C);
        if (ballC.y < mygp.y) {
            gPlayer.ax_kick(RegionCenterV.angle, 1.0);
        } else if (settings.kickSide == KickSide::ByBallX) {
            gPlayer.ax_kick(ballC.x >= 0 ? KickPoint1V.angle : KickPoint2V.angle, 1.0);
        } else if (gWorldData.hy_number_found_opponents() > 0) {
            const int closest_op_to_ball = gWorldData.ax_closest_opponent_to_ball();
            if (gWorldData.ax_opponent_is_found(closest_op_to_ball) &&
                gWorldData.getGlobalPosOfOpp(closest_op_to_ball).x >= gWorldData.getMyGlobalPos(1).x) {
                gPlayer.ax_kick(KickPoint2V.angle, 1.0);
            } else {
                gPlayer.ax_kick(KickPoint1V.angle, 1.0);
            }
        } else {
            gPlayer.ax_kick(ballC.x <= 0 ? KickPoint2V.angle : KickPoint1V.angle, 1.0);
        }
        return;
    }

    // Never beyond the goal mouth.
    if (!(-goalwidth / 2 < pre.x && pre.x < goalwidth / 2)) {
        // Clamps to the mouth edge on pre's side; e.g. goalwidth 600 and pre.x 1500 give 300. A
        // NaN fails both comparisons and lands on -goalwidth/2.
        pre.x = pre.x > 0 ? goalwidth / 2 : -goalwidth / 2;
    }
    gPlayer.ax_go_to_goalie(pre);
}

// ---------------------------------------------------------------------------
// Straight-line goalkeeper

const Run::StraightGoalieSettings Run::goalieStraightSettings = {
    10.0,
    300.0,
    0.0,
    static_cast<void (BasicPlayer::*)(vector_t)>(&BasicPlayer::ax_go_to),
    static_cast<void (BasicPlayer::*)(cartesian_t)>(&BasicPlayer::ax_go_to),
    12.0,
    static_cast<void (BasicPlayer::*)(vector_t)>(&BasicPlayer::ax_go_to_goalie),
    pivotLeft,
    pivotRight,
};

// Against goalieStraightSettings: the line lies 25 mm out instead of 10, the kick x equals the
// field width instead of a fixed 300, moves use the goalkeeper calls, tolerance is 15 degrees, the
// crossing is followed with ax_go_straight and turns are slow.
const Run::StraightGoalieSettings Run::goalieStraightMoveSettings = {
    25.0,
    0.0,
    1.0,
    static_cast<void (BasicPlayer::*)(vector_t)>(&BasicPlayer::ax_go_to_goalie),
    static_cast<void (BasicPlayer::*)(cartesian_t)>(&BasicPlayer::ax_go_to_goalie),
    15.0,
    static_cast<void (BasicPlayer::*)(vector_t)>(&BasicPlayer::ax_go_straight),
    slowTurnLeft,
    slowTurnRight,
};

void Run::keepStraightLine(WorldData& gWorldData, BasicPlayer& gPlayer, StraightGoalieState& state,
                           const StraightGoalieSettings& settings, bool diagnostics)
{
    const cartesian_t cMe = gWorldData.getMyGlobalPos(1);
    const cartesian_t cBall = gWorldData.getGlobalPosOfBall();
    const vector_t vBall = gWorldData.ax_ball();
    const double L = gWorldData.getFieldLength(0);
    const double W = gWorldData.getFieldWidth(0);
    const double GW = gWorldData.getGoalWidth(0);
    const cartesian_t cGoalCenter = {0.0, -L / 2 + settings.lineOffset};
    // Facing this point means facing along the guard line toward +x.
    const cartesian_t cTurningPoint = {400.0, cGoalCenter.y};
    const vector_t vTurningPoint = gWorldData.globalCTolocalP(cTurningPoint);

    // A new ball sample every second call.
    if (state.iCounter % 2 == 0) {
        // The old sample shifts before the new one is taken; on the first call cPreBall becomes
        // the zero default, so the first prediction pairs the field centre with the ball.
        state.cPreBall = state.cCurBall;
        state.dPreCycle = state.dCurCycle;
        state.cCurBall = gWorldData.getGlobalPosOfBall();
        state.dCurCycle = gWorldData.ax_time();
    }
    // INT_MAX is odd, so starting again at 0 keeps the alternation.
    state.iCounter = state.iCounter == INT_MAX ? 0 : state.iCounter + 1;

    const cartesian_t cOriginalPredict = gWorldData.getOriginalPredictionPoint(
        state.cPreBall, state.cCurBall, state.dPreCycle, state.dCurCycle);
    // Where the line through the newer sample and the stop point crosses the
    // goalkeeper's line; a ball that has not moved gives 0/0, not a number.
    cartesian_t cInterceptByOriginalPoint;
    cInterceptByOriginalPoint.y = cGoalCenter.y;
    // E.g. cCurBall (100, 0), stop point (50, -500) and line -1390 give 50 + (-890)(-50)/(-500) =
    // -39.
    cInterceptByOriginalPoint.x = cOriginalPredict.x + (cInterceptByOriginalPoint.y - cOriginalPredict.y) *
                                                           (cOriginalPredict.x - state.cCurBall.x) /
                                                           (cOriginalPredict.y - state.cCurBall.y);

    if (gPlayer.ax_can_kick()) {
        // 300 for goalie_straight; 0 + 1.0 * W for goalieStraightMove.
        const double kickX = settings.kickX + settings.kickXPerWidth * W;
        const cartesian_t cKickPointRight = {
            kickX, (gWorldData.getCenterOfRegion(4).y + gWorldData.getCenterOfRegion(9).y) / 2};
        const cartesian_t cKickPointLeft = {
            -kickX, (gWorldData.getCenterOfRegion(0).y + gWorldData.getCenterOfRegion(5).y) / 2};
        const vector_t vKickPointRight = gWorldData.globalCTolocalP(cKickPointRight);
        const vector_t vKickPointLeft = gWorldData.globalCTolocalP(cKickPointLeft);
        gPlayer.ax_kick(cBall.x >= 0 ? vKickPointRight.angle : vKickPointLeft.angle, 1.0);
        return;
    }

    const double mouth = GW / 2 + 10;  // half the goal mouth with its margin, mm
    // Outside the zone with x inside the mouth and y below -mouth, the robot drives to the line
    // centre with plain ax_go_to, whatever the settings say.
    if (!(-mouth < cMe.x && cMe.x < mouth && cMe.y < -mouth)) {
        gPlayer.ax_go_to(cGoalCenter);
        if (diagnostics) {
            printf("\n[goto goal]");
        }
        return;
    }

    // Once the ball is more than 80 mm into the opponent half, the goalkeeper only heads for the
    // line centre.
    if (cBall.y > 80) {
        (gPlayer.*settings.goToGoalCenter)(gWorldData.globalCTolocalP(cGoalCenter));
        return;
    }

    const double band = state.dAdjustGoalieInsideTheGoal;
    // The band is uneven: band mm in front of the line but band/3 behind, e.g. 30 allows -10 to
    // +30; the return fires only while the ball is over 100 mm away.
    if ((cMe.y > cGoalCenter.y + band || cMe.y < cGoalCenter.y - band / 3) && vBall.length > 100) {
        // Return with a narrower band; it widens again once facing along the line.
        state.dAdjustGoalieInsideTheGoal = 15;
        double x = cBall.x;
        // The target x is clamped to the goal width itself, without the 10 mm margin.
        if (cBall.x > GW / 2) {
            x = GW / 2;
        } else if (cBall.x < -GW / 2) {
            x = -GW / 2;
        }
        (gPlayer.*settings.goToLine)({x, cGoalCenter.y});
        if (diagnostics) {
            printf("\n[goto inside]");
        }
        return;
    }

    const double T = settings.facingTolerance;
    const double e = toDegrees(vTurningPoint.angle);
    if (-T < e && e < T) {
        state.dAdjustGoalieInsideTheGoal = 30;
        // A stop point above the own goal line means the ball halts short of the goal.
        if (cOriginalPredict.y > -L / 2) {
            gPlayer.ax_go_to_against(vBall);
            if (diagnostics) {
                printf("\n[ball don't reach goal]\t[Pre(%f , %f)]", cOriginalPredict.x, cOriginalPredict.y);
            }
        } else if (std::isnan(cInterceptByOriginalPoint.x)) {
            gPlayer.ax_go_to_against(vBall);
            if (diagnostics) {
                printf("\n[isnan]");
            }
        } else if (-mouth < cInterceptByOriginalPoint.x && cInterceptByOriginalPoint.x < mouth &&
                   state.cPreBall.y > cOriginalPredict.y) {
            const vector_t v = gWorldData.globalCTolocalP(cInterceptByOriginalPoint);
            // Within 20 mm of the crossing the robot stops moving toward it and uses
            // ax_go_to_against instead.
            if (v.length > 20) {
                (gPlayer.*settings.followCrossing)(v);
            } else {
                gPlayer.ax_go_to_against(vBall);
            }
            if (diagnostics) {
                printf("\n[prediction]");
            }
        } else {
            gPlayer.ax_go_to_against(vBall);
            if (diagnostics) {
                const bool outsideMouth =
                    !(-mouth < cInterceptByOriginalPoint.x && cInterceptByOriginalPoint.x < mouth);
                printf(outsideMouth ? "\n[no prediction]" : "\n[else]");
            }
        }
        return;
    }

    // Turn toward the turning point; an angle that is not a number turns right.
    if (e < -T) {
        settings.turnLeft(gPlayer);
    } else {
        settings.turnRight(gPlayer);
    }
}
