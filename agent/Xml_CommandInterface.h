#ifndef AGENT_XML_COMMANDINTERFACE_H
#define AGENT_XML_COMMANDINTERFACE_H

#include <cstdint>
#include <ostream>
#include <string>

#include "XMLSerializable.h"
#include "ZQDocumentSlice.h"

// The kinds of robot command. A kind of 0 names none: a body no setter has
// touched yet.
// NOLINTBEGIN(bugprone-reserved-identifier): the names the command kinds are known by
typedef enum __commandType {
    WHEEL_VELOCITY = 1,  // body "wheel_velocities"
    KICK = 2,            // body "kick"
    STEERING = 3         // body "goto"
} _commandType;
// NOLINTEND(bugprone-reserved-identifier)

// The body of a command: its element name says which kind it is.
class CommandType : public XMLSerializable {
public:
    // Empty name, no kind, every number 0.
    CommandType();
    ~CommandType() override = default;

    // Reads an echoed body by the names of its first two children ("angle",
    // "force" / "dist", "angle" / "right", "left"); false for any other pair
    // or fewer than two children. Name and kind stay as they were.
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    const std::string* heldName() const override { return &mCommandName; }
    // Writes the leaves of the current kind; nothing and false for no kind.
    bool write(std::ostream* doc, unsigned indent) override;

    std::string mCommandName;   // the body's element name
    _commandType mCommandEnum;  // which fields write writes
    float mStrength;            // kick force
    float mRightVelocity;       // right wheel velocity
    float mLeftVelocity;        // left wheel velocity
    std::uint32_t mDist;        // steering distance
    int miAngle;                // steering angle
    float mdAngle;              // kick angle, degrees
};

// The pending robot command: the element "command" around one body.
class Command : public XMLSerializable {
public:
    Command() = default;
    ~Command() override = default;

    // Reads the first child of "command" as the body; false when there is no
    // child or it is not nested.
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    // Writes the body as a nested element; true even when the body names no kind.
    bool write(std::ostream* doc, unsigned indent) override;

    void setVelocity(float dLeftWheel, float dRightWheel);
    // angle in radians (stored in degrees), strength the kick force.
    void setKick(double angle, double strength);
    // dist and angle of a steering command; no skill sends one.
    void setSteeringCommand(std::uint32_t dist, int angle);

    CommandType mCommandType;
};

// A command interface without operations; nothing uses it.
class CommandInterface {
public:
    virtual ~CommandInterface();
};

#endif
