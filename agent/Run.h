#ifndef AGENT_RUN_H
#define AGENT_RUN_H

#include "BasicUtils.h"

class WorldData;
class BasicPlayer;

// The strategy: main owns one Run for the whole process and calls behave once
// per pass in which the robot is found. Each operation takes the world model
// and the player by reference and keeps neither. The only state carried from
// pass to pass is the goalkeeper's ball history (ball1, ball2, pre).
class Run {
public:
    // Every field starts at zero: the goalkeeper's first tracking pass pairs
    // the ball with the field centre.
    Run();
    ~Run();

    // The per-pass entry; runs the one strategy mode the program is built for.
    void behave(WorldData& gWorldData, BasicPlayer& gPlayer);
    // Does nothing; nothing calls it.
    void testBehave(WorldData& gWorldData, BasicPlayer& gPlayer);
    // The match strategy: side conflict, then the rule of the role (id mod 5).
    void playOnBehave(WorldData& gWorldData, BasicPlayer& gPlayer);
    // Sliding goalkeeper on the line 10 mm in front of the own goal; no caller.
    void goalie_straight(WorldData& gWorldData, BasicPlayer& gPlayer);
    // The match goalkeeper (role 0).
    void goalie(WorldData& gWorldData, BasicPlayer& gPlayer);
    // Sliding goalkeeper on the line 25 mm in front of the own goal; no caller.
    void goalieStraightMove(WorldData& gWorldData, BasicPlayer& gPlayer);
    // The penalty goalkeeper: the goalkeeper with its kick side chosen by the
    // opponent nearest the ball.
    void penalty_goalie(WorldData& gWorldData, BasicPlayer& gPlayer);
    // The penalty kicker: shoot when the ball is in reach, else drive to it.
    void kicker_penalty(WorldData& gWorldData, BasicPlayer& gPlayer);

    int a, c, m, m1, m2, cycl;                     // unused
    cartesian_t ball1;                             // goalkeeper's older ball sample, team frame, mm
    cartesian_t ball2;                             // goalkeeper's newer ball sample, team frame, mm
    cartesian_t pre;                               // goalkeeper's target on its line, team frame, mm
    int counter, counter2;                         // unused
    cartesian_t firstball, secondball, thirdball;  // unused
    double firsttime, secondtime;                  // unused

private:
    // What the program bodies share. The bodies of behave, playOnBehave, the
    // goalkeepers and the straight-line goalkeepers are chosen when a program
    // is linked; each is a short call into these with its own constants.

    // The mode of behave: match play while the game is on, or a penalty role
    // (kicker when flag is true, goalkeeper otherwise) on every pass.
    void dispatch(WorldData& gWorldData, BasicPlayer& gPlayer, bool penalty_behave, bool flag);

    // Where the goalkeeper kicks a ball it can reach in front of it.
    enum class KickPoints {
        RegionCentres,  // centres of regions 4 (+x) and 0 (-x)
        Midway          // x of those regions, y midway to the next row (regions 9, 5)
    };
    enum class KickSide {
        ByBallX,            // ball x >= 0 to the +x point, else the -x point
        ByOpponentNearBall  // away from the opponent nearest the ball
    };
    struct GoalieSettings {
        double goalWidthMargin;  // mm added to the goal width to give the mouth
        double focus;            // mm the ball must move for a crossing prediction
        KickPoints kickPoints;
        KickSide kickSide;
    };
    // The goalkeeper of goalie and penalty_goalie; updates ball1, ball2, pre.
    void keepGoal(WorldData& gWorldData, BasicPlayer& gPlayer, const GoalieSettings& settings);

    // The ball samples and return band of one straight-line goalkeeper
    // function, kept by that function as a function-level static.
    struct StraightGoalieState {
        int iCounter = 0;                          // calls so far (its parity is what counts)
        cartesian_t cCurBall = {0.0, 0.0};         // newer ball sample, team frame, mm
        cartesian_t cPreBall = {0.0, 0.0};         // older ball sample
        double dCurCycle = 0.0;                    // game time of cCurBall
        double dPreCycle = 0.0;                    // game time of cPreBall
        double dAdjustGoalieInsideTheGoal = 30.0;  // mm above the line before returning
    };
    // Where goalie_straight and goalieStraightMove differ.
    struct StraightGoalieSettings {
        double lineOffset;  // mm the line lies in front of the own goal line
        double kickX;       // x of the +x kick target: kickX + kickXPerWidth * W
        double kickXPerWidth;
        void (BasicPlayer::*goToGoalCenter)(vector_t);  // ball deep in the opponent half
        void (BasicPlayer::*goToLine)(cartesian_t);     // back onto the line
        double facingTolerance;                         // degrees
        void (BasicPlayer::*followCrossing)(vector_t);  // toward the predicted crossing
        void (*turnLeft)(BasicPlayer& gPlayer);         // toward the turning point
        void (*turnRight)(BasicPlayer& gPlayer);
    };
    static const StraightGoalieSettings goalieStraightSettings;
    static const StraightGoalieSettings goalieStraightMoveSettings;
    // One call of a straight-line goalkeeper; with diagnostics it writes the
    // text of the path it took.
    static void keepStraightLine(WorldData& gWorldData, BasicPlayer& gPlayer, StraightGoalieState& state,
                                 const StraightGoalieSettings& settings, bool diagnostics);

    // The values of one match pass, under the names the match rules use.
    struct MatchPass {
        int my_id = 0;                    // the role: own id mod 5 (negative for a negative id)
        double L = 0.0;                   // field length, mm
        int close1 = 0;                   // field player closest to the ball
        int close2 = 0;                   // second closest
        cartesian_t center = {0.0, 0.0};  // in front of the opponent goal
        cartesian_t ball = {0.0, 0.0};    // ball, team frame
    };
    static constexpr double pass_power = 1.0;      // dribble toward the pass point
    static constexpr double pass_to_center = 1.0;  // run toward center
    static constexpr int mid = 5;                  // all four teammates found is mid - 1

    // The opening of a match pass: side conflict, lone rules, the pass values,
    // the goalkeeper and the two stuck rules. True when the pass is decided.
    // With needAllTeammates the role rules need all four teammates found,
    // otherwise one.
    bool openMatchPass(WorldData& gWorldData, BasicPlayer& gPlayer, bool needAllTeammates, MatchPass& pass);
    // The holder's choice of roles 3 and 4: shoot, run to center or dribble.
    static void shootOrDribble(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass);
    // Roles 3 and 4: the holder's choice, else support the other or take the
    // strategic position.
    static void supportOrPosition(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass);
    // Where a role 1 or 2 holder carries the ball in the own half.
    typedef cartesian_t (*BackTarget)(WorldData& gWorldData, const MatchPass& pass);
    // The role rules of agent-a, agent-b and agent-c after the opening: backs
    // carry the ball toward backTarget, forwards as supportOrPosition, any
    // other role drives to the ball.
    static void playRoles(WorldData& gWorldData, BasicPlayer& gPlayer, const MatchPass& pass,
                          BackTarget backTarget);
    // uid = id + offset; false when that is no int (an id off the wire near
    // the int limits), so no such robot can be listed.
    static bool offsetUid(int id, int offset, int& uid);
    // The polar go-to toward a team-frame point.
    static void goTo(WorldData& gWorldData, BasicPlayer& gPlayer, cartesian_t point);
};

#endif
