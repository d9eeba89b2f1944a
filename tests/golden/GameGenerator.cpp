#include "GameGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "BasicUtils.h"
#include "SceneBuilder.h"
#include "SplitMix64.h"
#include "WorldData.h"

namespace golden {

namespace {

// The shared generator, with the draws that the games take from it.
class Random : public SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    // [low, high)
    double uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1.0p-53);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return uniform(0, 1) < p; }
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }
};

struct Field {
    double width;      // mm across, x
    double length;     // mm from goal to goal, y
    double goalWidth;  // mm between the poles
};

struct Robot {
    int id;
    cartesian_t p;
    cartesian_t v;  // mm per pass
    bool found = true;
    bool listed = true;
};

cartesian_t plus(cartesian_t a, cartesian_t b) { return {a.x + b.x, a.y + b.y}; }

double distance(cartesian_t a, cartesian_t b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The point `length` mm away from `from` at `relativeDegrees` (positive to the
// right) of a robot facing `headingDegrees` (counter-clockwise from +x).
cartesian_t seenAt(cartesian_t from, double headingDegrees, double relativeDegrees, double length)
{
    const double bearing = toRadians(headingDegrees - relativeDegrees);
    return {from.x + length * std::cos(bearing), from.y + length * std::sin(bearing)};
}

double bearingDegrees(cartesian_t from, cartesian_t to)
{
    return toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

// The signed turn from one heading to another, in (-180, 180].
double turnBetween(double from, double to)
{
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180)
        turn -= 360;
    if (turn <= -180)
        turn += 360;
    return turn;
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The span [begin, end) of the text of the first leaf `leaf` after `anchor`.
bool leafSpan(const std::string& text, const std::string& anchor, const std::string& leaf, std::size_t& begin,
              std::size_t& end)
{
    const std::size_t at = text.find(anchor);
    if (at == std::string::npos)
        return false;
    const std::size_t open = text.find("<" + leaf + ">", at);
    if (open == std::string::npos)
        return false;
    begin = open + leaf.size() + 2;
    end = text.find("</" + leaf + ">", begin);
    return end != std::string::npos;
}

bool replaceLeaf(std::string& text, const std::string& anchor, const std::string& leaf,
                 const std::string& value)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!leafSpan(text, anchor, leaf, begin, end))
        return false;
    text.replace(begin, end - begin, value);
    return true;
}

// Takes out the first element `tag` with everything in it.
void eraseElement(std::string& text, const std::string& tag)
{
    const std::size_t begin = text.find("<" + tag + ">");
    const std::size_t end = text.find("</" + tag + ">", begin == std::string::npos ? 0 : begin);
    if (begin != std::string::npos && end != std::string::npos)
        text.erase(begin, end - begin + tag.size() + 3);
}

std::string flagAnchor(const std::string& id) { return "<id>" + id + "</id>"; }

// A decimal text for a distance d (mm) a hair below the point halfway between
// the float floor(d) + 1 and the float just below it. Read straight as a
// float it gives that float below, which truncates to floor(d), as the plain
// text would; read as a double first and then narrowed, the tie goes to the
// even neighbour, floor(d) + 1.
std::string justBelowFloatTie(double d)
{
    const float above = static_cast<float>(std::floor(d) + 1);
    const float below = std::nextafter(above, 0.0f);
    const double tie = (static_cast<double>(above) + static_cast<double>(below)) / 2;
    char text[96];
    std::snprintf(text, sizeof text, "%.40f", tie);
    std::string digits = text;
    while (digits.back() == '0')
        digits.pop_back();
    // The exact tie ends in 5; one digit less there and nines behind it.
    digits.back() = static_cast<char>(digits.back() - 1);
    return digits + "9999999999";
}

// Number texts that read like the plain ones, as other servers write them.
std::string otherForm(const std::string& number, Random& rng)
{
    const bool negative = !number.empty() && number[0] == '-';
    const std::string magnitude = negative ? number.substr(1) : number;
    const std::string sign = negative ? "-" : "";
    const std::size_t point = magnitude.find('.');
    switch (rng.below(6)) {
    case 0:
        return negative ? number : "+" + number;
    case 1:
        return " " + number;
    case 2:
        return "\n\t\t" + number + "\n\t";
    case 3:
        return sign + "00" + magnitude;
    case 4:
        if (point == std::string::npos)
            return number + ".0";
        return number + "000";
    default:
        if (point == std::string::npos)
            return number + "e0";
        // 1234.567 as 1234567e-3: the same decimal value.
        return sign + magnitude.substr(0, point) + magnitude.substr(point + 1) + "e-" +
               std::to_string(magnitude.size() - point - 1);
    }
}

// The spans of every leaf text that is a plain number.
std::vector<std::pair<std::size_t, std::size_t>> numberSpans(const std::string& text)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = text.find('>'); at != std::string::npos; at = text.find('>', at + 1)) {
        const std::size_t begin = at + 1;
        const std::size_t end = text.find('<', begin);
        if (end == std::string::npos || end == begin)
            continue;
        const std::string content = text.substr(begin, end - begin);
        if (content.find_first_not_of("-.0123456789") == std::string::npos &&
            content.find_first_of("0123456789") != std::string::npos)
            spans.emplace_back(begin, end);
    }
    return spans;
}

const std::vector<std::string> kCornerAndPoleIds = {
    "top_left_corner", "bottom_left_corner", "top_right_corner", "bottom_right_corner",
    "top_left_pole",   "bottom_left_pole",   "top_right_pole",   "bottom_right_pole"};

// One game being written: the scene as it moves on, and the world states so far.
class GameWriter {
public:
    GameWriter(Game& game, Field field, std::uint64_t seed)
        : rng(seed), mGame(game), mField(field), mTeam(game.blue ? TEAM_BLUE : TEAM_YELLOW), mId(game.robotId)
    {
        const int first = mId >= 0 && mId < 5 ? 0 : 5;
        const int other = first == 0 ? 5 : 0;
        const double halfL = mField.length / 2;
        const double w = mField.width;
        const cartesian_t home[5] = {{0, -halfL + 40},
                                     {-0.15 * w, -0.3 * halfL},
                                     {0.15 * w, -0.3 * halfL},
                                     {-0.3 * w, 0.1 * halfL},
                                     {0.3 * w, 0.1 * halfL}};
        for (int k = 0; k < 5; ++k) {
            const cartesian_t spot = {home[k].x + rng.uniform(-40, 40), home[k].y + rng.uniform(-40, 40)};
            if (first + k == mId)
                me = spot;
            else
                mates.push_back(Robot{first + k, spot, {0, 0}});
            opps.push_back(Robot{
                other + k, {-home[k].x + rng.uniform(-40, 40), -home[k].y + rng.uniform(-40, 40)}, {0, 0}});
        }
        heading = 90 + rng.uniform(-20, 20);
    }

    Random rng;
    cartesian_t me{0, 0};
    double heading = 90;
    bool meFound = true;
    cartesian_t ball{0, 0};
    cartesian_t ballV{0, 0};
    std::vector<Robot> mates;  // the own team without the robot itself
    std::vector<Robot> opps;
    std::string mode = "play on";
    double time = 0;

    // How this server writes its messages.
    bool pretty = false;
    bool declaration = false;
    bool nulTerminated = false;
    bool preciseDistances = false;
    double wrongMeasurementChance = 0.06;
    double missingFlagChance = 0.012;
    double otherNumberFormChance = 0.08;
    double decorationChance = 0.08;

    // For the next world state only.
    std::vector<std::function<void(SceneBuilder&)>> sceneTweaks;
    std::vector<std::function<void(std::string&)>> textTweaks;

    double halfW() const { return mField.width / 2; }
    double halfL() const { return mField.length / 2; }
    double goalWidth() const { return mField.goalWidth; }

    // The id of the flag that stands at a team-frame point.
    std::string flagAt(cartesian_t point) const
    {
        SceneBuilder scene(mField.width, mField.length, mField.goalWidth, mTeam);
        for (const std::string& id : SceneBuilder::flagIds()) {
            if (distance(scene.flagPosition(id), point) < 1)
                return id;
        }
        return std::string();
    }
    std::string ownRightCorner() const { return flagAt({halfW(), -halfL()}); }

    SceneBuilder scene() const
    {
        SceneBuilder scene(mField.width, mField.length, mField.goalWidth, mTeam);
        scene.me(mId, me, heading).ball(ball).playMode(mode).time(time);
        if (!meFound)
            scene.lost();
        for (const Robot& robot : mates)
            if (robot.listed)
                scene.teammate(robot.id, robot.p, robot.found);
        for (const Robot& robot : opps)
            if (robot.listed)
                scene.opponent(robot.id, robot.p, robot.found);
        return scene;
    }

    // One world state of the scene as it stands, as this server writes it.
    void emit()
    {
        SceneBuilder current = scene();
        measureWrongly(current);
        for (auto& tweak : sceneTweaks)
            tweak(current);
        const std::string plain = current.xml();
        std::string text = plain;
        if (preciseDistances)
            writePrecisely(text);
        if (rng.chance(otherNumberFormChance))
            rewriteNumbers(text, 1 + rng.below(3));
        if (rng.chance(decorationChance))
            decorate(text);
        for (auto& tweak : textTweaks)
            tweak(text);
        if (pretty)
            prettyPrint(text);
        if (declaration)
            text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text;
        if (nulTerminated)
            text += std::string(1, '\0');
        // A datagram holds at most 4096 bytes, the agent's NUL included.
        if (text.size() > 4000)
            text = plain;
        emitText(text);
    }

    // A world state written by hand.
    void emitText(const std::string& text)
    {
        mGame.worldStates.push_back(text);
        sceneTweaks.clear();
        textTweaks.clear();
        time += 0.016 + 0.001 * rng.below(3);
    }

    // ---- motion ----

    // The robot drives toward a point, turning its front (or, driving
    // backward, its rear) toward it at most maxTurn degrees a pass.
    void driveMe(cartesian_t target, double speed, bool backward = false, double maxTurn = 14)
    {
        const double gap = distance(me, target);
        if (gap > 0.5) {
            double wanted = bearingDegrees(me, target) + (backward ? 180 : 0);
            const double turn = std::clamp(turnBetween(heading, wanted), -maxTurn, maxTurn);
            heading = std::fmod(heading + turn + 360, 360.0);
            const double step = std::min(speed, gap);
            me = {me.x + step * (target.x - me.x) / gap, me.y + step * (target.y - me.y) / gap};
        }
    }

    void keepInField(cartesian_t& p, double margin) const
    {
        p.x = std::clamp(p.x, -halfW() + margin, halfW() - margin);
        p.y = std::clamp(p.y, -halfL() + margin, halfL() - margin);
    }

    // The other robots: a drift of their own, some pulled toward the ball.
    void moveOthers(double ballPull = 0.3)
    {
        for (std::vector<Robot>* team : {&mates, &opps}) {
            for (Robot& robot : *team) {
                robot.v.x = std::clamp(robot.v.x * 0.9 + rng.uniform(-2, 2), -12.0, 12.0);
                robot.v.y = std::clamp(robot.v.y * 0.9 + rng.uniform(-2, 2), -12.0, 12.0);
                cartesian_t next = plus(robot.p, robot.v);
                const double gap = distance(robot.p, ball);
                if (rng.chance(ballPull) && gap > 60) {
                    next.x += 6 * (ball.x - robot.p.x) / gap;
                    next.y += 6 * (ball.y - robot.p.y) / gap;
                }
                // Goalkeepers keep to their goal.
                if (robot.id % 5 == 0) {
                    const double line = robot.p.y < 0 ? -halfL() + 40 : halfL() - 40;
                    next.y = line + rng.uniform(-8, 8);
                    next.x = std::clamp(next.x, -goalWidth() / 2, goalWidth() / 2);
                }
                keepInField(next, 30);
                if (distance(next, me) > 50)
                    robot.p = next;
            }
        }
    }

    // Others found and lost now and then, and now and then not listed at all.
    void flickerOthers(double lostChance, double unlistedChance)
    {
        for (std::vector<Robot>* team : {&mates, &opps}) {
            for (Robot& robot : *team) {
                if (rng.chance(lostChance))
                    robot.found = !robot.found;
                if (rng.chance(unlistedChance))
                    robot.listed = !robot.listed;
            }
        }
    }

    void everyoneSeen()
    {
        for (std::vector<Robot>* team : {&mates, &opps}) {
            for (Robot& robot : *team) {
                robot.found = true;
                robot.listed = true;
            }
        }
    }

    // The ball rolls on, slowing down, and bounces off the side lines.
    void rollBall(double friction = 0.975)
    {
        ball = plus(ball, ballV);
        ballV = {ballV.x * friction, ballV.y * friction};
        if (std::fabs(ball.x) > halfW() - 20) {
            ball.x = std::copysign(halfW() - 20, ball.x);
            ballV.x = -ballV.x;
        }
        if (std::fabs(ball.y) > halfL() + 30) {
            ball.y = std::copysign(halfL() + 30, ball.y);
            ballV = {0, 0};
        }
    }

    void kickBallToward(cartesian_t target, double speed)
    {
        const double gap = distance(ball, target);
        if (gap > 0)
            ballV = {speed * (target.x - ball.x) / gap, speed * (target.y - ball.y) / gap};
    }

    cartesian_t anywhere(double margin)
    {
        return {rng.uniform(-halfW() + margin, halfW() - margin),
                rng.uniform(-halfL() + margin, halfL() - margin)};
    }

    void ballAtFeet(double relativeDegrees, double length)
    {
        ball = seenAt(me, heading, relativeDegrees, length);
        ballV = {0, 0};
    }

    // ---- how the server writes ----

    // An occasional measurement that does not fit the others: a corner or
    // pole seen a little too far or too near, or at a slightly wrong angle.
    void measureWrongly(SceneBuilder& current)
    {
        if (rng.chance(missingFlagChance))
            current.withoutFlag(rng.pick(SceneBuilder::flagIds()));
        if (!rng.chance(wrongMeasurementChance))
            return;
        const std::string id = rng.pick(kCornerAndPoleIds);
        const cartesian_t where = current.flagPosition(id);
        double length = current.distanceTo(where);
        double angle = current.angleTo(where);
        if (rng.chance(0.6))
            length *= 1 + rng.uniform(-0.025, 0.025);
        else
            angle += rng.uniform(-4, 4);
        current.flag(id, length, angle);
    }

    void writePrecisely(std::string& text)
    {
        for (const std::string& id : kCornerAndPoleIds) {
            std::size_t begin = 0;
            std::size_t end = 0;
            if (leafSpan(text, flagAnchor(id), "dist", begin, end)) {
                const double d = std::atof(text.substr(begin, end - begin).c_str());
                if (d > 1)
                    text.replace(begin, end - begin, justBelowFloatTie(d));
            }
        }
    }

    void rewriteNumbers(std::string& text, int count)
    {
        for (int k = 0; k < count; ++k) {
            const auto spans = numberSpans(text);
            if (spans.empty())
                return;
            const auto& span = rng.pick(spans);
            const std::string number = text.substr(span.first, span.second - span.first);
            text.replace(span.first, span.second - span.first, otherForm(number, rng));
        }
    }

    // What else a server may put into a world state that reads the same.
    void decorate(std::string& text)
    {
        const std::size_t rootEnd = text.find("</worldData>");
        switch (rng.below(7)) {
        case 0:  // the echo of a wheel command
            text.insert(rootEnd, "<wheel_velocity><right>" + fixed(rng.uniform(-130, 130), 1) +
                                     "</right><left>" + fixed(rng.uniform(-130, 130), 1) +
                                     "</left></wheel_velocity>");
            break;
        case 1:  // the echo of a kick, right behind the robot's own leaves
            text.insert(
                std::min(text.find("<ball>"), rootEnd),
                "<kick><angle>" + fixed(rng.uniform(-180, 180), 2) + "</angle><force>1</force></kick>");
            break;
        case 2:  // a nested element this agent does not know
            text.insert(rootEnd, "<referee><decision>none</decision><foul>0</foul></referee>");
            break;
        case 3:  // a comment
            text.insert(text.find('>') + 1,
                        "<!-- cycle " + std::to_string(mGame.worldStates.size()) + " -->");
            break;
        case 4: {  // the robot's own leaves after everything else
            const std::size_t begin = text.find("<time>");
            const std::size_t end = text.find("<ball>");
            if (begin == std::string::npos || end == std::string::npos || end < begin)
                break;
            const std::string leaves = text.substr(begin, end - begin);
            text.erase(begin, end - begin);
            text.insert(text.find("</worldData>"), leaves);
            break;
        }
        case 5:  // attributes on the flags
            for (std::size_t at = text.find("<flag>"); at != std::string::npos;
                 at = text.find("<flag>", at + 1))
                text.replace(at, 6, "<flag kind=\"landmark\">");
            break;
        default:  // the score written blue first
            eraseElement(text, "score");
            text.insert(text.find("</worldData>"), "<score><blue>2</blue><yellow>1</yellow></score>");
            break;
        }
    }

    static void prettyPrint(std::string& text)
    {
        std::string out;
        for (std::size_t k = 0; k < text.size(); ++k) {
            out += text[k];
            if (text[k] == '>' && k + 1 < text.size() && text[k + 1] == '<')
                out += "\n  ";
        }
        text = out;
    }

    // A flag measured twice in one message, the second measurement off.
    void flagTwice(const std::string& id, double factor, bool wrongOneFirst)
    {
        textTweaks.push_back([id, factor, wrongOneFirst](std::string& text) {
            std::size_t begin = 0;
            std::size_t end = 0;
            if (!leafSpan(text, flagAnchor(id), "dist", begin, end))
                return;
            const double d = std::atof(text.substr(begin, end - begin).c_str());
            std::size_t angleBegin = 0;
            std::size_t angleEnd = 0;
            leafSpan(text, flagAnchor(id), "angle", angleBegin, angleEnd);
            const std::string flag = "<flag><id>" + id + "</id><dist>" + fixed(d * factor, 3) +
                                     "</dist><angle>" + text.substr(angleBegin, angleEnd - angleBegin) +
                                     "</angle></flag>";
            const std::size_t at = wrongOneFirst ? text.find("<flag>") : text.find("<score>");
            if (at != std::string::npos)
                text.insert(at, flag);
        });
    }

    hyTeam team() const { return mTeam; }
    Field field() const { return mField; }
    int robotId() const { return mId; }

private:
    Game& mGame;
    Field mField;
    hyTeam mTeam;
    int mId;
};

// ---------------------------------------------------------------------------
// Stretches of play. Each moves the scene on and writes one world state a pass.

// Standing in the formation before the kick-off, then the kick-off itself.
void kickOff(GameWriter& g, int waiting)
{
    g.ball = {0, 0};
    g.ballV = {0, 0};
    g.mode = "before kick off";
    for (int k = 0; k < waiting; ++k) {
        g.heading += g.rng.uniform(-3, 3);
        g.emit();
    }
    g.mode = "kick off";
    for (int k = 0; k < 3; ++k)
        g.emit();
    g.mode = "play on";
}

// Open play: the ball is passed about, the robot goes after it or keeps to a
// spot of its own, now and then driving backward.
void openPlay(GameWriter& g, int passes, double chase)
{
    cartesian_t spot = g.anywhere(150);
    bool backward = false;
    for (int k = 0; k < passes; ++k) {
        if (std::hypot(g.ballV.x, g.ballV.y) < 3 || g.rng.chance(0.05))
            g.kickBallToward(g.anywhere(60), g.rng.uniform(8, 40));
        g.rollBall();
        if (g.rng.chance(0.05))
            spot = g.anywhere(150);
        if (g.rng.chance(0.04))
            backward = !backward;
        const bool chasing = g.rng.chance(chase);
        g.driveMe(chasing ? g.ball : spot, g.rng.uniform(4, 18), backward);
        if (distance(g.me, g.ball) < 32 && g.rng.chance(0.7))
            g.ballAtFeet(g.rng.uniform(-60, 60), 12 + g.rng.below(20));
        g.moveOthers();
        if (g.rng.chance(0.1))
            g.flickerOthers(0.06, 0.02);
        g.emit();
    }
}

// The robot keeps the ball at its feet, at every angle in turn, and takes it
// toward a point while opponents press it from every side.
void possession(GameWriter& g, int passes, cartesian_t toward)
{
    double relative = g.rng.uniform(-180, 180);
    double length = 10 + g.rng.below(24);
    Robot* presser = &g.opps[static_cast<std::size_t>(g.rng.below(static_cast<int>(g.opps.size())))];
    double presserAngle = g.rng.uniform(-180, 180);
    double presserDistance = 60;
    bool backward = false;
    for (int k = 0; k < passes; ++k) {
        relative = turnBetween(0, relative + g.rng.uniform(-25, 25));
        if (g.rng.chance(0.08))
            relative = g.rng.uniform(-180, 180);
        length = std::clamp(length + g.rng.uniform(-6, 6), 3.0, 40.0);
        if (g.rng.chance(0.1))
            backward = !backward;
        if (distance(g.me, toward) < 80)
            toward = {g.rng.uniform(-g.halfW() + 100, g.halfW() - 100),
                      g.rng.uniform(-g.halfL() + 100, g.halfL() - 100)};
        g.driveMe(toward, g.rng.uniform(2, 10), backward, 25);
        g.ballAtFeet(relative, length);
        presserAngle = turnBetween(0, presserAngle + g.rng.uniform(-20, 20));
        presserDistance = std::clamp(presserDistance + g.rng.uniform(-15, 15), 38.0, 230.0);
        presser->p = seenAt(g.me, g.heading, presserAngle, presserDistance);
        presser->found = true;
        presser->listed = true;
        if (g.rng.chance(0.06))
            presser = &g.opps[static_cast<std::size_t>(g.rng.below(static_cast<int>(g.opps.size())))];
        g.moveOthers(0.2);
        if (g.rng.chance(0.08))
            g.flickerOthers(0.08, 0.02);
        g.emit();
    }
}

// Shots at the own goal: the ball rolls from the field toward the goal mouth
// (or past a post) while the robot stands on its goal line; between the
// shots the ball is in the opponent half and the robot waits at its place,
// facing along the line or not quite.
void shotsAtGoal(GameWriter& g, int shots)
{
    const double line = -g.halfL() + 30;
    for (int shot = 0; shot < shots; ++shot) {
        // The ball away in the opponent half: the robot waits near its place.
        const int waiting = 3 + g.rng.below(6);
        g.ball = {g.rng.uniform(-g.halfW() + 100, g.halfW() - 100), g.rng.uniform(80, g.halfL() - 100)};
        g.ballV = {g.rng.uniform(-3, 3), g.rng.uniform(-3, 3)};
        const bool inPlace = g.rng.chance(0.6);
        for (int k = 0; k < waiting; ++k) {
            g.rollBall();
            const cartesian_t place = {inPlace ? g.rng.uniform(-8, 8) : g.rng.uniform(-120, 120),
                                       line + (inPlace ? g.rng.uniform(-8, 8) : g.rng.uniform(-40, 80))};
            g.me = place;
            g.heading = g.rng.chance(0.5) ? g.rng.uniform(-25, 25) : g.rng.uniform(0, 360);
            g.moveOthers();
            g.emit();
        }
        // The shot.
        g.ball = {g.rng.uniform(-g.halfW() + 100, g.halfW() - 100), g.rng.uniform(-g.halfL() / 2, -20)};
        const double aim = g.rng.uniform(-0.9, 0.9) * g.goalWidth();
        g.kickBallToward({aim, -g.halfL() - 20}, g.rng.uniform(12, 45));
        const bool toFeet = g.rng.chance(0.35);
        g.heading = g.rng.chance(0.6) ? g.rng.uniform(-15, 15) + (g.rng.chance(0.5) ? 180 : 0)
                                      : g.rng.uniform(0, 360);
        g.me = {g.rng.uniform(-g.goalWidth() / 2, g.goalWidth() / 2), line + g.rng.uniform(-10, 25)};
        for (int k = 0; k < 30; ++k) {
            g.rollBall(0.99);
            // The goalkeeper slides along its line after the ball.
            const double slide = std::clamp(g.ball.x - g.me.x, -14.0, 14.0);
            g.me.x += slide;
            g.me.y += g.rng.uniform(-2, 2);
            g.heading += g.rng.uniform(-4, 4);
            if (toFeet && distance(g.me, g.ball) < 60) {
                g.ballAtFeet(g.rng.uniform(-100, 100), 10 + g.rng.below(22));
                g.moveOthers();
                g.emit();
                break;
            }
            g.moveOthers();
            g.emit();
            if (g.ball.y < -g.halfL() - 10 && g.rng.chance(0.5))
                break;
        }
    }
}

// A run of passes in which the server does not find the robot. The rest of
// the scene goes on; the corners may be measured wrongly meanwhile, which the
// agent must not take into its field size, since it does not look.
void lost(GameWriter& g, int passes, double wrongCorners = 0.3)
{
    g.meFound = false;
    for (int k = 0; k < passes; ++k) {
        g.rollBall();
        g.moveOthers();
        if (g.rng.chance(wrongCorners)) {
            const std::string id = g.rng.pick(kCornerAndPoleIds);
            const double factor = 1 + g.rng.uniform(0.03, 0.08) * (g.rng.chance(0.5) ? 1 : -1);
            g.sceneTweaks.push_back([id, factor](SceneBuilder& s) {
                s.flag(id, s.distanceTo(s.flagPosition(id)) * factor, s.angleTo(s.flagPosition(id)));
            });
        }
        g.emit();
    }
    g.meFound = true;
}

// Turns off the wrong measurements for a stretch in which the robot, or a
// teammate, must stand still as the agent sees it.
class SteadyMeasurements {
public:
    explicit SteadyMeasurements(GameWriter& g) : mG(g), mChance(g.wrongMeasurementChance)
    {
        g.wrongMeasurementChance = 0;
    }
    ~SteadyMeasurements() { mG.wrongMeasurementChance = mChance; }

private:
    GameWriter& mG;
    double mChance;
};

// The robot stands still (within a fraction of a mm) where it is.
void standStill(GameWriter& g, int passes, bool ballInMidfield)
{
    SteadyMeasurements steady(g);
    const cartesian_t spot = g.me;
    for (int k = 0; k < passes; ++k) {
        g.me = spot;
        if (g.rng.chance(0.2))
            g.me = {spot.x + g.rng.uniform(-0.5, 0.5), spot.y + g.rng.uniform(-0.5, 0.5)};
        if (ballInMidfield) {
            if (std::hypot(g.ballV.x, g.ballV.y) < 2)
                g.kickBallToward({g.rng.uniform(-g.halfW() + 100, g.halfW() - 100),
                                  g.rng.uniform(-g.halfL() / 6, g.halfL() / 2)},
                                 g.rng.uniform(5, 20));
            g.rollBall();
        }
        g.moveOthers(0.1);
        g.emit();
    }
}

// The robot drives to a spot (possibly off the field) and lingers there.
void linger(GameWriter& g, cartesian_t spot, int passes, double wander)
{
    while (distance(g.me, spot) > 1) {
        g.driveMe(spot, 40, false, 30);
        g.rollBall();
        g.moveOthers();
        g.emit();
    }
    for (int k = 0; k < passes; ++k) {
        g.me = {spot.x + g.rng.uniform(-wander, wander), spot.y + g.rng.uniform(-wander, wander)};
        g.heading += g.rng.uniform(-6, 6);
        g.rollBall();
        g.moveOthers();
        g.emit();
    }
}

// Play modes in turn, each for a while, with the ball at the robot's feet now
// and then (the penalty programs act in every one).
void modeParade(GameWriter& g, const std::vector<std::string>& modes)
{
    for (const std::string& mode : modes) {
        g.mode = mode;
        const int passes = 4 + g.rng.below(8);
        for (int k = 0; k < passes; ++k) {
            if (g.rng.chance(0.4))
                g.ballAtFeet(g.rng.uniform(-180, 180), 8 + g.rng.below(25));
            else
                g.rollBall();
            g.driveMe(g.ball, g.rng.uniform(0, 8));
            g.moveOthers();
            g.emit();
        }
    }
    g.mode = "play on";
}

// The robot loops about the own-right corner, the ball at its feet, while
// the bearing of that corner's flag is measured a few degrees off: close to
// it the agent takes its heading from the diagonally opposite corner.
void aroundOwnRightCorner(GameWriter& g, int passes)
{
    const std::string corner = g.ownRightCorner();
    const cartesian_t cornerAt = {g.halfW(), -g.halfL()};
    double offset = g.rng.uniform(-5, 5);
    for (int k = 0; k < passes; ++k) {
        // Offsets of 20 to 180 mm on each axis, through the 100 mm bound.
        const double phase = 2 * kPi * k / 37.0;
        const cartesian_t target = {cornerAt.x - 100 - 75 * std::cos(phase) + g.rng.uniform(-6, 6),
                                    cornerAt.y + 100 + 75 * std::sin(1.3 * phase) + g.rng.uniform(-6, 6)};
        g.me = target;
        g.heading = std::fmod(g.heading + g.rng.uniform(-30, 30) + 360, 360.0);
        g.ballAtFeet(g.rng.uniform(-180, 180), 8 + g.rng.below(25));
        if (g.rng.chance(0.15))
            offset = g.rng.uniform(-6, 6);
        if (g.rng.chance(0.85)) {
            g.sceneTweaks.push_back([corner, offset](SceneBuilder& s) {
                const cartesian_t at = s.flagPosition(corner);
                s.flag(corner, s.distanceTo(at), s.angleTo(at) + offset);
            });
        }
        g.moveOthers(0.1);
        g.emit();
    }
}

// Four teammates seen; one of them stands with the ball at its feet and does
// not move, the robot itself stands a little behind as the second closest.
void teammateStuckWithBall(GameWriter& g, int passes)
{
    g.everyoneSeen();
    Robot* holder = nullptr;
    for (Robot& mate : g.mates)
        if (mate.id % 5 != 0 && (holder == nullptr || g.rng.chance(0.5)))
            holder = &mate;
    holder->p = {g.rng.uniform(-g.halfW() / 2, g.halfW() / 2), g.rng.uniform(-g.halfL() / 6, g.halfL() / 3)};
    g.ball = {holder->p.x + 20, holder->p.y + 15};
    g.ballV = {0, 0};
    const cartesian_t spot = {g.ball.x - 180, g.ball.y - 170};
    linger(g, spot, 0, 0);
    for (Robot& mate : g.mates)
        if (&mate != holder && mate.id % 5 != 0)
            mate.p = {g.rng.chance(0.5) ? -g.halfW() + 200 : g.halfW() - 200,
                      g.rng.uniform(-g.halfL() + 300, -g.halfL() / 3)};
    const cartesian_t holderSpot = holder->p;
    SteadyMeasurements steady(g);
    for (int k = 0; k < passes; ++k) {
        holder->p = holderSpot;
        g.me = spot;
        for (Robot& opp : g.opps)
            opp.p = {opp.p.x + g.rng.uniform(-3, 3), opp.p.y};
        g.emit();
    }
}

// The robot stands against another robot, neither moving, long enough to
// count as stuck.
void pinnedAgainst(GameWriter& g, Robot& other, int passes)
{
    g.me = {g.rng.uniform(-g.halfW() / 2, g.halfW() / 2), g.rng.uniform(-g.halfL() / 8, g.halfL() / 3)};
    other.p = seenAt(g.me, g.heading, g.rng.uniform(-60, 60), 38 + g.rng.below(5));
    other.found = true;
    other.listed = true;
    const cartesian_t otherSpot = other.p;
    SteadyMeasurements steady(g);
    g.ball = {g.me.x + 250, g.me.y + 200};
    g.ballV = {0, 0};
    for (int k = 0; k < passes; ++k) {
        other.p = otherSpot;
        if (k % 9 == 0)
            g.kickBallToward({g.rng.uniform(-400, 400), g.rng.uniform(-g.halfL() / 6, g.halfL() / 2)}, 6);
        g.rollBall();
        g.emit();
    }
}

// Penalties: the ball on the spot, the robot runs up to it, takes it along
// and the ball rolls toward the goal, while the goalkeeper shuffles on its
// line; a second opponent stands about as far from the ball now and then.
void penalties(GameWriter& g, int kicks)
{
    Robot& keeper = g.opps[0];
    Robot& other = g.opps[1];
    for (int kick = 0; kick < kicks; ++kick) {
        g.everyoneSeen();
        g.mode = g.rng.chance(0.5) ? "penalty kick" : "play on";
        g.ball = {g.rng.uniform(-60, 60), g.halfL() - g.rng.uniform(180, 420)};
        g.ballV = {0, 0};
        g.me = {g.ball.x + g.rng.uniform(-250, 250), g.ball.y - g.rng.uniform(120, 320)};
        g.heading = bearingDegrees(g.me, g.ball) + g.rng.uniform(-40, 40);
        keeper.p = {g.rng.uniform(-g.goalWidth() / 2, g.goalWidth() / 2), g.halfL() - 30};
        const bool twoNear = g.rng.chance(0.5);
        for (int k = 0; k < 45; ++k) {
            keeper.p.x = std::clamp(keeper.p.x + g.rng.uniform(-15, 15), -g.goalWidth() / 2 - 60,
                                    g.goalWidth() / 2 + 60);
            if (twoNear) {
                const double gap = distance(keeper.p, g.ball);
                other.p = seenAt(g.ball, 90, g.rng.uniform(-80, 80) + (keeper.p.x > g.ball.x ? 90 : -90),
                                 gap + g.rng.uniform(-2, 2));
                g.keepInField(other.p, 20);
            }
            if (distance(g.me, g.ball) > 30) {
                g.driveMe(g.ball, g.rng.uniform(6, 20), false, 20);
            } else {
                // At the ball: it goes along at the robot's feet, then is shot.
                if (g.rng.chance(0.25)) {
                    g.kickBallToward({g.rng.uniform(-g.goalWidth(), g.goalWidth()), g.halfL() + 20},
                                     g.rng.uniform(20, 50));
                    for (int r = 0; r < 8; ++r) {
                        g.rollBall(0.99);
                        g.emit();
                    }
                    break;
                }
                g.driveMe({g.me.x + g.rng.uniform(-30, 30), g.me.y + 30}, 4, false, 30);
                g.ballAtFeet(g.rng.uniform(-180, 180), 6 + g.rng.below(27));
            }
            g.emit();
        }
    }
    g.mode = "play on";
}

// Whether the closest search, which keeps its running minimum in whole mm,
// picks another opponent as the nearest to the ball than the exact distances
// would: the later of two opponents a fraction of a mm nearer.
bool wholeMmDecides(const std::string& text, hyTeam team, const std::vector<Robot>& opps)
{
    WorldData world(0, 1, team);
    if (!loadScene(world, text) || world.ax_i_am_lost())
        return false;
    const vector_t ball = world.ax_ball();
    bool first = true;
    int wholeChoice = -1;
    int wholeMinimum = 0;
    int exactChoice = -1;
    double exactMinimum = 0;
    for (const Robot& opp : opps) {
        if (!opp.found || !opp.listed)
            continue;
        const double d = ax_subtract(world.ax_opponent(opp.id), ball).length;
        if (first) {
            wholeChoice = exactChoice = opp.id;
            wholeMinimum = static_cast<int>(d);
            exactMinimum = d;
            first = false;
        }
        if (d < wholeMinimum) {
            wholeChoice = opp.id;
            wholeMinimum = static_cast<int>(d);
        }
        if (d < exactMinimum) {
            exactChoice = opp.id;
            exactMinimum = d;
        }
    }
    return wholeChoice != exactChoice;
}

// The ball at the robot's feet and two opponents about equally far from it,
// one on each side of the robot; in half the passes the two lie within the
// same whole mm of the ball, the later a little nearer.
void twoOpponentsAtTheBall(GameWriter& g, int passes, cartesian_t around)
{
    g.everyoneSeen();
    for (std::size_t k = 3; k < g.opps.size(); ++k)
        g.opps[k].found = false;
    Robot& a = g.opps[1];
    Robot& b = g.opps[2];
    for (int k = 0; k < passes; ++k) {
        const bool tie = k % 2 == 0;
        for (int attempt = 0; attempt < 400; ++attempt) {
            g.me = {around.x + g.rng.uniform(-40, 40), around.y + g.rng.uniform(-20, 20)};
            g.heading = g.rng.uniform(60, 120);
            g.ballAtFeet(g.rng.uniform(-50, 50), 8 + g.rng.below(24));
            const double gap = g.rng.uniform(120, 400);
            const double spread = g.rng.uniform(20, 70);
            a.p = seenAt(g.ball, 90, spread, gap);
            b.p = seenAt(g.ball, 90, -spread, gap + g.rng.uniform(-1.5, 1.5));
            g.keepInField(a.p, 20);
            g.keepInField(b.p, 20);
            if (!tie || wholeMmDecides(g.scene().xml(), g.team(), g.opps))
                break;
        }
        g.emit();
    }
}

// Where the reference strategy sends a field player of this role: its home
// pulled toward the ball (the agent works it out from its own estimates of
// the field, a few mm off these).
cartesian_t strategicPosition(const Field& field, int role, cartesian_t ball)
{
    const double w = field.width;
    const double l = field.length;
    const cartesian_t home[5] = {{0, -(l / 2 - 10)},
                                 {-0.1 * w, -5 * l / 12 + 20},
                                 {0.1 * w, -5 * l / 12 + 20},
                                 {-0.4 * w, -l / 12},
                                 {0.4 * w, -l / 12}};
    const double atrx[5] = {0, 0.25f, 0.25f, 0.4f, 0.4f};
    const double atry[5] = {0, 0.1f, 0.1f, 0.45f, 0.45f};
    return {home[role].x + atrx[role] * (ball.x - home[role].x),
            home[role].y + atry[role] * (ball.y - home[role].y)};
}

// A field player takes up its place while a teammate has the ball: it comes
// within a few mm of its strategic position, from every side and facing
// every way, so that the go-to's near bands decide.
void takeUpPosition(GameWriter& g, int passes)
{
    g.everyoneSeen();
    const int role = g.robotId() % 5;
    Robot* holder = nullptr;
    for (Robot& mate : g.mates)
        if (mate.id % 5 == 1 || mate.id % 5 == 2)
            holder = &mate;
    g.ball = {g.rng.uniform(-g.halfW() / 2, g.halfW() / 2), g.rng.uniform(g.halfL() / 4, g.halfL() / 2)};
    g.ballV = {0, 0};
    holder->p = {g.ball.x + 25, g.ball.y - 10};
    for (int k = 0; k < passes; ++k) {
        const double gap = 70 * (1 - static_cast<double>(k % 40) / 40) + g.rng.uniform(0, 6);
        const cartesian_t target = strategicPosition(g.field(), role, g.ball);
        g.me = seenAt(target, 0, g.rng.uniform(-180, 180), gap);
        g.heading = g.rng.uniform(0, 360);
        g.ball = {g.ball.x + g.rng.uniform(-1, 1), g.ball.y + g.rng.uniform(-1, 1)};
        holder->p = {g.ball.x + 25, g.ball.y - 10};
        g.emit();
    }
}

// The robot runs along the right touch line toward its own goal with the
// ball at its feet; the own-right corner, nearly straight ahead along the
// line, is now and then measured a little short, so that its bearing gives
// no heading and the agent keeps the last one it had.
void alongRightTouchLine(GameWriter& g, int passes)
{
    const std::string corner = g.ownRightCorner();
    const double x = g.halfW() - g.rng.uniform(8, 40);
    g.me = {x, g.rng.uniform(0, g.halfL() / 2)};
    for (int k = 0; k < passes; ++k) {
        g.me = {x + g.rng.uniform(-2, 2), g.me.y - g.rng.uniform(4, 14)};
        if (g.me.y < -g.halfL() + 200)
            g.me.y = g.rng.uniform(0, g.halfL() / 2);
        g.heading = std::fmod(270 + g.rng.uniform(-70, 70) + 360, 360.0);
        g.ballAtFeet(g.rng.uniform(-120, 120), 8 + g.rng.below(24));
        if (g.rng.chance(0.5)) {
            const double factor = 1 - g.rng.uniform(0.002, 0.03);
            g.sceneTweaks.push_back([corner, factor](SceneBuilder& s) {
                const cartesian_t at = s.flagPosition(corner);
                s.flag(corner, s.distanceTo(at) * factor, s.angleTo(at));
            });
        }
        g.moveOthers(0.1);
        g.emit();
    }
}

// Datagrams that do not read, amid ordinary ones.
void unreadable(GameWriter& g)
{
    const std::string good = g.scene().xml();
    const std::vector<std::string> bad = {
        good.substr(0, good.size() / 2),                      // cut short
        "<worldData><time>1.0</time><agent_id>1</agent_id>",  // never closed
        good + "<worldData></worldData>",                     // two roots
        "garbage " + good,                                    // text before the root
        "<worldData><nickname>R&D</nickname></worldData>",    // a bare ampersand
        "<worldData><time>2</time></wrongEnd>",               // tags that do not match
        std::string(1, '\0'),                                 // nothing before the NUL
        "   \n  ",                                            // only blanks
    };
    for (const std::string& text : bad) {
        g.emitText(text);
        g.emit();
    }
    // Unknown leaves end the read, wherever they stand; the flags before one
    // are read (wrongly measured here) and still the pass does not count.
    std::string weather = good;
    weather.insert(weather.find("<ball>"), "<weather>dry</weather>");
    g.emitText(weather);
    std::string late = good;
    const std::string corner = g.ownRightCorner();
    replaceLeaf(late, flagAnchor(corner), "dist", "50.000");
    late.insert(late.find("<score>"), "<cycle>12</cycle>");
    g.emitText(late);
    g.emit();
    std::string emptyBall = good;
    eraseElement(emptyBall, "ball");
    emptyBall.insert(emptyBall.find("<flag>"), "<ball/>");
    g.emitText(emptyBall);
    g.emit();
}

// Numbers that are not plain: the agent reads what a stream extraction
// reads, and 0 where it fails.
void oddNumbers(GameWriter& g, int passes)
{
    const std::vector<std::string> odd = {
        "nan", "inf",   "-inf",       "0x1A",       "1e999",       "-1e999",
        "",    "abc",   "12abc",      "1,5",        "1e-50",       ".5",
        "5.",  "-0",    "4294967295", "2147483648", "-2147483649", "99999999999999999999",
        "007", "  +3 ", "3e2"};
    const std::vector<std::pair<std::string, std::string>> places = {
        {"<ball>", "dist"},     {"<ball>", "angle"},  {"<teamMate>", "dist"},      {"<teamMate>", "angle"},
        {"<opponent>", "dist"}, {"<opponent>", "id"}, {"<teamMate>", "id"},        {"<worldData>", "time"},
        {"<flag>", "dist"},     {"<flag>", "angle"},  {"<worldData>", "max_agent"}};
    for (int k = 0; k < passes; ++k) {
        const auto place = g.rng.pick(places);
        const std::string text = g.rng.pick(odd);
        g.textTweaks.push_back(
            [place, text](std::string& message) { replaceLeaf(message, place.first, place.second, text); });
        if (g.rng.chance(0.3)) {
            const std::string corner = g.rng.pick(kCornerAndPoleIds);
            const std::string other = g.rng.pick(odd);
            g.textTweaks.push_back([corner, other](std::string& message) {
                replaceLeaf(message, flagAnchor(corner), "dist", other);
            });
        }
        g.ballAtFeet(g.rng.uniform(-90, 90), 10 + g.rng.below(20));
        g.driveMe({0, g.halfL()}, 5);
        g.moveOthers();
        g.emit();
    }
}

// Numbers that a stream extraction reads in its own way: hexadecimal,
// a bare exponent, a sign alone, each where the agent reads a decimal (the
// ball's angle, a corner's distance and bearing) or an integer.
void streamReadNumbers(GameWriter& g)
{
    const std::vector<std::string> texts = {"0x1A", "0X10", "0x4B0", "1.5e",  "2e+",   "+.5e1", "1e+2",
                                            "-",    "+",    "0x",    "12e-1", "1e2.5", "+-3",   "0.0e0"};
    const std::string corner = g.ownRightCorner();
    for (const std::string& text : texts) {
        const std::vector<std::pair<std::string, std::string>> places = {{"<ball>", "angle"},
                                                                         {flagAnchor(corner), "dist"},
                                                                         {flagAnchor(corner), "angle"},
                                                                         {"<ball>", "dist"}};
        for (const auto& place : places) {
            g.textTweaks.push_back(
                [place, text](std::string& m) { replaceLeaf(m, place.first, place.second, text); });
            g.ballAtFeet(g.rng.uniform(-60, 60), 10 + g.rng.below(20));
            g.driveMe({0, g.halfL()}, 5);
            g.emit();
        }
    }
}

// Whole messages of another shape: the robot's own entry odd or missing.
void oddSelf(GameWriter& g)
{
    const std::vector<std::function<void(std::string&)>> edits = {
        [](std::string& m) { replaceLeaf(m, "<worldData>", "status", "Found"); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "status", ""); },
        [](std::string& m) { eraseElement(m, "agent_id"); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "agent_id", "-3"); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "playMode", "play on "); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "playMode", "Play On"); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "playMode", "Time Over"); },
        [](std::string& m) { replaceLeaf(m, "<worldData>", "playMode", "time over "); },
        [](std::string& m) { eraseElement(m, "playMode"); },
        [](std::string& m) { replaceLeaf(m, "<ball>", "dist", "<![CDATA[25]]>"); },
        [](std::string& m) { replaceLeaf(m, "<ball>", "dist", "<![CDATA[1]]>20"); },
        [](std::string& m) { replaceLeaf(m, "<ball>", "dist", "&#50;0"); },
        [](std::string& m) { replaceLeaf(m, "<ball>", "dist", "&#x31;20"); },
        [](std::string& m) {
            std::size_t begin = 0;
            std::size_t end = 0;
            if (leafSpan(m, "_corner</id>", "dist", begin, end))
                m.replace(begin, end - begin, "<![CDATA[" + m.substr(begin, end - begin) + "]]>");
        },
    };
    for (const auto& edit : edits) {
        for (int k = 0; k < 3; ++k) {
            g.ballAtFeet(g.rng.uniform(-90, 90), 10 + g.rng.below(20));
            // Twice the ball lies where only the written distance reaches it.
            if (k == 2)
                g.ballAtFeet(g.rng.uniform(-90, 90), 120);
            g.textTweaks.push_back(edit);
            g.emit();
        }
    }
}

// Flags missing: a corner, a pole, a flag nothing asks for, several.
void missingFlags(GameWriter& g, int passes)
{
    for (int k = 0; k < passes; ++k) {
        const std::string a = g.rng.pick(SceneBuilder::flagIds());
        const std::string b = g.rng.pick(kCornerAndPoleIds);
        const bool two = g.rng.chance(0.3);
        g.sceneTweaks.push_back([a, b, two](SceneBuilder& s) {
            s.withoutFlag(a);
            if (two)
                s.withoutFlag(b);
        });
        if (g.rng.chance(0.5))
            g.ballAtFeet(g.rng.uniform(-180, 180), 10 + g.rng.below(20));
        else
            g.rollBall();
        g.driveMe(g.ball, 6);
        g.moveOthers();
        g.emit();
    }
}

// Corners and poles measured twice in one message.
void doubleFlags(GameWriter& g, int passes)
{
    for (int k = 0; k < passes; ++k) {
        g.flagTwice(g.rng.pick(kCornerAndPoleIds), 1 + g.rng.uniform(-0.04, 0.04), g.rng.chance(0.5));
        g.ballAtFeet(g.rng.uniform(-180, 180), 10 + g.rng.below(20));
        g.driveMe({g.rng.uniform(-300, 300), g.rng.uniform(-300, 300)}, 8);
        g.moveOthers();
        g.emit();
    }
}

void warnEnding(GameWriter& g, int passes)
{
    g.mode = "warn ending";
    openPlay(g, passes, 0.6);
}

void timeOver(GameWriter& g)
{
    g.mode = "time over";
    g.emit();
}

const std::vector<std::string> kOtherModes = {
    "before kick off", "kick off",  "free kick", "penalty kick",         "goal kick", "free ball", "goal",
    "corner kick",     "half time", "throw in",  "unknown referee call", ""};

struct GamePlan {
    const char* title;
    int robotId;
    bool blue;
    std::function<void(GameWriter&)> play;
};

std::vector<GamePlan> plans()
{
    return {
        {"kick-off and open play", 1, false,
         [](GameWriter& g) {
             kickOff(g, 8);
             openPlay(g, 70, 0.6);
             possession(g, 40, {0, g.halfL() - 200});
             alongRightTouchLine(g, 40);
             openPlay(g, 30, 0.4);
             warnEnding(g, 10);
         }},
        {"open play, blue", 6, true,
         [](GameWriter& g) {
             g.pretty = true;
             kickOff(g, 5);
             openPlay(g, 60, 0.7);
             possession(g, 50, {-300, g.halfL() - 300});
             lost(g, 4);
             openPlay(g, 25, 0.5);
             warnEnding(g, 8);
         }},
        {"goalkeeper facing shots", 0, false,
         [](GameWriter& g) {
             kickOff(g, 4);
             shotsAtGoal(g, 6);
             possession(g, 25, {0, -g.halfL() + 200});
         }},
        {"goalkeeper facing shots, blue", 5, true,
         [](GameWriter& g) {
             g.nulTerminated = true;
             kickOff(g, 4);
             shotsAtGoal(g, 5);
             twoOpponentsAtTheBall(g, 20, {0, -g.halfL() + 120});
         }},
        {"lost for long, and found again", 2, true,
         [](GameWriter& g) {
             kickOff(g, 3);
             openPlay(g, 10, 0.5);
             lost(g, 70);
             openPlay(g, 4, 0.5);
             lost(g, 2);
             g.emitText("<worldData><time>1</time></wrongEnd>");
             lost(g, 3);
             g.emitText("<worldData><weather>dry</weather></worldData>");
             lost(g, 130);
             possession(g, 20, {0, g.halfL() - 200});
             g.mode = "free kick";
             lost(g, 5);
             g.mode = "play on";
             openPlay(g, 6, 0.5);
         }},
        {"standing beyond the own goal line", 7, false,
         [](GameWriter& g) {
             for (Robot& mate : g.mates)
                 mate.found = mate.id % 5 < 3;
             kickOff(g, 2);
             linger(g, {g.rng.uniform(-300, 300), -g.halfL() - 10}, 0, 0);
             standStill(g, 112, true);
             openPlay(g, 15, 0.5);
         }},
        {"pinned against an opponent", 3, false,
         [](GameWriter& g) {
             for (Robot& mate : g.mates)
                 mate.found = mate.id % 5 == 1;
             kickOff(g, 2);
             pinnedAgainst(g, g.opps[3], 108);
             openPlay(g, 8, 0.5);
             pinnedAgainst(g, g.mates[1], 106);
         }},
        {"beyond the side and end lines", 8, true,
         [](GameWriter& g) {
             kickOff(g, 2);
             openPlay(g, 8, 0.4);
             linger(g, {g.halfW() + 30, 100}, 26, 3);
             // Other modes, a lost pass and unreadable datagrams do not call the
             // escape: its count goes on after them.
             g.mode = "free kick";
             g.emit();
             g.emit();
             g.mode = "play on";
             lost(g, 1, 0);
             g.emitText("<worldData><cycle>3</cycle></worldData>");
             linger(g, {g.halfW() + 30, 100}, 22, 3);
             openPlay(g, 6, 0.3);
             linger(g, {-g.halfW() - 10, -200}, 46, 2);
             // Well beyond, since wrong measurements earlier in the game have
             // left the agent's field length some mm off.
             linger(g, {150, g.halfL() + 90}, 46, 4);
             openPlay(g, 6, 0.3);
             linger(g, {-100, -g.halfL() - 90}, 44, 4);
         }},
        {"teammate stuck with the ball", 4, false,
         [](GameWriter& g) {
             kickOff(g, 2);
             openPlay(g, 10, 0.5);
             teammateStuckWithBall(g, 80);
             takeUpPosition(g, 80);
             openPlay(g, 20, 0.5);
         }},
        {"teammate stuck with the ball, blue", 7, true,
         [](GameWriter& g) {
             g.declaration = true;
             kickOff(g, 2);
             teammateStuckWithBall(g, 78);
             takeUpPosition(g, 40);
             possession(g, 15, {0, g.halfL()});
         }},
        {"around the own-right corner", 9, true,
         [](GameWriter& g) {
             kickOff(g, 2);
             aroundOwnRightCorner(g, 110);
             openPlay(g, 10, 0.5);
         }},
        {"around the own-right corner, yellow", 1, false,
         [](GameWriter& g) {
             g.nulTerminated = true;
             kickOff(g, 2);
             aroundOwnRightCorner(g, 75);
             possession(g, 30, {g.halfW() - 150, -g.halfL() + 150});
         }},
        {"every play mode", 2, false,
         [](GameWriter& g) {
             kickOff(g, 3);
             openPlay(g, 8, 0.5);
             modeParade(g, kOtherModes);
             possession(g, 15, {0, g.halfL()});
             modeParade(g, {"warn ending", "goal kick", "play on"});
         }},
        {"odd messages", 3, true,
         [](GameWriter& g) {
             g.otherNumberFormChance = 0.5;
             g.decorationChance = 0.3;
             kickOff(g, 2);
             possession(g, 10, {0, g.halfL()});
             unreadable(g);
             oddNumbers(g, 30);
             streamReadNumbers(g);
             oddSelf(g);
             missingFlags(g, 20);
             doubleFlags(g, 25);
             openPlay(g, 8, 0.5);
         }},
        {"penalties", 4, true,
         [](GameWriter& g) {
             g.opps[0].found = true;
             for (std::size_t k = 2; k < g.opps.size(); ++k)
                 g.opps[k].listed = false;
             penalties(g, 5);
         }},
        {"penalties, yellow", 9, false,
         [](GameWriter& g) {
             g.pretty = true;
             penalties(g, 4);
             twoOpponentsAtTheBall(g, 25, {0, g.halfL() - 300});
         }},
        {"goalkeeper against two forwards", 0, true,
         [](GameWriter& g) {
             kickOff(g, 2);
             twoOpponentsAtTheBall(g, 35, {0, -g.halfL() + 110});
             shotsAtGoal(g, 4);
         }},
        {"goalkeeper, lost and in every mode", 5, false,
         [](GameWriter& g) {
             kickOff(g, 2);
             shotsAtGoal(g, 3);
             lost(g, 12);
             modeParade(g, {"free kick", "goal kick", "kick off"});
             shotsAtGoal(g, 2);
         }},
        {"measured to the last digit", 6, false,
         [](GameWriter& g) {
             g.preciseDistances = true;
             kickOff(g, 2);
             possession(g, 45, {0, g.halfL() - 200});
             openPlay(g, 20, 0.5);
             possession(g, 30, {0, -g.halfL() + 200});
         }},
        {"alone on the field", 8, false,
         [](GameWriter& g) {
             for (Robot& mate : g.mates)
                 mate.found = false;
             for (Robot& opp : g.opps)
                 opp.listed = opp.id % 5 < 2;
             kickOff(g, 2);
             possession(g, 30, {0, g.halfL() - 200});
             openPlay(g, 25, 0.8);
             for (Robot& mate : g.mates)
                 mate.listed = false;
             for (Robot& opp : g.opps)
                 opp.found = false;
             possession(g, 25, {0, g.halfL() - 150});
         }},
        {"pinned again, blue", 8, true,
         [](GameWriter& g) {
             for (Robot& mate : g.mates)
                 mate.found = mate.id % 5 != 1;
             kickOff(g, 2);
             pinnedAgainst(g, g.opps[2], 104);
             linger(g, {g.rng.uniform(-300, 300), g.halfL() + 12}, 0, 0);
             standStill(g, 105, true);
         }},
        {"crowded midfield", 3, false,
         [](GameWriter& g) {
             g.everyoneSeen();
             kickOff(g, 2);
             openPlay(g, 50, 0.8);
             possession(g, 40, {g.halfW() / 2, g.halfL() / 2});
             takeUpPosition(g, 40);
             alongRightTouchLine(g, 30);
             possession(g, 30, {-g.halfW() / 2, -g.halfL() / 3});
         }},
        {"flags missing at the start", 4, false,
         [](GameWriter& g) {
             g.mode = "play on";
             for (int k = 0; k < 3; ++k) {
                 g.sceneTweaks.push_back([](SceneBuilder& s) { s.withoutFlag("top_left_corner"); });
                 g.ballAtFeet(20, 15);
                 g.emit();
             }
             for (int k = 0; k < 2; ++k) {
                 g.sceneTweaks.push_back([](SceneBuilder& s) {
                     s.withoutFlag("top_left_pole").withoutFlag("bottom_right_pole");
                 });
                 g.ballAtFeet(-30, 12);
                 g.emit();
             }
             possession(g, 30, {0, g.halfL() - 200});
             missingFlags(g, 15);
             openPlay(g, 20, 0.5);
         }},
        {"open play, blue goalkeeper's teammate", 9, true,
         [](GameWriter& g) {
             g.everyoneSeen();
             kickOff(g, 2);
             openPlay(g, 60, 0.6);
             takeUpPosition(g, 40);
             possession(g, 30, {0, g.halfL() - 250});
             lost(g, 65);
             openPlay(g, 15, 0.6);
         }},
    };
}

}  // namespace

std::vector<Game> generateGames(std::uint64_t seed)
{
    Random fields(seed);
    std::vector<Game> games;
    for (const GamePlan& plan : plans()) {
        Game game;
        game.title = plan.title;
        game.robotId = plan.robotId;
        game.blue = plan.blue;
        // A field of its own for every game, near the usual 1800 by 2200 mm.
        const Field field = {std::round(fields.uniform(1500, 2000)), std::round(fields.uniform(1900, 2600)),
                             std::round(fields.uniform(360, 480))};
        GameWriter writer(game, field, fields.next());
        plan.play(writer);
        timeOver(writer);
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace golden
