#ifndef AGENT_BASICPLAYER_H
#define AGENT_BASICPLAYER_H

#include <limits>
#include <vector>

#include "BasicUtils.h"
#include "TextRoom.h"
#include "Xml_CommandInterface.h"

class Connection;
class WorldData;

// The robot's skills. Holds the one pending command of the process; every
// skill ends in at most one setter call that overwrites it, and ax_flush sends
// it once per pass. Distances in mm; robot-relative angles in radians,
// positive to the robot's right; wheel pairs are (left, right).
class BasicPlayer {
public:
    explicit BasicPlayer(hyTeam myTeam);
    virtual ~BasicPlayer();

    void setConnection(Connection* newConnection);  // not owned
    void setWorldData(WorldData* newWorldData);     // not owned

    // Writes the pending command as XML and sends it as one datagram; the
    // command stays pending.
    void ax_flush();
    hyTeam getAgentTeam();
    // The ball is closer than 34.5 mm (strict).
    bool ax_can_kick();
    // angle in radians relative to the robot.
    void ax_kick(double angle, double strength);
    void ax_set_velocity(double left, double right);

    // Fixed wheel pairs.
    void ax_go_straight(double speed);
    void ax_stop();
    void ax_quick_turn_left();
    void ax_quick_turn_right();
    void ax_turn_left();
    void ax_turn_right();
    void ax_slow_turn_left();
    void ax_slow_turn_right();
    void ax_curve_left();
    void ax_curve_right();
    // back not 0: the pair for driving rear first, (L, R) -> (-R, -L).
    void ax_curve_left2(int back);
    void ax_curve_right2(int back);
    void ax_curve_left3(int back);
    void ax_curve_right3(int back);

    // Go-to family: one wheel command from the target's distance and angle.
    // The four banded members (ax_go_to, ax_go_to_goalie, ax_go_to_slow,
    // ax_go_to_goalie_slow) write `back`. An angle that is infinite or more
    // than maxTargetAngle from zero stops the robot.
    void ax_go_to(vector_t v);
    void ax_go_to(cartesian_t c);  // team-frame target
    // Goalkeeper's table: turns on the spot, gentler near bands.
    void ax_go_to_goalie(vector_t v);
    void ax_go_to_goalie(cartesian_t c);  // team-frame target
    // Slower tables of the two banded members above.
    void ax_go_to_goalie_slow(vector_t v);
    void ax_go_to_slow(vector_t v);
    void ax_go_to_original(vector_t v);  // no backward mode
    void ax_go_to2(vector_t v);          // no backward mode
    // Backward mode in a local flag; `back` untouched. Penalty programs only.
    void ax_go_to_quick(vector_t v);
    // Straight forward or backward at 100, stop within 10 mm.
    void ax_go_straight(vector_t v);
    // Goalkeeper's slide along its line, by where the ball lies.
    void ax_go_to_against(vector_t vBall);
    void ax_chase(vector_t v);
    // Heads for the point opposite the target.
    void ax_escape_from(vector_t v);

    // Ball skills. Goal_c is a team-frame point; rate the kick strength.
    void runWithBallTo(cartesian_t Goal_c, double rate);
    // The aimed kick (GoalAngle in radians relative to the robot), or a slow
    // side tap past a close opponent.
    void ax_kick_2(double GoalAngle, double KickStrength);
    // Forward dribble; hands over to the backward form when `back` is not 0.
    void Drible_runWithBallTo(cartesian_t Goal_c, double rate);
    // Backward dribble; hands over to the forward form when `back` is not 1.
    void reverse_Drible_runWithBallTo(cartesian_t Goal_c, double rate);
    // Ball kickable and within 15 degrees of straight ahead or behind.
    bool ax_can_spinback();
    // By the ball's distance: backs off (under 30 mm), kicks it the other
    // way (under 34 mm), else drives to it.
    void ax_spinback();
    // ax_spinback when ax_can_spinback holds, else drives to the ball.
    void ax_force_spinback();
    // Kicks toward the middle of the goal given by its posts, else drives to ball.
    void attack(vector_t trp, vector_t brp, vector_t ball);

    // The penalty kicker's shot.
    void shootTOgoal();
    // Side-conflict escape: 1 when this call escaped (command set, texts
    // printed), else 0. Counters are function-level statics, one per process.
    int conflict_fieldsides_x();
    int conflict_fieldsides_y();

    // Inspection for tests: the pending command and the drive direction of
    // the last banded go-to (0 forward, 1 backward).
    const Command& pendingCommand() const { return mCmd; }
    int getBack() const { return back; }

    // Angles beyond this many radians from zero (more than about 1590 whole
    // turns), or infinite, are not bearings: the go-to family stops for them.
    static constexpr double maxTargetAngle = 1.0e4;

private:
    // One cell of a steering table, written for a target to the right.
    enum GoToCellKind { GOTO_WHEELS, GOTO_CURVE2, GOTO_CURVE3, GOTO_STRAIGHT, GOTO_STOP };
    struct GoToCell {
        GoToCellKind kind;
        double left;   // wheels: left wheel; straight: speed
        double right;  // wheels: right wheel
    };
    struct GoToThreshold {
        double angle;  // radians; matches a > angle (right) or a < -angle (left)
        GoToCell cell;
    };
    struct GoToBand {
        double above;                           // mm; the band holds d > above (strict)
        std::vector<GoToThreshold> thresholds;  // decreasing, first match wins
        GoToCell otherwise;
    };
    // Bands in decreasing order; the last one takes every distance the others
    // do not (also a length that is not a number).
    typedef std::vector<GoToBand> GoToTable;

    // Settings in which the bodies of the ball skills differ.
    struct DangerZone {
        double lineDivisor;  // the zone line lies at y = -L / lineDivisor + lineOffset
        double lineOffset;   // mm
        double xMargin;      // mm beyond each goal post
    };
    struct DribbleSettings {
        double oppDistanceLimit;        // mm, strict
        bool shootPointWhenNoOpponent;  // else the given target
    };
    struct ShotSettings {
        double aimAcross;     // mm from a post toward the goal centre
        double fallbackRate;  // of the last-resort dribble
    };

    static GoToCell wheels(double left, double right) { return {GOTO_WHEELS, left, right}; }
    static GoToCell pivot(double p) { return {GOTO_WHEELS, p, 0}; }
    static GoToCell curve2() { return {GOTO_CURVE2, 0, 0}; }
    static GoToCell curve3() { return {GOTO_CURVE3, 0, 0}; }
    static GoToCell straight(double speed) { return {GOTO_STRAIGHT, speed, 0}; }
    static GoToCell stopCell() { return {GOTO_STOP, 0, 0}; }
    // Lower limit of a table's last band.
    static constexpr double restOfDistances = -std::numeric_limits<double>::infinity();

    // Tables shared by two bodies (agent-a's slow members and the penalty
    // programs' go-tos).
    static const GoToTable& goToSlowTable();
    static const GoToTable& goToGoalieSlowTable();

    // Brings a into [-pi, pi] by whole turns; false (a unchanged) for an
    // angle that is infinite or beyond maxTargetAngle.
    static bool bringIntoHalfTurn(double& a);
    // Turns a target behind (|a| > limit) to one measured from the rear;
    // returns 1 then, else 0.
    static int rearTowardTarget(double& a, double limit);
    // The banded members: the head (wrap, `back`, rear mode), then the table.
    void goToByTable(vector_t v, const GoToTable& table);
    // Applies the table to distance d and angle a (already within a half
    // turn), pairs turned for driving rear first when backward is not 0.
    void applyGoToTable(const GoToTable& table, double d, double a, int backward);
    // Applies the cell of threshold t if a lies beyond it; true when it did.
    bool applyThreshold(const GoToThreshold& t, double a, int backward);
    void applyGoToCell(const GoToCell& cell, bool toLeft, int backward);
    // ax_go_to_original and ax_go_to2: a target beyond `turn` is met by its
    // cell (a turn on the spot), else the table without backward mode.
    void goToForwardOnly(vector_t v, const GoToThreshold& turn, const GoToTable& table);

    void kickAvoiding(double GoalAngle, double KickStrength, const DangerZone& zone);
    // With no opponent found, runs with the ball as the settings say; true then.
    bool dribbleAlone(cartesian_t Goal_c, double rate, const DribbleSettings& settings);
    // The robot (team frame) stands where a dribble may tap the ball aside:
    // -L/2.2 < y < L/2.6 and within the side lines, all strict.
    bool inTapArea(cartesian_t me);
    void dribbleForward(cartesian_t Goal_c, double rate, const DribbleSettings& settings);
    void dribbleBackward(cartesian_t Goal_c, double rate, const DribbleSettings& settings);
    void shootWith(const ShotSettings& settings);

    Connection* pConnection;
    Command mCmd;
    hyTeam mTeam;
    WorldData* mWorldData;
    int back;  // drive direction of the last banded go-to: 0 forward, 1 backward
    // Where ax_flush writes the pending command, made once with the player:
    // writing a command then makes no stream and, once the room has grown to
    // the longest command, allocates nothing; the text is sent where it lies.
    TextRoom mCommandText;
};

#endif
