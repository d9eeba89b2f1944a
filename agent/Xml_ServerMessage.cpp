/*
 * Parses the server's world-state message into value objects for the ball, flags, robots, score
 * and last command, and turns each robot into an Agent for lookup by side or uid.
 * WorldDataApplication::read dispatches each child by item type and tag to the element readers,
 * which convert wire degrees to radians and wrap integers into unsigned 32-bit fields. After its
 * loop it rebuilds mMe from the agent's own status, so Me, the finders and the Agent queries
 * reflect the last read. Stream operators format the elements as diagnostic text.
 */
#include "Xml_ServerMessage.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <string_view>

#include "ClientException.h"
#include "XMLItem.h"
#include "XMLSerializer.h"

using namespace std::string_view_literals;

namespace {

// The mark after an angle in the diagnostic texts: º, U+00BA, in UTF-8.
const char* const kAngleMark = "\xC2\xBA";

// An integer of the message kept in an unsigned 32-bit field, modulo 2^32.
std::uint32_t modulo32(int value) { return static_cast<std::uint32_t>(value); }

// What the text of an empty element reads as: none, so a number in it reads as 0.
const std::string kNoText;

// A decimal distance truncated toward zero to a signed 32-bit integer. Values
// beyond that range are clamped to its ends (and a NaN gives 0), so that no
// text on the wire makes the conversion undefined.
std::int32_t truncatedToInt32(float value)
{
    // NaN compares false against both bounds, so it must be caught first or it would reach the
    // cast, whose result would then be undefined.
    if (std::isnan(value))
        return 0;
    // 2147483648.0f is exactly 2^31; INT32_MAX is not representable as a float and rounds up to
    // 2^31, hence the >= on the upper side. Examples: 3e9f clamps to 2147483647, 12.9f truncates
    // to 12, -12.9f to -12.
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// The found robot as an Agent at its measured position, or a not-found one.
Agent agentFrom(AgentSide side, const RobotElement& robot)
{
    const int uid = static_cast<int>(robot.mId);
    // A robot whose status was not "found" gets the constructor without a position, so its
    // distance, angle and orientation are dropped even if the message held them.
    if (!robot.mStatus)
        return Agent(side, uid, robot.mNickname);
    agentVector where;
    where.position.length = static_cast<double>(robot.mDist);
    where.position.angle = robot.mAngle;
    where.orientation = static_cast<int>(robot.mOrientation);
    return Agent(side, uid, robot.mNickname, where);
}

// The robot's text after its first word: "(id, nick) " and where it is.
std::ostream& writeRobot(std::ostream& out, const char* word, const RobotElement& robot)
{
    out << word << "(" << robot.mId << ", " << robot.mNickname << ") ";
    // Only found robots print coordinates; mAngle prints as stored, in radians, and mOrientation
    // as read.
    if (robot.mStatus)
        out << "at dist=" << robot.mDist << ", angle=" << robot.mAngle << " and " << robot.mOrientation
            << kAngleMark << " of you";
    else
        out << "was not found";
    return out;
}

}  // namespace

bool BallInfo::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (child.isNamed("dist"))
            mDist = modulo32(child.getContent_int(kNoText));
        else if (child.isNamed("angle"))
            mAngle = static_cast<float>(toRadians(child.getContent_float(kNoText)));
    }
    return true;
}

std::string BallInfo::getName() const { return "ball"; }

bool BallInfo::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "dist", mDist, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "angle", mAngle, nullptr, indent);
    return true;
}

bool RobotElement::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (child.isNamed("id"))
            mId = modulo32(child.getContent_int(kNoText));
        else if (child.isNamed("nickname"))
            mNickname = child.getContent(kNoText);
        else if (child.isNamed("status"))
            mStatus = child.getContent(kNoText) == "found"sv;
        else if (child.isNamed("dist"))
            mDist = modulo32(child.getContent_int(kNoText));
        else if (child.isNamed("angle"))
            mAngle = toRadians(static_cast<double>(child.getContent_int(kNoText)));
        else if (child.isNamed("orientation"))
            mOrientation = modulo32(child.getContent_int(kNoText));
    }
    return true;
}

bool RobotElement::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "id", mId, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "nickname", mNickname, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "status", mStatus, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "dist", mDist, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "angle", mAngle, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "orientation", mOrientation, nullptr, indent);
    return true;
}

std::string TeamMate::getName() const { return "teamMate"; }

std::string Opponent::getName() const { return "opponent"; }

bool Flag::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (child.isNamed("id"))
            mId = child.getContent(kNoText);
        else if (child.isNamed("dist"))
            mDist = modulo32(truncatedToInt32(child.getContent_float(kNoText)));
        else if (child.isNamed("angle"))
            mAngle = static_cast<float>(toRadians(child.getContent_float(kNoText)));
    }
    return true;
}

std::string Flag::getName() const { return "flag"; }

bool Flag::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "id", mId, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "dist", mDist, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "angle", mAngle, nullptr, indent);
    return true;
}

bool Score::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (child.isNamed("yellow"))
            mYellow = child.getContent_int(kNoText);
        else if (child.isNamed("blue"))
            mBlue = child.getContent_int(kNoText);
    }
    return true;
}

std::string Score::getName() const { return "score"; }

bool Score::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "yellow", mYellow, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "blue", mBlue, nullptr, indent);
    return true;
}

std::ostream& operator<<(std::ostream& out, BallInfo& ball)
{
    // Both values print as stored, the angle in radians.
    return out << "Ball dist=" << ball.mDist << ", angle=" << ball.mAngle;
}

std::ostream& operator<<(std::ostream& out, TeamMate& mate) { return writeRobot(out, "teammate", mate); }

std::ostream& operator<<(std::ostream& out, Opponent& opponent)
{
    return writeRobot(out, "opponent", opponent);
}

std::ostream& operator<<(std::ostream& out, const Flag& flag)
{
    return out << "Flag named " << flag.mId << " dist=" << flag.mDist << " and " << flag.mAngle << kAngleMark
               << " from you";
}

std::ostream& operator<<(std::ostream& out, const Score& score)
{
    return out << "Score(blue= " << score.mBlue << ", yellow " << score.mYellow << ")";
}

bool WorldDataApplication::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        // Nested children are dispatched by tag to the element readers; a nested child with an
        // unknown tag is skipped silently, while an unknown leaf aborts the whole read below.
        if (child.getItemType() == XML_NESTED) {
            // Flags and robots first: they are most of a world state.
            if (child.isNamed("flag")) {
                // emplace_back returns the new element, so the flag is read in place; a flag is
                // appended even when none of its children match.
                mFlags.emplace_back().read(child);
            } else if (child.isNamed("teamMate")) {
                // Robots are not kept as elements; each becomes an Agent in mOthers tagged by
                // side. Nothing in read clears mOthers or mFlags, so every read appends to them.
                TeamMate mate;
                mate.read(child);
                mOthers.push_back(agentFrom(side_TEAMMATE, mate));
            } else if (child.isNamed("opponent")) {
                Opponent opponent;
                opponent.read(child);
                mOthers.push_back(agentFrom(side_OPPONENT, opponent));
            } else if (child.isNamed("ball")) {
                mBall.read(child);
            } else if (child.isNamed("score")) {
                mScore.read(child);
            } else if (child.isNamed("kick") || child.isNamed("wheel_velocity") || child.isNamed("goto")) {
                // A false from CommandType::read, for an unrecognised pair of children, is ignored
                // here and the message still reads.
                mLastCommand.read(child);
            }
        } else if (child.isNamed("time")) {
            // Leaves only reach this chain, so a nested element named "time" would be skipped by
            // the branch above rather than read.
            mTime = child.getContent_double(kNoText);
        } else if (child.isNamed("agent_id")) {
            mAgentID = modulo32(child.getContent_int(kNoText));
        } else if (child.isNamed("status")) {
            mStatus = child.getContent(kNoText) == "found"sv;
        } else if (child.isNamed("max_agent")) {
            mMaxAgents = child.getContent_int(kNoText);
        } else if (child.isNamed("playMode")) {
            mPlayMode = child.getContent(kNoText);
        } else if (child.isNamed("nickname")) {
            mNickname = child.getContent(kNoText);
        } else {
            // read stops at once, leaving the fields filled so far in place and mMe not rebuilt.
            std::cout << "Some error occurred while trying to read message received by server.\n";
            return false;
        }
    }
    // This robot stands at the origin of its own view.
    const int uid = static_cast<int>(mAgentID);
    // A found robot gets the default agentVector, its own origin; otherwise the no-position
    // constructor, the same choice agentFrom makes for other robots.
    mMe =
        mStatus ? Agent(side_TEAMMATE, uid, mNickname, agentVector()) : Agent(side_TEAMMATE, uid, mNickname);
    return true;
}

std::string WorldDataApplication::getName() const { return "worldData"; }

// write adds no children and reports success.
bool WorldDataApplication::write(std::ostream*, unsigned) { return true; }

AgentList WorldDataApplication::Teammates() const { return mOthers.From(side_TEAMMATE); }

AgentList WorldDataApplication::Opponents() const { return mOthers.From(side_OPPONENT); }

AgentList WorldDataApplication::All() const { return mOthers; }

Agent WorldDataApplication::Me() const { return mMe; }

// All returns mOthers by value, so each lookup copies the list before ByUid searches it.
Agent WorldDataApplication::getAgent(int uid) const { return All().ByUid(uid); }

Flag WorldDataApplication::getFlag(const std::string& id) const
{
    // A linear search returns the first flag with that id; an unknown id throws rather than
    // yielding a default flag.
    for (const Flag& flag : mFlags) {
        if (flag.mId == id)
            return flag;
    }
    throw ClientException("Logic error in flag request");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the message hands the flag over by value
vector_t WorldDataApplication::getVector(Flag flag) const
{
    // The length comes from the wrapped unsigned distance and the angle is in radians, so a
    // negative wire distance appears here as a value above 4e9.
    return vector_t{static_cast<double>(flag.mDist), static_cast<double>(flag.mAngle)};
}

// This overload asks about another robot by uid; the one without arguments reports this agent's
// own status.
bool WorldDataApplication::isAgentFound(int id) const { return getAgent(id).found(); }

bool WorldDataApplication::isAgentFound() const { return mStatus; }
