/*
 * Turns world-model readings into one pending command per pass: each skill reads WorldData, picks
 * a wheel pair or a kick and stores it in mCmd, and ax_flush serializes mCmd and sends it over the
 * Connection. The banded go-to skills wrap the target angle, switch to rear-first driving for a
 * target behind and record that in `back`, then pick a distance band, try its angle thresholds in
 * order and fall back to the band's default cell. The dribbles read `back` to choose their forward
 * or backward form. setConnection and setWorldData must come before any skill, since both pointers
 * are used unchecked.
 */
#include "BasicPlayer.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>

#include "Connection.h"
#include "WorldData.h"
#include "XMLSerializer.h"

BasicPlayer::BasicPlayer(hyTeam myTeam)
    : pConnection(nullptr), mCmd(), mTeam(myTeam), mWorldData(nullptr), back(0)
{
}

BasicPlayer::~BasicPlayer() = default;

void BasicPlayer::setConnection(Connection* newConnection) { pConnection = newConnection; }

void BasicPlayer::setWorldData(WorldData* newWorldData) { mWorldData = newWorldData; }

void BasicPlayer::ax_flush()
{
    // mCmd is not reset after sending, so a pass in which no skill writes sends the previous
    // command again.
    XMLSerializer::writeNestedNode(&mCommandText.restart(), &mCmd, 0);
    pConnection->Send(mCommandText.text());
}

hyTeam BasicPlayer::getAgentTeam() { return mTeam; }

bool BasicPlayer::ax_can_kick() { return mWorldData->ax_ball().length < 34.5; }

void BasicPlayer::ax_kick(double angle, double strength) { mCmd.setKick(angle, strength); }

void BasicPlayer::ax_set_velocity(double left, double right)
{
    mCmd.setVelocity(static_cast<float>(left), static_cast<float>(right));
}

void BasicPlayer::ax_go_straight(double speed) { ax_set_velocity(speed, speed); }
void BasicPlayer::ax_stop() { ax_set_velocity(0, 0); }
void BasicPlayer::ax_quick_turn_left() { ax_set_velocity(-130, 130); }
void BasicPlayer::ax_quick_turn_right() { ax_set_velocity(130, -130); }
void BasicPlayer::ax_turn_left() { ax_set_velocity(-60, 60); }
void BasicPlayer::ax_turn_right() { ax_set_velocity(60, -60); }
void BasicPlayer::ax_slow_turn_left() { ax_set_velocity(-31, 31); }
void BasicPlayer::ax_slow_turn_right() { ax_set_velocity(31, -31); }
void BasicPlayer::ax_curve_left() { ax_set_velocity(31, 130); }
void BasicPlayer::ax_curve_right() { ax_set_velocity(130, 31); }

void BasicPlayer::ax_curve_left2(int back)
{
    if (back != 0)
        ax_set_velocity(-60, -31);
    else
        ax_set_velocity(31, 60);
}

void BasicPlayer::ax_curve_right2(int back)
{
    if (back != 0)
        ax_set_velocity(-31, -60);
    else
        ax_set_velocity(60, 31);
}

void BasicPlayer::ax_curve_left3(int back)
{
    if (back != 0)
        ax_set_velocity(-40, -31);
    else
        ax_set_velocity(31, 40);
}

void BasicPlayer::ax_curve_right3(int back)
{
    if (back != 0)
        ax_set_velocity(-31, -40);
    else
        ax_set_velocity(40, 31);
}

// ---------------------------------------------------------------------------
// Go-to family

const BasicPlayer::GoToTable& BasicPlayer::goToSlowTable()
{
    // Each row is (distance floor, angle thresholds, default cell). Example: d = 100 mm fails 150
    // and passes 70, so a target beyond 15 degrees gets a curve2 turn and any other drives
    // straight at 100; d = 68 lands in the 65 row and drives straight at 31 whatever the angle; d
    // of 10 or less stops.
    static const GoToTable table = {
        {150, {{toRadians(15), curve2()}}, straight(130)},
        {70, {{toRadians(15), curve2()}}, straight(100)},
        {65, {}, straight(31)},
        {20, {{toRadians(30), pivot(31)}, {toRadians(10), curve3()}}, straight(60)},
        {10, {{toRadians(5), pivot(31)}}, straight(60)},
        {restOfDistances, {}, stopCell()},
    };
    return table;
}

const BasicPlayer::GoToTable& BasicPlayer::goToGoalieSlowTable()
{
    static const GoToTable table = {
        {150, {{toRadians(15), curve2()}}, straight(130)},
        {70, {{toRadians(15), curve2()}}, straight(130)},
        {65, {}, straight(60)},
        {20, {{toRadians(30), pivot(60)}, {toRadians(10), curve3()}}, straight(100)},
        {10, {{toRadians(5), pivot(60)}}, straight(100)},
        {restOfDistances, {}, stopCell()},
    };
    return table;
}

bool BasicPlayer::bringIntoHalfTurn(double& a)
{
    // The world model gives angles within a few turns of zero. Far beyond
    // that, whole turns stop changing a double (or take ages to wind it
    // down), so such an angle is refused rather than looped on. A NaN passes
    // through: it fails every later angle test.
    if (std::fabs(a) > maxTargetAngle)
        return false;
    // Example: a = 7 rad loses one turn to about 0.717; exactly pi or -pi is left as is, so the
    // result lies in [-pi, pi].
    while (a > kPi)
        a -= 2 * kPi;
    while (a < -kPi)
        a += 2 * kPi;
    return true;
}

int BasicPlayer::rearTowardTarget(double& a, double limit)
{
    // Example: a = 2.5 rad with limit pi/2 becomes about -0.64 rad, measured from the rear, and
    // the call returns 1; an angle exactly at the limit stays forward.
    if (a > limit) {
        a -= kPi;
        return 1;
    }
    if (a < -limit) {
        a += kPi;
        return 1;
    }
    return 0;
}

void BasicPlayer::goToByTable(vector_t v, const GoToTable& table)
{
    // Cleared first so that a refused angle leaves back at 0 rather than the previous pass's
    // value.
    back = 0;
    if (!bringIntoHalfTurn(v.angle)) {
        ax_stop();
        return;
    }
    back = rearTowardTarget(v.angle, kPi / 2);
    applyGoToTable(table, v.length, v.angle, back);
}

void BasicPlayer::applyGoToTable(const GoToTable& table, double d, double a, int backward)
{
    // Bands are tried from the top and the first whose floor the distance exceeds wins. Example
    // with goToSlowTable: d = 15 fails 150, 70, 65 and 20 and takes the 10 row.
    const GoToBand* band = &table.back();
    for (const GoToBand& candidate : table) {
        if (d > candidate.above) {
            band = &candidate;
            break;
        }
    }
    // Example in the 20 row of goToSlowTable: a = 0.4 rad is within 30 degrees but beyond 10, so
    // it gets curve3 to the right; a = 0.1 rad matches neither threshold and the row drives
    // straight.
    for (const GoToThreshold& t : band->thresholds) {
        if (applyThreshold(t, a, backward))
            return;
    }
    applyGoToCell(band->otherwise, false, backward);
}

bool BasicPlayer::applyThreshold(const GoToThreshold& t, double a, int backward)
{
    if (a > t.angle) {
        applyGoToCell(t.cell, false, backward);
        return true;
    }
    if (a < -t.angle) {
        applyGoToCell(t.cell, true, backward);
        return true;
    }
    return false;
}

void BasicPlayer::applyGoToCell(const GoToCell& cell, bool toLeft, int backward)
{
    switch (cell.kind) {
    case GOTO_WHEELS: {
        // Tables are written for a target on the right; a target on the left swaps the pair, so
        // pivot(31), stored as (31, 0), becomes (0, 31).
        const double left = toLeft ? cell.right : cell.left;
        const double right = toLeft ? cell.left : cell.right;
        // Rear first the pair (L, R) becomes (-R, -L); 0.0 - x keeps a
        // standing wheel at +0 rather than -0 on the wire.
        if (backward != 0)
            ax_set_velocity(0.0 - right, 0.0 - left);
        else
            ax_set_velocity(left, right);
        break;
    }
    case GOTO_CURVE2:
        if (toLeft)
            ax_curve_left2(backward);
        else
            ax_curve_right2(backward);
        break;
    case GOTO_CURVE3:
        if (toLeft)
            ax_curve_left3(backward);
        else
            ax_curve_right3(backward);
        break;
    case GOTO_STRAIGHT:
        ax_go_straight(backward != 0 ? -cell.left : cell.left);
        break;
    case GOTO_STOP:
        ax_stop();
        break;
    }
}

void BasicPlayer::goToForwardOnly(vector_t v, const GoToThreshold& turn, const GoToTable& table)
{
    if (!bringIntoHalfTurn(v.angle)) {
        ax_stop();
        return;
    }
    // backward is always 0 here and back is not written, so a later dribble sees the value left by
    // the last banded go-to. Example for ax_go_to_original: a = 2 rad is beyond 90 degrees and
    // turns on the spot; a = 1 rad goes on to the table.
    if (!applyThreshold(turn, v.angle, 0))
        applyGoToTable(table, v.length, v.angle, 0);
}

void BasicPlayer::ax_go_to_original(vector_t v)
{
    // clang-format off
    static const GoToThreshold turn = {toRadians(90), wheels(60, -60)};  // ax_turn_right / ax_turn_left
    static const GoToTable table = {
        {150, {{toRadians(20), wheels(130, 31)}}, straight(130)},          // ax_curve_right / ax_curve_left
        {50, {{toRadians(10), wheels(130, 31)}}, straight(31)},
        {10, {{toRadians(5), pivot(31)}}, straight(31)},
        {restOfDistances, {}, stopCell()},
    };
    // clang-format on
    goToForwardOnly(v, turn, table);
}

void BasicPlayer::ax_go_to2(vector_t v)
{
    static const GoToThreshold turn = {1.570796326794897, wheels(80, -80)};
    static const GoToTable table = {
        {600, {{0.349065850398866, wheels(100, 60)}}, straight(130)},
        {300, {{0.349065850398866, wheels(100, 60)}}, straight(100)},
        {80, {{0.174532925199433, wheels(100, 60)}}, straight(60)},
        {20, {{toRadians(5), pivot(50)}}, straight(60)},
        {restOfDistances, {}, stopCell()},
    };
    goToForwardOnly(v, turn, table);
}

void BasicPlayer::ax_go_straight(vector_t v)
{
    if (v.length > 10) {
        if (v.angle > kPi / 2 || v.angle < -kPi / 2)
            ax_go_straight(-100);
        else
            ax_go_straight(100);
    } else {
        ax_stop();
    }
}

void BasicPlayer::ax_go_to_against(vector_t vBall)
{
    // The speed is 90 only while the point (400, -L/2 + 25) lies within 5 degrees of the heading,
    // both bounds strict; otherwise 60.
    double dSpeed = 60;
    const double L = mWorldData->getFieldLength(0);
    const cartesian_t cGoalCenter = {0, -L / 2 + 25};
    const cartesian_t cTurningPoint = {400, cGoalCenter.y};
    const vector_t vTurningPoint = mWorldData->globalCTolocalP(cTurningPoint);
    const double e = toDegrees(vTurningPoint.angle);
    if (-5 < e && e < 5)
        dSpeed = 90;

    const double b = toDegrees(vBall.angle);
    // With the ball roughly abeam, 85 to 95 degrees to either side (strict), the robot stops.
    if ((-95 < b && b < -85) || (85 < b && b < 95)) {
        ax_stop();
        return;
    }
    const double x = mWorldData->localPToGlobalC(mWorldData->ax_me()).x;
    const double GW = mWorldData->getGoalWidth(0);
    // Ball ahead: drive forward while x < GW/2 - 25, for example below 275 for a goal width of
    // 600; at full dSpeed within 50 degrees, otherwise four fifths of it (60 gives 48).
    if (-85 < b && b < 85) {
        if (x < GW / 2 - 25)
            ax_go_straight((-50 < b && b < 50) ? dSpeed : dSpeed * 4 / 5);
        else
            ax_stop();
        return;
    }
    // Ball behind, exactly at 85 degrees, or an angle that is not a number.
    if (x > -GW / 2 + 25) {
        const bool wellBehind = (-180 < b && b < -130) || (130 < b && b < 180);
        ax_go_straight(wellBehind ? -dSpeed : -(dSpeed * 4 / 5));
    } else {
        ax_stop();
    }
}

void BasicPlayer::ax_go_to(cartesian_t c) { ax_go_to(mWorldData->globalCTolocalP(c)); }

void BasicPlayer::ax_go_to_goalie(cartesian_t c) { ax_go_to_goalie(mWorldData->globalCTolocalP(c)); }

void BasicPlayer::ax_chase(vector_t v) { ax_go_to(v); }

void BasicPlayer::ax_escape_from(vector_t v)
{
    v.angle += kPi;
    ax_go_to(v);
}

// ---------------------------------------------------------------------------
// Ball skills

void BasicPlayer::kickAvoiding(double GoalAngle, double KickStrength, const DangerZone& zone)
{
    const double slow_kick_power = 0.1;
    const cartesian_t ball = mWorldData->getGlobalPosOfBall();
    const double L = mWorldData->getFieldLength(0);
    const double GW = mWorldData->getGoalWidth(0);

    // Near the own goal the ball goes where it was aimed: a tap there could
    // hand it to an opponent in front of the goal. On the line counts inside.
    const double line = -L / zone.lineDivisor + zone.lineOffset;
    const double side = GW / 2 + zone.xMargin;
    // A ball above the zone line is outside wherever it lies across the field; below the line it
    // counts as outside only when it is more than xMargin beyond a post.
    const bool outside = ball.y > line || (ball.y < line && (ball.x < -side || ball.x > side));
    // Inside the zone, or with no opponent found, the aimed kick is taken as given.
    if (!outside || !(mWorldData->hy_number_found_opponents() > 0)) {
        ax_kick(GoalAngle, KickStrength);
        return;
    }
    vector_t me = mWorldData->ax_me();
    const int closestOp_id = mWorldData->ax_closest_opponent_to(me);
    if (!mWorldData->ax_opponent_is_found(closestOp_id)) {
        ax_kick(GoalAngle, KickStrength);
        return;
    }
    const vector_t closestOp_v = mWorldData->ax_opponent(closestOp_id);
    const double d = closestOp_v.length;
    const double o = toDegrees(closestOp_v.angle);
    const double g = toDegrees(GoalAngle);
    const double b = toDegrees(mWorldData->ax_ball().angle);

    // A close opponent in the way of the turn: tap the ball past it, to the
    // side away from it.
    if ((110 < g && g < 180) || (-180 < g && g < -110)) {
        if (-33 < b && b < 33 && d <= 80) {
            if (35 <= o && o < 170) {
                ax_kick(toRadians(-110), slow_kick_power);
                return;
            }
            if (-170 < o && o <= -35) {
                ax_kick(toRadians(110), slow_kick_power);
                return;
            }
        }
    } else if (-70 < g && g < 70) {
        // With the goal roughly ahead and the ball behind beyond 147 degrees, an opponent within
        // 80 mm at 10 to 145 degrees to one side sends the tap 70 degrees to the other side.
        if (((147 < b && b < 180) || (-180 < b && b < -147)) && d <= 80) {
            if (10 <= o && o <= 145) {
                ax_kick(toRadians(-70), slow_kick_power);
                return;
            }
            if (-145 <= o && o <= -10) {
                ax_kick(toRadians(70), slow_kick_power);
                return;
            }
        }
    }
    ax_kick(GoalAngle, KickStrength);
}

bool BasicPlayer::dribbleAlone(cartesian_t Goal_c, double rate, const DribbleSettings& settings)
{
    if (mWorldData->hy_number_found_opponents() > 0)
        return false;
    runWithBallTo(settings.shootPointWhenNoOpponent ? mWorldData->getShootPoint() : Goal_c, rate);
    return true;
}

bool BasicPlayer::inTapArea(cartesian_t me)
{
    const double L = mWorldData->getFieldLength(0);
    const double W = mWorldData->getFieldWidth(0);
    return -L / 2.2 < me.y && me.y < L / 2.6 && -W / 2 < me.x && me.x < W / 2;
}

void BasicPlayer::dribbleForward(cartesian_t Goal_c, double rate, const DribbleSettings& settings)
{
    // Only back == 0 stays forward; any other value hands over to the backward form.
    if (back != 0) {
        reverse_Drible_runWithBallTo(Goal_c, rate);
        return;
    }
    if (dribbleAlone(Goal_c, rate, settings))
        return;
    // When the ball is out of reach the robot drives to it first; that go-to rewrites back for the
    // next pass.
    if (!ax_can_kick()) {
        ax_go_to(mWorldData->ax_ball());
        return;
    }
    const int closeopp = mWorldData->ax_closest_opponent_to_ball();
    const cartesian_t opp = mWorldData->getGlobalPosOfOpp(closeopp);
    const vector_t opp_v = mWorldData->globalCTolocalP(opp);
    const vector_t Goal_v = mWorldData->globalCTolocalP(Goal_c);
    const cartesian_t me = mWorldData->getMyGlobalPos(1);

    // The opponent counts as in the way when it is nearer than the limit, within 45 degrees of
    // straight ahead (strict), and more than 10 mm further up the field in team y than the robot.
    const bool oppInTheWay = opp_v.length < settings.oppDistanceLimit && -kPi / 4 < opp_v.angle &&
                             opp_v.angle < kPi / 4 && opp.y > me.y + 10;
    const bool goalAhead = -kPi / 2 < Goal_v.angle && Goal_v.angle < kPi / 2;
    if (inTapArea(me) && oppInTheWay && goalAhead) {
        // Taps 45 degrees away from the opponent at strength 0.2: an opponent dead ahead or to the
        // right (angle 0 or more) sends the ball to -pi/4.
        ax_kick(opp_v.angle >= 0 ? -kPi / 4 : kPi / 4, 0.2);
        return;
    }
    runWithBallTo(Goal_c, rate);
}

void BasicPlayer::dribbleBackward(cartesian_t Goal_c, double rate, const DribbleSettings& settings)
{
    if (back != 1) {
        Drible_runWithBallTo(Goal_c, rate);
        return;
    }
    if (dribbleAlone(Goal_c, rate, settings))
        return;
    const int closeopp = mWorldData->ax_closest_opponent_to_ball();
    const vector_t opp_v = mWorldData->ax_opponent(closeopp);
    const cartesian_t opp = mWorldData->getGlobalPosOfOpp(closeopp);
    if (!ax_can_kick()) {
        ax_go_to(mWorldData->ax_ball());
        return;
    }
    const double o = toDegrees(opp_v.angle);
    const vector_t Goal_v = mWorldData->globalCTolocalP(Goal_c);
    const double g = toDegrees(Goal_v.angle);
    const cartesian_t me = mWorldData->getMyGlobalPos(1);

    // Here the opponent must lie within 45 degrees of the rear; an opponent at exactly 180 degrees
    // counts as on the right, so the tap goes to -135.
    const bool oppOnRight = 135 < o && o <= 180;
    const bool oppInTheWay = opp_v.length < settings.oppDistanceLimit && opp.y > me.y + 10 &&
                             (oppOnRight || (-180 < o && o < -135));
    const bool goalBehind = (90 < g && g < 180) || (-180 < g && g < -90);
    if (inTapArea(me) && oppInTheWay && goalBehind) {
        ax_kick(toRadians(oppOnRight ? -135 : 135), 0.2);
        return;
    }
    runWithBallTo(Goal_c, rate);
}

bool BasicPlayer::ax_can_spinback()
{
    if (!ax_can_kick())
        return false;
    const double a = mWorldData->ax_ball().angle;
    // The four ranges cover pi/12 (15 degrees) either side of straight ahead and of straight
    // behind, ends included, with both -pi and pi accepted.
    return (0 <= a && a <= kPi / 12) || (-kPi / 12 <= a && a < 0) || (11 * kPi / 12 <= a && a <= kPi) ||
           (-kPi <= a && a <= -11 * kPi / 12);
}

void BasicPlayer::ax_spinback()
{
    const vector_t vBall = mWorldData->ax_ball();
    const double spinback_kick_angle = vBall.angle - kPi;
    // Example: a ball 25 mm away at 0.2 rad lies ahead, so both wheels run at -31 to back off; at
    // 32 mm it is kicked at 0.2 - pi, about -2.94 rad, with strength 0.09.
    if (vBall.length < 30) {
        if (vBall.angle > kPi / 2 || vBall.angle < -kPi / 2)
            ax_set_velocity(31, 31);
        else
            ax_set_velocity(-31, -31);
    } else if (vBall.length < 34) {
        ax_kick(spinback_kick_angle, 0.09);
    } else {
        ax_go_to(vBall);
    }
}

void BasicPlayer::ax_force_spinback()
{
    if (ax_can_spinback())
        ax_spinback();
    else
        ax_go_to(mWorldData->ax_ball());
}

void BasicPlayer::attack(vector_t trp, vector_t brp, vector_t ball)
{
    const double top_angle = toDegrees(trp.angle);
    const double bot_angle = toDegrees(brp.angle);
    double kick_angle;
    // Posts on the same side give their mean: 20 and 40 degrees kick at 30. Posts on opposite
    // sides, or a top post exactly at 0, give 0 when the top post lies within 90 degrees and 90
    // otherwise.
    if ((top_angle > 0 && bot_angle > 0) || (top_angle < 0 && bot_angle < 0)) {
        kick_angle = (top_angle + bot_angle) / 2;
    } else {
        kick_angle = (top_angle > 90 || top_angle < -90) ? 90 : 0;
    }
    if (kick_angle > 90)
        kick_angle = 90;
    if (kick_angle < -90)
        kick_angle = -90;
    if (ax_can_kick())
        ax_kick(toRadians(kick_angle), 100.0);
    else
        ax_go_to(ball);
}

// ---------------------------------------------------------------------------
// Shooting and side-conflict escape

void BasicPlayer::shootWith(const ShotSettings& settings)
{
    const cartesian_t me = mWorldData->getMyGlobalPos(1);
    const cartesian_t pole1 = mWorldData->localPToGlobalC(mWorldData->ax_opgoal_pole1());
    const cartesian_t pole2 = mWorldData->localPToGlobalC(mWorldData->ax_opgoal_pole2());
    const double L = mWorldData->getFieldLength(0);
    const cartesian_t goal = {0, L / 2};
    const cartesian_t center = {0, 0};

    // With no opponent found the robot dribbles for the goal centre (0, L/2) at 0.5.
    if (!(mWorldData->hy_number_found_opponents() > 0)) {
        Drible_runWithBallTo(goal, 0.5);
        return;
    }
    const int oppnum = mWorldData->ax_closest_opponent_to_ball();
    const cartesian_t opp = mWorldData->getGlobalPosOfOpp(oppnum);

    // Shooting position: at least L/3.2 up the field, between the posts with 10 mm to spare, and
    // the opponent closest to the ball no lower in team y than the robot.
    if (me.y >= L / 3.2 && pole1.x - 10 < me.x && me.x < pole2.x + 10 && opp.y >= me.y) {
        // Just inside the post away from the goalkeeper, a little into the goal.
        const cartesian_t nearPole1 = {pole1.x + settings.aimAcross, pole1.y + 5};
        const cartesian_t nearPole2 = {pole2.x - settings.aimAcross, pole2.y + 5};
        cartesian_t shoot;
        // Example: a keeper at x = 50, with pole2.x beyond it, sends the shot to the point near
        // pole1.
        if (10 <= opp.x && opp.x <= pole2.x)
            shoot = nearPole1;
        else if (pole1.x <= opp.x && opp.x <= -10)
            shoot = nearPole2;
        // Keeper in the middle: the post on the robot's own side; a robot
        // exactly on x = 0 takes the positive-x post.
        else if (-10 < opp.x && opp.x < 10)
            shoot = me.x >= 0 ? nearPole2 : nearPole1;
        else
            shoot = goal;  // keeper beyond a post
        runWithBallTo(shoot, 1.0);
        return;
    }
    // More than 30 mm outside a post and at least L/2.6 up the field, the robot carries the ball
    // back toward the centre spot at 0.5.
    if (me.y >= L / 2.6 && (me.x > pole2.x + 30 || me.x < pole1.x - 30)) {
        runWithBallTo(center, 0.5);
        return;
    }
    Drible_runWithBallTo(goal, settings.fallbackRate);
}

int BasicPlayer::conflict_fieldsides_x()
{
    // Counts consecutive calls made with the robot within 5 mm of a side line or beyond it; any
    // call inside resets the count. The 41st such call in a row escapes, and so does each later
    // one until the robot is back inside.
    static int tmp = 0;
    const cartesian_t currpos = mWorldData->getMyGlobalPos(1);
    // Mirrors the position across x = 0: a robot stuck at x = 300 heads for x = -300 at the same
    // y.
    const cartesian_t escapepoint = {-currpos.x, currpos.y};
    const double W = mWorldData->getFieldWidth(0);
    // The count stops at INT_MAX rather than overflow (years out of bounds).
    if (currpos.x > W / 2 - 5 || currpos.x < -W / 2 + 5)
        tmp += (tmp < INT_MAX) ? 1 : 0;
    else
        tmp = 0;
    if (tmp <= 40)
        return 0;
    std::printf("\n[Conflict][tmp: %d]", tmp);
    ax_go_to(escapepoint);
    std::printf("\n[Escaped]");
    return 1;
}

int BasicPlayer::conflict_fieldsides_y()
{
    static int cycle = 0;
    const cartesian_t currpos = mWorldData->getMyGlobalPos(1);
    const cartesian_t escapepoint = {currpos.x, -currpos.y};
    const double L = mWorldData->getFieldLength(0);
    // The end lines use the same scheme, counting only from 20 mm beyond them.
    if (currpos.y > L / 2 + 20 || currpos.y < -L / 2 - 20)
        cycle += (cycle < INT_MAX) ? 1 : 0;
    else
        cycle = 0;
    if (cycle <= 40)
        return 0;
    std::cout << "\n\t\t\t\tconflict with sides!";
    ax_go_to(escapepoint);
    std::printf("\n[Escaped]");
    return 1;
}
