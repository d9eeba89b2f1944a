#include "Xml_CommandInterface.h"

#include "BasicUtils.h"
#include "XMLItem.h"
#include "XMLSerializer.h"

CommandType::CommandType()
    : mCommandName(), mCommandEnum(static_cast<_commandType>(0)), mStrength(0), mRightVelocity(0),
      mLeftVelocity(0), mDist(0), miAngle(0), mdAngle(0)
{
}

bool CommandType::read(const ZQDocumentSlice& slice)
{
    // The first child is kept until the second comes; the pair of their names
    // says which fields they hold, and the children after them are not looked
    // at.
    XMLItem first;
    bool firstSeen = false;
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (!firstSeen) {
            first = child;
            firstSeen = true;
            continue;
        }
        const XMLItem& second = child;
        if (first.isNamed("angle") && second.isNamed("force")) {
            // The echoed kick angle stays in degrees, as sent.
            mdAngle = first.getContent_float("");
            mStrength = second.getContent_float("");
            return true;
        }
        if (first.isNamed("dist") && second.isNamed("angle")) {
            mDist = static_cast<std::uint32_t>(first.getContent_int(""));  // modulo 2^32
            miAngle = second.getContent_int("");
            return true;
        }
        if (first.isNamed("right") && second.isNamed("left")) {
            mRightVelocity = first.getContent_float("");
            mLeftVelocity = second.getContent_float("");
            return true;
        }
        return false;
    }
    return false;  // fewer than two children
}

std::string CommandType::getName() const { return mCommandName; }

bool CommandType::write(std::ostream* doc, unsigned indent)
{
    switch (mCommandEnum) {
    case WHEEL_VELOCITY:
        // The right wheel comes first on the wire.
        XMLSerializer::writeLeafNode(doc, "right", mRightVelocity, nullptr, indent);
        XMLSerializer::writeLeafNode(doc, "left", mLeftVelocity, nullptr, indent);
        return true;
    case KICK:
        XMLSerializer::writeLeafNode(doc, "angle", mdAngle, nullptr, indent);
        XMLSerializer::writeLeafNode(doc, "force", mStrength, nullptr, indent);
        return true;
    case STEERING:
        XMLSerializer::writeLeafNode(doc, "dist", mDist, nullptr, indent);
        XMLSerializer::writeLeafNode(doc, "angle", miAngle, nullptr, indent);
        return true;
    }
    return false;
}

bool Command::read(const ZQDocumentSlice& slice)
{
    // Only the first child counts: it is the body.
    for (const XMLItem& body : XMLSerializer::ChildElements(slice)) {
        if (body.getItemType() != XML_NESTED)
            return false;
        mCommandType.read(body);
        return true;
    }
    return false;
}

std::string Command::getName() const { return "command"; }

bool Command::write(std::ostream* doc, unsigned indent)
{
    // A body that names no kind writes nothing; the message still goes out.
    XMLSerializer::writeNestedNode(doc, mCommandType, indent);
    return true;
}

void Command::setVelocity(float dLeftWheel, float dRightWheel)
{
    mCommandType.mCommandName = "wheel_velocities";
    mCommandType.mCommandEnum = WHEEL_VELOCITY;
    mCommandType.mRightVelocity = dRightWheel;
    mCommandType.mLeftVelocity = dLeftWheel;
}

void Command::setKick(double angle, double strength)
{
    mCommandType.mCommandName = "kick";
    mCommandType.mCommandEnum = KICK;
    // Radians to degrees: multiply first, then divide.
    mCommandType.mdAngle = static_cast<float>(toDegrees(angle));
    mCommandType.mStrength = static_cast<float>(strength);
}

void Command::setSteeringCommand(std::uint32_t dist, int angle)
{
    mCommandType.mCommandName = "goto";
    mCommandType.mCommandEnum = STEERING;
    mCommandType.mDist = dist;
    mCommandType.miAngle = angle;
}

CommandInterface::~CommandInterface() = default;
