/*
 * Checks how Command and its CommandType body are written to and read from XML through
 * XMLSerializer. The writing tests set a command through one or more setters and compare the exact
 * tab-indented text. The reading tests first load a body with distinct values, so every field a
 * read changes or leaves alone shows. The cases establish that only the kind set last is written,
 * and that a read picks its fields from the names of the first two children rather than from the
 * element's own name.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BasicUtils.h"
#include "XMLSerializer.h"
#include "Xml_CommandInterface.h"

namespace {

// Depth 0 puts the command element at the margin. As the expected strings show, the body then sits
// at one tab and its fields at two.
std::string written(Command& command)
{
    std::ostringstream doc;
    XMLSerializer::writeNestedNode(&doc, &command, 0);
    return doc.str();
}

// Parses the whole text and returns its root element, which is what both read methods take.
XMLItem rootOf(const std::string& text)
{
    std::istringstream in(text);
    return XMLSerializer::documentToRoot(in);
}

// ---- What the agent sends ------------------------------------------------

struct WrittenCase {
    const char* name;
    // Applies zero or more setters to a fresh Command; the order of the calls is part of each
    // case.
    std::function<void(Command&)> set;
    std::string expected;
};

class CommandWriting : public testing::TestWithParam<WrittenCase> {};

TEST_P(CommandWriting, WritesTheMessageOfTheKindLastSet)
{
    Command command;
    GetParam().set(command);
    EXPECT_EQ(written(command), GetParam().expected);
}

// The writer takes the body's tag where the body holds it, so what it holds
// must be what getName gives, whichever kind was set last.
TEST_P(CommandWriting, TheBodyHoldsTheNameItGives)
{
    Command command;
    GetParam().set(command);
    const CommandType& body = command.mCommandType;
    // ASSERT rather than EXPECT, so that a null pointer ends the test before it is dereferenced.
    const std::string* held = body.heldName();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, body.getName());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandWriting,
    testing::Values(
        // No setter yet: the body has no name, so only the command element shows.
        WrittenCase{"Empty", [](Command&) {}, "<command>\n</command>"},
        // setVelocity takes the left wheel first; the wire has the right wheel first.
        WrittenCase{"WheelVelocities", [](Command& c) { c.setVelocity(100, -50); },
                    "<command>\n\t<wheel_velocities>\n\t\t<right>-50</right>\n\t\t<left>100</left>\n"
                    "\t</wheel_velocities>\n</command>"},
        WrittenCase{"KickInDegrees", [](Command& c) { c.setKick(-0.5, 80); },
                    "<command>\n\t<kick>\n\t\t<angle>-28.6479</angle>\n\t\t<force>80</force>\n"
                    "\t</kick>\n</command>"},
        WrittenCase{"Steering", [](Command& c) { c.setSteeringCommand(1500, -30); },
                    "<command>\n\t<goto>\n\t\t<dist>1500</dist>\n\t\t<angle>-30</angle>\n"
                    "\t</goto>\n</command>"},
        // Only the current kind is written, whatever the others hold.
        WrittenCase{"VelocityAfterKick",
                    [](Command& c) {
                        // The kick fields set here stay in the body, yet the expected text holds
                        // only the wheel velocities.
                        c.setKick(0.5, 80);
                        c.setVelocity(20.5, 30.25);
                    },
                    "<command>\n\t<wheel_velocities>\n\t\t<right>30.25</right>\n\t\t<left>20.5</left>\n"
                    "\t</wheel_velocities>\n</command>"},
        WrittenCase{"KickAfterVelocity",
                    [](Command& c) {
                        c.setVelocity(20, 30);
                        c.setKick(0, 55.5);
                    },
                    "<command>\n\t<kick>\n\t\t<angle>0</angle>\n\t\t<force>55.5</force>\n"
                    "\t</kick>\n</command>"}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

// With no kind set, the name is empty and the kind is 0, so write emits nothing and returns false.
TEST(CommandBody, WithoutKindWritesNothingAndReportsFalse)
{
    CommandType body;
    std::ostringstream doc;
    EXPECT_FALSE(body.write(&doc, 1));
    EXPECT_EQ(doc.str(), "");
    EXPECT_EQ(body.getName(), "");
    EXPECT_EQ(body.mCommandEnum, 0);
}

// The body's false does not stop the message: the command still reports it written.
TEST(CommandBody, CommandWithoutKindStillReportsWritten)
{
    Command command;
    std::ostringstream inner;
    // Writing the bare command returns true even though its body's write returns false.
    EXPECT_TRUE(command.write(&inner, 1));
    std::ostringstream whole;
    EXPECT_TRUE(XMLSerializer::writeNestedNode(&whole, &command, 0));
}

TEST(CommandSetters, KickStoresDegreesAsAFloat)
{
    Command command;
    command.setKick(-0.5, 80);
    // -0.5 x 180 / pi computed in double, then narrowed: -28.6478901 (a float
    // computation would give -28.6478882).
    EXPECT_EQ(command.mCommandType.mdAngle, -0x1.ca5dc2p+4f);
    EXPECT_EQ(command.mCommandType.mStrength, 80.0f);
    EXPECT_EQ(command.mCommandType.mCommandEnum, KICK);
    // The command's own element name stays "command"; the kind's name belongs to the body.
    EXPECT_EQ(command.getName(), "command");
    EXPECT_EQ(command.mCommandType.getName(), "kick");
}

TEST(CommandSetters, EachSetterKeepsTheOtherKindsFields)
{
    Command command;
    command.setKick(0.5, 80);
    // 4000000000 is beyond the range of int but fits the unsigned distance field, so the test also
    // checks that the setter keeps it whole.
    command.setSteeringCommand(4000000000u, -7);
    command.setVelocity(100, -50);

    // Each setter rewrites the name, the kind and its own fields only, so the kick and steering
    // values survive the last setVelocity.
    const CommandType& body = command.mCommandType;
    EXPECT_EQ(body.mCommandName, "wheel_velocities");
    EXPECT_EQ(body.mCommandEnum, WHEEL_VELOCITY);
    EXPECT_EQ(body.mLeftVelocity, 100.0f);
    EXPECT_EQ(body.mRightVelocity, -50.0f);
    // The expectation goes through toDegrees and a float cast, the same path the kick setter
    // takes.
    EXPECT_EQ(body.mdAngle, static_cast<float>(toDegrees(0.5)));
    EXPECT_EQ(body.mStrength, 80.0f);
    EXPECT_EQ(body.mDist, 4000000000u);
    EXPECT_EQ(body.miAngle, -7);
}

TEST(CommandSetters, CopiesAreIndependent)
{
    Command pending;
    pending.setVelocity(1, 2);
    Command copy = pending;
    // Changing the copy's kind leaves the original's alone. The copy keeps its right wheel of 2
    // from before the copy was made.
    copy.setKick(0, 3);
    EXPECT_EQ(pending.mCommandType.mCommandEnum, WHEEL_VELOCITY);
    EXPECT_EQ(copy.mCommandType.mCommandEnum, KICK);
    EXPECT_EQ(copy.mCommandType.mRightVelocity, 2.0f);
}

// ---- The echoed body -----------------------------------------------------

// The values a body holds before a read, so that every untouched field shows.
struct BodyValues {
    // Each field starts from a different non-zero value, so a default-constructed BodyValues means
    // "the read changed nothing", and any single field written by mistake shows.
    float strength = 1.5f;
    float right = 2.5f;
    float left = 3.5f;
    std::uint32_t dist = 4;
    int iAngle = 5;
    float dAngle = 6.5f;
};

struct EchoCase {
    const char* name;
    std::string xml;
    bool result;
    BodyValues after;
};

// Starts from the preset values and applies change, so each case lists only the fields its read
// should set.
BodyValues with(std::function<void(BodyValues&)> change)
{
    BodyValues values;
    change(values);
    return values;
}

class EchoedBody : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoedBody, ReadsByThePairOfTheFirstTwoChildren)
{
    const BodyValues before;
    CommandType body;
    // The name and kind are preset too, to prove that read leaves both as they were.
    body.mCommandName = "before";
    body.mCommandEnum = STEERING;
    body.mStrength = before.strength;
    body.mRightVelocity = before.right;
    body.mLeftVelocity = before.left;
    body.mDist = before.dist;
    body.miAngle = before.iAngle;
    body.mdAngle = before.dAngle;

    EXPECT_EQ(body.read(rootOf(GetParam().xml)), GetParam().result);

    const BodyValues& after = GetParam().after;
    EXPECT_EQ(body.mStrength, after.strength);
    EXPECT_EQ(body.mRightVelocity, after.right);
    EXPECT_EQ(body.mLeftVelocity, after.left);
    EXPECT_EQ(body.mDist, after.dist);
    EXPECT_EQ(body.miAngle, after.iAngle);
    EXPECT_EQ(body.mdAngle, after.dAngle);
    // A read never names the body or changes its kind.
    EXPECT_EQ(body.mCommandName, "before");
    EXPECT_EQ(body.mCommandEnum, STEERING);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EchoedBody,
    testing::Values(
        // The echoed kick angle stays in degrees.
        EchoCase{"Kick", "<kick><angle>45</angle><force>80</force></kick>", true, with([](BodyValues& v) {
                     v.dAngle = 45;
                     v.strength = 80;
                 })},
        EchoCase{"KickDecimals", "<kick><angle>-12.25</angle><force>2.5e1</force></kick>", true,
                 with([](BodyValues& v) {
                     v.dAngle = -12.25f;
                     // Kick values are read as floats, so "2.5e1" becomes 25. Compare this with
                     // GotoIntegersOnly below.
                     v.strength = 25;
                 })},
        EchoCase{"Goto", "<goto><dist>1500</dist><angle>-30</angle></goto>", true, with([](BodyValues& v) {
                     v.dist = 1500;
                     v.iAngle = -30;
                 })},
        // Read as integers: each number ends at its first non-digit.
        EchoCase{"GotoIntegersOnly", "<goto><dist>2.5e2</dist><angle>-3e1</angle></goto>", true,
                 with([](BodyValues& v) {
                     // "2.5e2" stops at the dot and gives 2; "-3e1" stops at the e and gives -3.
                     v.dist = 2;
                     v.iAngle = -3;
                 })},
        EchoCase{"GotoNegativeDistanceModulo", "<goto><dist>-3</dist><angle>2</angle></goto>", true,
                 with([](BodyValues& v) {
                     // -3 read into the unsigned 32-bit distance wraps around: 4294967296 - 3 =
                     // 4294967293.
                     v.dist = 4294967293u;
                     v.iAngle = 2;
                 })},
        EchoCase{"Wheels", "<wheel_velocity><right>-12.25</right><left>7.5</left></wheel_velocity>", true,
                 with([](BodyValues& v) {
                     v.right = -12.25f;
                     v.left = 7.5f;
                 })},
        // The element's own name plays no part: the children decide.
        EchoCase{"WheelsUnderAnyName", "<kick><right>1</right><left>2</left></kick>", true,
                 with([](BodyValues& v) {
                     v.right = 1;
                     v.left = 2;
                 })},
        EchoCase{"ThirdChildNotLookedAt",
                 "<wheel_velocity><right>1</right><left>2</left><angle>9</angle></wheel_velocity>", true,
                 with([](BodyValues& v) {
                     // A valid first pair is enough for the read to succeed; the extra angle child
                     // changes neither miAngle nor mdAngle.
                     v.right = 1;
                     v.left = 2;
                 })},
        EchoCase{"PairInWrongOrder", "<kick><force>80</force><angle>45</angle></kick>", false, BodyValues{}},
        EchoCase{"SingleChild", "<wheel_velocity><right>1</right></wheel_velocity>", false, BodyValues{}},
        EchoCase{"NoChildren", "<kick/>", false, BodyValues{}},
        EchoCase{"MixedPair", "<goto><dist>1</dist><force>2</force></goto>", false, BodyValues{}},
        EchoCase{"PairNotInFirstTwo", "<kick><x>0</x><angle>45</angle><force>80</force></kick>", false,
                 BodyValues{}},
        // The first child pairs with the second only, never with a later one.
        EchoCase{"FirstPairedWithThird", "<kick><angle>45</angle><x/><force>80</force></kick>", false,
                 BodyValues{}}),
    [](const testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.name); });

struct CommandReadCase {
    const char* name;
    std::string xml;
    bool result;
    // Only the right wheel is checked. It tells a body that was read (4) from one that was not
    // (0).
    float right;  // the body's right wheel after the read (0 when untouched)
};

class CommandReading : public testing::TestWithParam<CommandReadCase> {};

// Command::read takes its first child as the body. Its result depends only on that child being an
// element with children, not on the body's read succeeding. A leaf first child fails even when a
// readable body follows, and the body's kind stays 0 because reads never set it.
TEST_P(CommandReading, ReadsTheFirstChildAsTheBody)
{
    Command command;
    EXPECT_EQ(command.read(rootOf(GetParam().xml)), GetParam().result);
    EXPECT_EQ(command.mCommandType.mRightVelocity, GetParam().right);
    EXPECT_EQ(command.mCommandType.mCommandEnum, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandReading,
    testing::Values(
        CommandReadCase{
            "Body", "<command><wheel_velocities><right>4</right><left>5</left></wheel_velocities></command>",
            true, 4},
        // The body's own result is ignored.
        CommandReadCase{"BodyThatDoesNotRead", "<command><kick><force>1</force></kick></command>", true, 0},
        CommandReadCase{"NoChild", "<command/>", false, 0},
        CommandReadCase{"FirstChildLeaf",
                        "<command><right>4</right><kick><right>4</right><left>5</left></kick></command>",
                        false, 0}),
    [](const testing::TestParamInfo<CommandReadCase>& info) { return std::string(info.param.name); });

}  // namespace
