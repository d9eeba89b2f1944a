/*
 * Tests, with GoogleTest, how the elements of the world-state message are read from XML, written
 * back and printed. Each case parses text into a root item through rootOf and reads it into one
 * element or into a whole WorldDataApplication, then compares the stored fields. Parameterized
 * suites hold one row per case and name each test after the row's name. The message suite also
 * captures stdout around the read, so it can compare the error line that a failed read prints, and
 * then runs the row's own check on whatever the message stored. The last tests cover reading
 * twice, resetting by assignment, and the flag and robot look-ups with the exceptions they throw.
 */
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ClientException.h"
#include "SceneBuilder.h"
#include "WorldData.h"
#include "XMLSerializer.h"
#include "Xml_ServerMessage.h"

namespace {

// Every test builds its input here: the text goes into a stream, because the serializer's entry
// point parses a document from a stream and hands back its root item.
XMLItem rootOf(const std::string& text)
{
    std::istringstream in(text);
    return XMLSerializer::documentToRoot(in);
}

// A decimal from the message, as the reader holds it in a float field.
float floatRadians(float degrees) { return static_cast<float>(toRadians(degrees)); }

// Reads the XML into a default-constructed element. A false result from read is recorded as a
// non-fatal failure, so the element is still returned and the caller can go on checking its
// fields.
template <typename Element>
Element readElement(const std::string& xml)
{
    Element element;
    EXPECT_TRUE(element.read(rootOf(xml)));
    return element;
}

// Renders a value through its stream operator, so that a diagnostic text can be compared whole
// with one expected string.
template <typename Printable>
std::string printed(Printable& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// ---- The ball ------------------------------------------------------------

struct BallCase {
    // Becomes the suffix of the instantiated test name, so it must hold only letters, digits or
    // underscores.
    const char* name;
    // A whole ball element, root tag included; rows vary child order, attributes, repeats and
    // number forms.
    std::string xml;
    // The expected distance after the read; 777 means the row leaves the preloaded value
    // untouched.
    std::uint32_t dist;
    // The expected angle in radians as a float; 0.125 means the preloaded value survived.
    float angle;
};

class BallReading : public testing::TestWithParam<BallCase> {};

// The ball is preloaded with 777 and 0.125 instead of its defaults, so any row whose message lacks
// a child shows that the old value is kept rather than reset.
TEST_P(BallReading, ReadsDistanceAndAngleInRadians)
{
    // Fields a message lacks keep what they held.
    BallInfo ball;
    ball.mDist = 777;
    ball.mAngle = 0.125f;
    EXPECT_TRUE(ball.read(rootOf(GetParam().xml)));
    EXPECT_EQ(ball.mDist, GetParam().dist);
    EXPECT_EQ(ball.mAngle, GetParam().angle);
}

// Worked rows: NegativeDistanceModulo stores -1 into the unsigned distance, which wraps to 2^32 -
// 1 = 4294967295. LastRepeatCounts shows that a repeated child overwrites, so 2 wins over 1.
// DistanceReadAsInteger reads "2.5e2" as 2, not 250. The name lambda turns each row into a test
// named like Cases/BallReading.Both.
INSTANTIATE_TEST_SUITE_P(
    Cases, BallReading,
    testing::Values(
        BallCase{"Both", "<ball><dist>1200</dist><angle>45.5</angle></ball>", 1200, floatRadians(45.5f)},
        BallCase{"AnyOrderAttributesIgnored",
                 "<ball x=\"1\"><angle k=\"2\">-30</angle><dist>80</dist></ball>", 80, floatRadians(-30.0f)},
        BallCase{"OnlyAngle", "<ball><angle>90</angle></ball>", 777, floatRadians(90.0f)},
        BallCase{"NoChildren", "<ball><other>5</other></ball>", 777, 0.125f},
        BallCase{"NegativeDistanceModulo", "<ball><dist>-1</dist></ball>", 4294967295u, 0.125f},
        BallCase{"LastRepeatCounts", "<ball><dist>1</dist><dist>2</dist></ball>", 2, 0.125f},
        // The distance is an integer: the number ends at the '.'.
        BallCase{"DistanceReadAsInteger", "<ball><dist>2.5e2</dist></ball>", 2, 0.125f},
        // The angle is read as a float and then converted in double: a text
        // beyond a float reads as 0, and one within it is rounded to a float
        // first (see BallAngle.TheRoundedRowTellsAFloatReadingFromADoubleOne).
        BallCase{"AngleBeyondAFloatReadsAsZero", "<ball><angle>1e39</angle></ball>", 777, 0.0f},
        BallCase{"AngleRoundedToAFloatFirst", "<ball><angle>-88.175151</angle></ball>", 777,
                 floatRadians(-88.175151f)}),
    [](const testing::TestParamInfo<BallCase>& info) { return std::string(info.param.name); });

// The row AngleRoundedToAFloatFirst tells the two readings apart: the same
// text read as a double and converted gives another float.
TEST(BallAngle, TheRoundedRowTellsAFloatReadingFromADoubleOne)
{
    // Without this inequality the AngleRoundedToAFloatFirst row could pass under either reading.
    // The float rounding of -88.175151 taken before the conversion must give a different float
    // from converting the double text and rounding afterwards.
    EXPECT_NE(floatRadians(-88.175151f), static_cast<float>(toRadians(-88.175151)));
}

// ---- Teammates and opponents ---------------------------------------------

struct RobotCase {
    const char* name;
    // Only the inner children: the test wraps them once in teamMate tags and once in opponent
    // tags.
    std::string children;
    // The defaults are 0xFFFFFFFF for the id, "-" for the nickname and true for the status. Rows
    // that lack a child expect these values.
    std::uint32_t id;
    std::string nickname;
    bool status;
    std::uint32_t dist;
    // A double, unlike the ball's float angle, and compared exactly, so expected values must come
    // from the same toRadians computation.
    double angle;
    std::uint32_t orientation;
};

class RobotReading : public testing::TestWithParam<RobotCase> {};

// Every field is compared with exact equality, the double angle included; an expected angle
// written as a literal must match the read value to the last bit.
void expectRobot(const RobotElement& robot, const RobotCase& expected)
{
    EXPECT_EQ(robot.mId, expected.id);
    EXPECT_EQ(robot.mNickname, expected.nickname);
    EXPECT_EQ(robot.mStatus, expected.status);
    EXPECT_EQ(robot.mDist, expected.dist);
    EXPECT_EQ(robot.mAngle, expected.angle);
    EXPECT_EQ(robot.mOrientation, expected.orientation);
}

// The same children are read into both robot kinds, so one row shows that teammates and opponents
// decode identically.
TEST_P(RobotReading, TeammateAndOpponentReadAlike)
{
    const RobotCase& c = GetParam();
    expectRobot(readElement<TeamMate>("<teamMate>" + c.children + "</teamMate>"), c);
    expectRobot(readElement<Opponent>("<opponent>" + c.children + "</opponent>"), c);
}

// Worked rows: WholeDegreesOnly reads 45.9 as 45 whole degrees before converting to radians. In
// NegativesModulo, -2 wraps to 4294967294, -5 to 4294967291 and -90 to 4294967206 (2^32 minus each
// magnitude). Only the exact text "found" gives true: another word, other case, an empty element
// or a trailing blank all give false. An unknown child such as speed is skipped without failing
// the read.
INSTANTIATE_TEST_SUITE_P(
    Cases, RobotReading,
    testing::Values(
        RobotCase{"NoChildren", "", 0xFFFFFFFFu, "-", true, 0, 0, 0},
        RobotCase{"OnlyIdAndNickname", "<id>3</id><nickname>bob</nickname>", 3, "bob", true, 0, 0, 0},
        RobotCase{"Complete",
                  "<orientation>270</orientation><angle>-90</angle><dist>350</dist><status>found</status>"
                  "<nickname>ann</nickname><id>7</id>",
                  7, "ann", true, 350, -1.5707963267948966, 270},
        RobotCase{"WholeDegreesOnly", "<angle>45.9</angle>", 0xFFFFFFFFu, "-", true, 0, toRadians(45), 0},
        RobotCase{"NegativesModulo", "<id>-2</id><dist>-5</dist><orientation>-90</orientation>", 4294967294u,
                  "-", true, 4294967291u, 0, 4294967206u},
        RobotCase{"StatusOtherText", "<status>lost</status>", 0xFFFFFFFFu, "-", false, 0, 0, 0},
        RobotCase{"StatusOtherCase", "<status>Found</status>", 0xFFFFFFFFu, "-", false, 0, 0, 0},
        RobotCase{"StatusEmpty", "<status/>", 0xFFFFFFFFu, "-", false, 0, 0, 0},
        RobotCase{"StatusWithBlank", "<status>found </status>", 0xFFFFFFFFu, "-", false, 0, 0, 0},
        RobotCase{"UnknownChildSkipped", "<speed>9</speed><id>4</id>", 4, "-", true, 0, 0, 0},
        // Id, distance and orientation are integers: each number ends at the '.'.
        RobotCase{"IntegersOnly", "<id>2.5e2</id><dist>2.5e2</dist><orientation>2.5e2</orientation>", 2, "-",
                  true, 2, 0, 2}),
    [](const testing::TestParamInfo<RobotCase>& info) { return std::string(info.param.name); });

TEST(RobotAngle, MultipliedBeforeItIsDivided)
{
    // 19 x pi / 180 in double; dividing first, or multiplying by pi / 180, gives
    // a neighbouring double.
    TeamMate mate = readElement<TeamMate>("<teamMate><angle>19</angle></teamMate>");
    // The exact double of 19 x pi / 180 computed in that order. Any other order lands on a
    // neighbouring double and fails this exact comparison.
    EXPECT_EQ(mate.mAngle, 0.33161255787892258);
    // With no id child the id stays at 0xFFFFFFFF, which reads as -1 when cast to int.
    EXPECT_EQ(static_cast<int>(mate.mId), -1);
}

// ---- Flags ---------------------------------------------------------------

struct FlagCase {
    const char* name;
    // The inner children of one flag element; the test adds the flag tags.
    std::string children;
    // The expected id text, taken verbatim, blanks included.
    std::string id;
    // The expected distance after truncation, clamping and unsigned wrapping.
    std::uint32_t dist;
    float angle;
};

class FlagReading : public testing::TestWithParam<FlagCase> {};

// Reads one flag and checks its id, its truncated distance and its angle in radians.
TEST_P(FlagReading, ReadsIdTruncatedDistanceAndRadians)
{
    const FlagCase& c = GetParam();
    Flag flag = readElement<Flag>("<flag>" + c.children + "</flag>");
    EXPECT_EQ(flag.mId, c.id);
    EXPECT_EQ(flag.mDist, c.dist);
    EXPECT_EQ(flag.mAngle, c.angle);
}

// Worked rows: the distance is read as a number and truncated toward zero, so 250.9 gives 250, and
// -3.7 gives -3, which wraps to 4294967293. 1e10 and 2147483648 (2^31) clamp to 2147483647. -1e10
// clamps to -2147483648, which is stored unsigned as 2147483648. 2147483520 is 2^31 - 128 and must
// come through exactly. A row without a dist child expects 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagReading,
    testing::Values(
        // 45.5 degrees: a float computation would give another float.
        FlagCase{"Complete", "<id>top_center</id><dist>2500</dist><angle>45.5</angle>", "top_center", 2500,
                 floatRadians(45.5f)},
        FlagCase{"TruncatedTowardZero", "<dist>250.9</dist>", "", 250, 0},
        FlagCase{"NegativeTruncatedThenModulo", "<dist>-3.7</dist>", "", 4294967293u, 0},
        // Beyond a signed 32-bit integer the distance is clamped to its ends.
        FlagCase{"AboveIntRange", "<dist>1e10</dist>", "", 2147483647u, 0},
        FlagCase{"JustAboveIntRange", "<dist>2147483648</dist>", "", 2147483647u, 0},
        FlagCase{"BelowIntRange", "<dist>-1e10</dist>", "", 2147483648u, 0},
        FlagCase{"LargestFloatBelowLimit", "<dist>2147483520</dist>", "", 2147483520u, 0},
        FlagCase{"IdUnchanged", "<id> top_left_pole </id>", " top_left_pole ", 0, 0}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// ---- The score -----------------------------------------------------------

struct ScoreCase {
    const char* name;
    std::string xml;
    // An int; -1 is the value a fresh score holds and keeps when its child is absent.
    int yellow;
    int blue;
};

class ScoreReading : public testing::TestWithParam<ScoreCase> {};

// Each team's count comes only from the child of its own name, whatever order the children arrive
// in.
TEST_P(ScoreReading, EachTeamFromTheChildOfItsName)
{
    Score score = readElement<Score>(GetParam().xml);
    EXPECT_EQ(score.mYellow, GetParam().yellow);
    EXPECT_EQ(score.mBlue, GetParam().blue);
}

// Empty shows that a self-closing score reads successfully and leaves both counts at -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreReading,
    testing::Values(ScoreCase{"BlueFirst", "<score><blue>2</blue><yellow>1</yellow></score>", 1, 2},
                    ScoreCase{"OnlyBlue", "<score><blue>3</blue></score>", -1, 3},
                    ScoreCase{"Empty", "<score/>", -1, -1}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// ---- Writers and diagnostic texts ----------------------------------------

TEST(ElementWriting, LeavesInOrderWithTheirValueTypes)
{
    // The second argument of write is the indent level: at level 1, each leaf is preceded by one
    // tab and followed by a newline.
    std::ostringstream score;
    // A fresh score writes both counts as -1, yellow first.
    Score().write(&score, 1);
    EXPECT_EQ(score.str(), "\t<yellow>-1</yellow>\n\t<blue>-1</blue>\n");

    // Unsigned id and orientation, the status as 1, the angle in radians.
    TeamMate mate;
    mate.mId = 2;
    mate.mNickname = "bob";
    mate.mDist = 40;
    mate.mAngle = 0.5;
    mate.mOrientation = 4294967206u;
    std::ostringstream robot;
    // At level 0 the leaves are written with no tabs or newlines between them, in the order id,
    // nickname, status, dist, angle, orientation.
    mate.write(&robot, 0);
    EXPECT_EQ(robot.str(),
              "<id>2</id><nickname>bob</nickname><status>1</status><dist>40</dist><angle>0.5</angle>"
              "<orientation>4294967206</orientation>");

    // A fresh flag writes its empty id as a self-closing tag and its numbers as 0.
    Flag flag;
    std::ostringstream empty;
    flag.write(&empty, 0);
    EXPECT_EQ(empty.str(), "<id/><dist>0</dist><angle>0</angle>");

    // The id of a fresh robot and the ball's distance are written unsigned.
    std::ostringstream fresh;
    // The default id 0xFFFFFFFF is written as the unsigned 4294967295, not as -1.
    TeamMate().write(&fresh, 0);
    EXPECT_EQ(fresh.str(),
              "<id>4294967295</id><nickname>-</nickname><status>1</status><dist>0</dist><angle>0</angle>"
              "<orientation>0</orientation>");
    BallInfo ball;
    ball.mDist = 4294967295u;
    ball.mAngle = -0.25f;
    std::ostringstream ballText;
    // The ball's writer reports success.
    EXPECT_TRUE(ball.write(&ballText, 0));
    EXPECT_EQ(ballText.str(), "<dist>4294967295</dist><angle>-0.25</angle>");

    // The world-state message is only read: its writer writes nothing.
    std::ostringstream message;
    // It reports success while writing nothing at all.
    EXPECT_TRUE(WorldDataApplication().write(&message, 0));
    EXPECT_EQ(message.str(), "");
}

TEST(ElementNames, TagsOfEachElement)
{
    // These tags are the names the message reader matches children against; the world-state root
    // itself is worldData.
    EXPECT_EQ(BallInfo().getName(), "ball");
    EXPECT_EQ(TeamMate().getName(), "teamMate");
    EXPECT_EQ(Opponent().getName(), "opponent");
    EXPECT_EQ(Flag().getName(), "flag");
    EXPECT_EQ(Score().getName(), "score");
    EXPECT_EQ(WorldDataApplication().getName(), "worldData");
}

TEST(ElementText, DiagnosticLines)
{
    const std::string mark = "\xC2\xBA";  // º, U+00BA

    // A robot whose status is false prints only its id, its nickname and "was not found", with no
    // position. This one keeps the default nickname "-".
    TeamMate lost;
    lost.mId = 3;
    lost.mStatus = false;
    EXPECT_EQ(printed(lost), "teammate(3, -) was not found");

    TeamMate mate;
    mate.mId = 3;
    mate.mNickname = "bob";
    mate.mDist = 120;
    mate.mAngle = 0.25;
    mate.mOrientation = 90;
    // A seen teammate prints dist as stored, the angle as stored in radians, and the orientation
    // followed by the degree mark.
    EXPECT_EQ(printed(mate), "teammate(3, bob) at dist=120, angle=0.25 and 90" + mark + " of you");

    Opponent opponent;
    opponent.mId = 6;
    opponent.mNickname = "eve";
    // A fresh opponent is found by default, so it prints zero distance, angle and orientation;
    // clearing the status switches it to the not-found line.
    EXPECT_EQ(printed(opponent), "opponent(6, eve) at dist=0, angle=0 and 0" + mark + " of you");
    opponent.mStatus = false;
    EXPECT_EQ(printed(opponent), "opponent(6, eve) was not found");

    BallInfo ball;
    ball.mDist = 1200;
    ball.mAngle = -0.5f;
    // The ball prints its stored radians without converting them back to degrees.
    EXPECT_EQ(printed(ball), "Ball dist=1200, angle=-0.5");

    Flag flag;
    flag.mId = "top_center";
    flag.mDist = 2500;
    flag.mAngle = 1.25f;
    // A flag prints its id, its distance and its stored angle, with the mark after the angle.
    EXPECT_EQ(printed(flag), "Flag named top_center dist=2500 and 1.25" + mark + " from you");

    Score score;
    score.mYellow = 1;
    score.mBlue = 2;
    // The score prints blue first, and the expected text keeps its uneven spacing and punctuation
    // exactly.
    EXPECT_EQ(printed(score), "Score(blue= 2, yellow 1)");
}

// ---- The world-state message ---------------------------------------------

struct MessageCase {
    const char* name;
    // The children are wrapped in worldData tags by the test.
    std::string children;  // of the root "worldData"
    // The expected return value of read; a false here also makes the test expect the error line on
    // stdout.
    bool result;
    // Runs after every read, failed or not, so a row can show what was stored before a read
    // stopped.
    std::function<void(const WorldDataApplication&)> check;
};

// The exact line, newline included, that a failed message read prints to stdout; a successful read
// must print nothing.
const char* const kReadError = "Some error occurred while trying to read message received by server.\n";

class MessageReading : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageReading, DecodesTheRootsChildren)
{
    const MessageCase& c = GetParam();
    WorldDataApplication message;
    // Only the read's output is captured, so nothing printed elsewhere in the test enters the
    // comparison.
    testing::internal::CaptureStdout();
    const bool result = message.read(rootOf("<worldData>" + c.children + "</worldData>"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(out, c.result ? "" : kReadError);
    // The row's check runs even when the result differs, so one failure still reports the stored
    // fields.
    c.check(message);
}

// What this robot looks like when the message never built it: uid -1, an empty nickname, not
// found.
void expectDefaultMe(const WorldDataApplication& m)
{
    EXPECT_EQ(m.Me().uid(), -1);
    EXPECT_EQ(m.Me().nickname(), "");
    EXPECT_FALSE(m.Me().found());
}

// Robot 4 with a status text that is not exactly "found": it reads, and the
// robot is not found.
MessageCase notFoundBy(const char* name, const std::string& status)
{
    // The read succeeds, so a status text that is not "found" is stored as false rather than
    // treated as an error, and the robot still takes uid 4.
    return MessageCase{name, "<agent_id>4</agent_id><status>" + status + "</status>", true,
                       [](const WorldDataApplication& m) {
                           EXPECT_FALSE(m.isAgentFound());
                           EXPECT_FALSE(m.Me().found());
                           EXPECT_EQ(m.Me().uid(), 4);
                       }};
}

// Robot time 4, then a leaf that no listed name is, however its tag begins:
// the read ends at it.
MessageCase unknownLeaf(const char* name, const std::string& leaf)
{
    // time is stored before the unknown leaf, so it is 4. playMode comes after the leaf and is
    // never reached, which leaves it empty. Because the read stops early, this robot is left in
    // its default state.
    return MessageCase{name, "<time>4</time>" + leaf + "<playMode>play on</playMode>", false,
                       [](const WorldDataApplication& m) {
                           EXPECT_EQ(m.mTime, 4);
                           EXPECT_FALSE(m.mStatus);
                           EXPECT_EQ(m.mPlayMode, "");
                           expectDefaultMe(m);
                       }};
}

// Teammates and opponents are interleaved. The second teammate is listed as lost and the last
// opponent carries only its id, so the list shows order, side and status together.
const std::string kRobots =
    "<teamMate><id>1</id><nickname>ann</nickname><status>found</status><dist>300</dist>"
    "<angle>-90</angle><orientation>45</orientation></teamMate>"
    "<opponent><id>6</id><nickname>eve</nickname><status>found</status><dist>900</dist>"
    "<angle>30</angle></opponent>"
    "<teamMate><id>2</id><nickname>cid</nickname><status>lost</status><dist>5</dist></teamMate>"
    "<opponent><id>7</id></opponent>";

// Three teammates, then three opponents: on each side the first is seen at a
// distance and an angle, the second lacks the distance, the third the angle.
const std::string kRobotsLackingDistanceOrAngle =
    "<teamMate><id>1</id><status>found</status><dist>300</dist><angle>-90</angle></teamMate>"
    "<teamMate><id>2</id><status>found</status><angle>30</angle></teamMate>"
    "<teamMate><id>3</id><status>found</status><dist>500</dist></teamMate>"
    "<opponent><id>6</id><status>found</status><dist>900</dist><angle>60</angle></opponent>"
    "<opponent><id>7</id><status>found</status><angle>-45</angle></opponent>"
    "<opponent><id>8</id><status>found</status><dist>200</dist></opponent>";

// The robot is found and seen at that distance (mm) and angle (radians).
void expectSeenAt(const Agent& robot, double length, double angle)
{
    // ASSERT_TRUE ends only this helper, so the position checks are skipped for a robot that is
    // not found while the calling test goes on. The uid is streamed so that a failure names the
    // robot.
    ASSERT_TRUE(robot.found()) << "uid " << robot.uid();
    EXPECT_EQ(robot.position().position.length, length) << "uid " << robot.uid();
    EXPECT_EQ(robot.position().position.angle, angle) << "uid " << robot.uid();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageReading,
    testing::Values(
        MessageCase{"NoChildren", "", true,
                    [](const WorldDataApplication& m) {
                        // A message with no children reads successfully and leaves every part at
                        // its default, the score at -1 and the last command's kind at 0.
                        EXPECT_EQ(m.mTime, 0);
                        EXPECT_EQ(m.mPlayMode, "");
                        EXPECT_TRUE(m.mFlags.empty());
                        EXPECT_TRUE(m.All().empty());
                        EXPECT_EQ(m.mScore.mYellow, -1);
                        EXPECT_EQ(m.mLastCommand.mCommandEnum, 0);
                        expectDefaultMe(m);
                    }},
        MessageCase{"Leaves",
                    "<time>12.75</time><agent_id>3</agent_id><status>found</status><max_agent>10</max_agent>"
                    "<playMode>play on</playMode><nickname>bob</nickname>",
                    true,
                    [](const WorldDataApplication& m) {
                        // time is a double, so 12.75 is kept whole.
                        EXPECT_EQ(m.mTime, 12.75);
                        EXPECT_EQ(m.mAgentID, 3u);
                        EXPECT_TRUE(m.isAgentFound());
                        EXPECT_EQ(m.mMaxAgents, 10);
                        EXPECT_EQ(m.mPlayMode, "play on");
                        EXPECT_EQ(m.mNickname, "bob");
                        // This robot is found at the zero position.
                        const Agent me = m.Me();
                        EXPECT_EQ(me.uid(), 3);
                        EXPECT_EQ(me.nickname(), "bob");
                        EXPECT_EQ(me.side(), side_TEAMMATE);
                        ASSERT_TRUE(me.found());
                        EXPECT_EQ(me.position().position.length, 0);
                        EXPECT_EQ(me.position().position.angle, 0);
                        EXPECT_EQ(me.position().orientation, 0);
                    }},
        MessageCase{"LeavesAfterRobots",
                    "<teamMate><id>1</id></teamMate><nickname>bob</nickname><status>found</status>"
                    "<agent_id>4</agent_id>",
                    true,
                    [](const WorldDataApplication& m) {
                        // The leaves still define this robot when they come after the robot
                        // elements, so their position among the children does not matter.
                        EXPECT_EQ(m.Me().uid(), 4);
                        EXPECT_EQ(m.Me().nickname(), "bob");
                        EXPECT_TRUE(m.Me().found());
                        EXPECT_EQ(m.All().size(), 1u);
                    }},
        // Time is a double; the id and the robot count are integers.
        MessageCase{"NumbersReadAsTheirTypes",
                    "<time>0.1</time><agent_id>2.5e2</agent_id><max_agent>2.5e2</max_agent>"
                    "<score><yellow>2.5e2</yellow><blue>1e1</blue></score>",
                    true,
                    [](const WorldDataApplication& m) {
                        // Worked numbers: "2.5e2" becomes 2 for both agent_id and max_agent, and
                        // inside the score "2.5e2" gives 2 and "1e1" gives 1. Time alone keeps
                        // 0.1.
                        EXPECT_EQ(m.mTime, 0.1);
                        EXPECT_EQ(m.mAgentID, 2u);
                        EXPECT_EQ(m.mMaxAgents, 2);
                        EXPECT_EQ(m.mScore.mYellow, 2);
                        EXPECT_EQ(m.mScore.mBlue, 1);
                    }},
        notFoundBy("StatusCaseMatters", "Found"), notFoundBy("StatusTrailingBlank", "found "),
        notFoundBy("StatusLonger", "founds"),
        MessageCase{"WithoutAgentId", "<status>found</status>", true,
                    [](const WorldDataApplication& m) {
                        // A found status without agent_id gives a robot that is found but keeps
                        // uid -1.
                        EXPECT_EQ(m.Me().uid(), -1);
                        EXPECT_TRUE(m.Me().found());
                    }},
        MessageCase{"NegativeAgentIdRoundTrips", "<agent_id>-5</agent_id>", true,
                    [](const WorldDataApplication& m) {
                        // -5 is stored unsigned as 2^32 - 5 = 4294967291, and this robot's uid
                        // reads it back as -5.
                        EXPECT_EQ(m.mAgentID, 4294967291u);
                        EXPECT_EQ(m.Me().uid(), -5);
                    }},
        MessageCase{"Robots", kRobots, true,
                    [](const WorldDataApplication& m) {
                        // All keeps the message order, mixing both sides; Teammates and Opponents
                        // below keep that order within each side.
                        const AgentList all = m.All();
                        ASSERT_EQ(all.size(), 4u);
                        EXPECT_EQ(all[0].uid(), 1);
                        EXPECT_EQ(all[1].uid(), 6);
                        EXPECT_EQ(all[2].uid(), 2);
                        EXPECT_EQ(all[3].uid(), 7);

                        const Agent ann = all[0];
                        EXPECT_EQ(ann.side(), side_TEAMMATE);
                        EXPECT_EQ(ann.nickname(), "ann");
                        ASSERT_TRUE(ann.found());
                        EXPECT_EQ(ann.position().position.length, 300.0);
                        // The teammate angle equals toRadians(-90) exactly, because both come from
                        // the same double computation.
                        EXPECT_EQ(ann.position().position.angle, toRadians(-90));
                        EXPECT_EQ(ann.position().orientation, 45);

                        EXPECT_EQ(all[1].side(), side_OPPONENT);
                        EXPECT_EQ(all[1].position().position.angle, toRadians(30));
                        // Listed as not found: still in the list, without a position.
                        EXPECT_FALSE(all[2].found());
                        EXPECT_EQ(all[2].nickname(), "cid");
                        // No status child: found, by the element's default.
                        EXPECT_TRUE(all[3].found());
                        EXPECT_EQ(all[3].nickname(), "-");

                        const AgentList mates = m.Teammates();
                        ASSERT_EQ(mates.size(), 2u);
                        EXPECT_EQ(mates[0].uid(), 1);
                        EXPECT_EQ(mates[1].uid(), 2);
                        const AgentList opponents = m.Opponents();
                        ASSERT_EQ(opponents.size(), 2u);
                        EXPECT_EQ(opponents[0].uid(), 6);
                        EXPECT_EQ(opponents[1].uid(), 7);
                        // isAgentFound with a uid looks up that robot: 2 is listed but lost, while
                        // 6 is found.
                        EXPECT_FALSE(m.isAgentFound(2));
                        EXPECT_TRUE(m.isAgentFound(6));
                    }},
        // Each robot starts from the element's defaults: a distance or an
        // angle it lacks is 0, not that of the robot of its side before it.
        MessageCase{"RobotsLackingDistanceOrAngleKeepZero", kRobotsLackingDistanceOrAngle, true,
                    [](const WorldDataApplication& m) {
                        // Indices 1 and 2 are the second and third teammates, 4 and 5 the second
                        // and third opponents. Each one lacks a distance or an angle and gets 0
                        // for it, not the value of the robot before it.
                        const AgentList all = m.All();
                        ASSERT_EQ(all.size(), 6u);
                        expectSeenAt(all[1], 0, toRadians(30));
                        expectSeenAt(all[2], 500, 0);
                        expectSeenAt(all[4], 0, toRadians(-45));
                        expectSeenAt(all[5], 200, 0);
                    }},
        MessageCase{"BallScoreAndEcho",
                    "<ball><dist>800</dist><angle>-12.5</angle></ball>"
                    "<score><yellow>2</yellow><blue>1</blue></score>"
                    "<kick><angle>45</angle><force>60</force></kick>",
                    true,
                    [](const WorldDataApplication& m) {
                        EXPECT_EQ(m.mBall.mDist, 800u);
                        // The ball angle is a float, so the expected value is rounded through
                        // floatRadians.
                        EXPECT_EQ(m.mBall.mAngle, floatRadians(-12.5f));
                        EXPECT_EQ(m.mScore.mYellow, 2);
                        EXPECT_EQ(m.mScore.mBlue, 1);
                        // Echoed values as sent; the body is neither named nor given a kind.
                        EXPECT_EQ(m.mLastCommand.mdAngle, 45.0f);
                        EXPECT_EQ(m.mLastCommand.mStrength, 60.0f);
                        EXPECT_EQ(m.mLastCommand.getName(), "");
                        EXPECT_EQ(m.mLastCommand.mCommandEnum, 0);
                    }},
        MessageCase{"EchoedGoto", "<goto><dist>10</dist><angle>-4</angle></goto>", true,
                    [](const WorldDataApplication& m) {
                        // The goto distance is unsigned and its angle an int, both taken as sent.
                        EXPECT_EQ(m.mLastCommand.mDist, 10u);
                        EXPECT_EQ(m.mLastCommand.miAngle, -4);
                    }},
        // Only the singular name is the echoed wheel command.
        MessageCase{"WheelVelocitiesSkipped",
                    "<wheel_velocities><right>1</right><left>2</left></wheel_velocities>"
                    "<wheel_velocity><right>3</right><left>4</left></wheel_velocity>",
                    true,
                    [](const WorldDataApplication& m) {
                        // The plural element is skipped as unknown; only the singular one sets the
                        // velocities.
                        EXPECT_EQ(m.mLastCommand.mRightVelocity, 3.0f);
                        EXPECT_EQ(m.mLastCommand.mLeftVelocity, 4.0f);
                    }},
        MessageCase{"OnlyWheelVelocities",
                    "<wheel_velocities><right>1</right><left>2</left></wheel_velocities>", true,
                    [](const WorldDataApplication& m) {
                        // The plural element alone leaves both velocities at 0 and does not fail
                        // the read.
                        EXPECT_EQ(m.mLastCommand.mRightVelocity, 0.0f);
                        EXPECT_EQ(m.mLastCommand.mLeftVelocity, 0.0f);
                    }},
        MessageCase{"BallWithoutChildren", "<time>3</time><ball/>", false,
                    [](const WorldDataApplication& m) {
                        // A childless ball fails the read after time was stored, and this robot is
                        // left unbuilt.
                        EXPECT_EQ(m.mTime, 3);
                        expectDefaultMe(m);
                    }},
        MessageCase{"FlagAsLeaf", "<flag>top_center</flag><time>3</time>", false,
                    [](const WorldDataApplication& m) {
                        // The flag written as a leaf fails the read before time is reached, so
                        // time stays 0 and no flag is added.
                        EXPECT_TRUE(m.mFlags.empty());
                        EXPECT_EQ(m.mTime, 0);
                    }},
        MessageCase{"ScoreAsLeaf", "<score>1</score>", false,
                    [](const WorldDataApplication& m) { EXPECT_EQ(m.mScore.mYellow, -1); }},
        MessageCase{"NestedLeafNamesSkipped",
                    "<time><x>1</x></time><nickname><x>bob</x></nickname><status>found</status>", true,
                    [](const WorldDataApplication& m) {
                        // A listed leaf name that carries nested children is skipped without
                        // storing it or failing the read, and the status after it is still read.
                        EXPECT_EQ(m.mTime, 0);
                        EXPECT_EQ(m.mNickname, "");
                        EXPECT_TRUE(m.Me().found());
                    }},
        // A tag that only begins with a listed name, or that a listed name
        // only begins with, is another element.
        MessageCase{"NestedNamesThatOnlyBeginAlikeSkipped",
                    "<flags><id>top_center</id></flags><balls><dist>5</dist></balls>"
                    "<teamMates><id>1</id></teamMates><opponents><id>6</id></opponents>"
                    "<fla><id>top_center</id></fla><bal><dist>5</dist></bal><time>2</time>",
                    true,
                    [](const WorldDataApplication& m) {
                        // None of the elements named with a prefix or a truncated name is taken as
                        // a flag, a ball or a robot, and the read goes on to time.
                        EXPECT_TRUE(m.mFlags.empty());
                        EXPECT_EQ(m.mBall.mDist, 0u);
                        EXPECT_TRUE(m.All().empty());
                        EXPECT_EQ(m.mTime, 2);
                    }},
        unknownLeaf("LeafLongerThanTime", "<times>5</times>"),
        unknownLeaf("LeafLongerThanStatus", "<statuses>found</statuses>"),
        unknownLeaf("LeafShorterThanTime", "<tim>5</tim>"),
        MessageCase{"UnlistedNestedSkipped", "<weather><wind>3</wind></weather><time>2</time>", true,
                    [](const WorldDataApplication& m) { EXPECT_EQ(m.mTime, 2); }},
        MessageCase{"LastTimeCounts", "<time>1.5</time><time>2.5</time>", true,
                    [](const WorldDataApplication& m) { EXPECT_EQ(m.mTime, 2.5); }},
        MessageCase{"SecondBallOverwritesWhatItCarries",
                    "<ball><dist>100</dist><angle>10</angle></ball><ball><dist>200</dist></ball>", true,
                    [](const WorldDataApplication& m) {
                        EXPECT_EQ(m.mBall.mDist, 200u);
                        EXPECT_EQ(m.mBall.mAngle, floatRadians(10.0f));
                    }},
        MessageCase{"FlagsInOrderFirstOfAnIdFound",
                    "<flag><id>top_center</id><dist>1000</dist></flag><flag><id>middle_center</id></flag>"
                    "<flag><id>top_center</id><dist>2000</dist></flag>",
                    true,
                    [](const WorldDataApplication& m) {
                        // All three flags are kept, duplicate id included, in message order;
                        // getFlag returns the first one with that id, whose distance is 1000.
                        ASSERT_EQ(m.mFlags.size(), 3u);
                        EXPECT_EQ(m.mFlags[1].mId, "middle_center");
                        EXPECT_EQ(m.mFlags[2].mDist, 2000u);
                        EXPECT_EQ(m.getFlag("top_center").mDist, 1000u);
                    }},
        // An id that only begins with the one asked for is another flag.
        MessageCase{"FlagFoundByItsWholeId",
                    "<flag><id>top_left_corner_2</id><dist>1000</dist></flag>"
                    "<flag><id>top_left_corner</id><dist>2000</dist></flag>",
                    true,
                    [](const WorldDataApplication& m) {
                        // The lookup compares whole ids, so it skips the first flag and returns
                        // the one at 2000.
                        ASSERT_EQ(m.mFlags.size(), 2u);
                        EXPECT_EQ(m.getFlag("top_left_corner").mDist, 2000u);
                    }},
        // The first two leaves are stored; this robot is not built.
        MessageCase{"UnlistedLeafEndsTheRead",
                    "<time>4</time><status>found</status><speed>3</speed><playMode>play on</playMode>", false,
                    [](const WorldDataApplication& m) {
                        // time and status are stored before the unknown speed leaf stops the read;
                        // playMode and this robot are never set.
                        EXPECT_EQ(m.mTime, 4);
                        EXPECT_TRUE(m.mStatus);
                        EXPECT_EQ(m.mPlayMode, "");
                        expectDefaultMe(m);
                    }}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// A second read into the same message appends its flags and robots to those already held, doubling
// each list.
TEST(MessageReset, ReadingAgainWithoutResetAccumulates)
{
    WorldDataApplication message;
    const std::string text = "<worldData><flag><id>a</id></flag><teamMate><id>1</id></teamMate></worldData>";
    EXPECT_TRUE(message.read(rootOf(text)));
    EXPECT_TRUE(message.read(rootOf(text)));
    EXPECT_EQ(message.mFlags.size(), 2u);
    EXPECT_EQ(message.All().size(), 2u);

    // The world model resets by assigning a fresh message.
    message = WorldDataApplication();
    EXPECT_TRUE(message.mFlags.empty());
    EXPECT_TRUE(message.All().empty());
}

// A robot that lacks its distance and angle takes nothing from the same
// robot in the message that the world model read before.
TEST(MessageReset, ARobotTakesNothingFromTheMessageBefore)
{
    // The world model starts empty and is loaded twice through loadScene, which must succeed both
    // times.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(
        loadScene(world,
                  "<worldData>"
                  "<teamMate><id>2</id><status>found</status><dist>300</dist><angle>-90</angle></teamMate>"
                  "<opponent><id>7</id><status>found</status><dist>900</dist><angle>60</angle></opponent>"
                  "</worldData>"));
    // After the first load the teammate is at 300 and the opponent at the toRadians(60) angle.
    EXPECT_EQ(world.ax_teammate(2).length, 300);
    EXPECT_EQ(world.ax_opponent(7).angle, toRadians(60));

    ASSERT_TRUE(loadScene(world,
                          "<worldData><teamMate><id>2</id><status>found</status></teamMate>"
                          "<opponent><id>7</id><status>found</status></opponent></worldData>"));
    // The second load gives no distance or angle, and both robots come back at 0, so nothing is
    // carried over from the first message.
    const vector_t mate = world.ax_teammate(2);
    EXPECT_EQ(mate.length, 0);
    EXPECT_EQ(mate.angle, 0);
    const vector_t opponent = world.ax_opponent(7);
    EXPECT_EQ(opponent.length, 0);
    EXPECT_EQ(opponent.angle, 0);
}

TEST(MessageLookUps, FlagsAndRobots)
{
    WorldDataApplication message;
    ASSERT_TRUE(
        message.read(rootOf("<worldData><flag><id>top_center</id><dist>2500</dist><angle>30.5</angle></flag>"
                            "<teamMate><id>1</id></teamMate></worldData>")));

    // getVector turns a flag's distance and float angle into a vector. The angle is widened to
    // double, so the expected value is the float result widened the same way.
    const vector_t toFlag = message.getVector(message.getFlag("top_center"));
    EXPECT_EQ(toFlag.length, 2500.0);
    EXPECT_EQ(toFlag.angle, static_cast<double>(floatRadians(30.5f)));

    Flag given;
    given.mDist = 2500;
    given.mAngle = -0.5f;
    // Any flag value works here, not only one held by the message: the vector copies the given
    // distance and the angle -0.5 as a double.
    const vector_t v = message.getVector(given);
    EXPECT_EQ(v.length, 2500.0);
    EXPECT_EQ(v.angle, -0.5);

    // A missing id throws ClientException. "top_centre" differs from the stored id only in
    // spelling, and still finds nothing.
    try {
        message.getFlag("top_centre");
        FAIL() << "no flag of that id";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "Logic error in flag request");
    }

    // getAgent finds robot 1 by uid, and an unknown uid throws with that uid in the message.
    EXPECT_EQ(message.getAgent(1).uid(), 1);
    try {
        message.getAgent(9);
        FAIL() << "no robot of that uid";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "Requested uid 9 was not found");
    }
}

}  // namespace
