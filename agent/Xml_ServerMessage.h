#ifndef AGENT_XML_SERVERMESSAGE_H
#define AGENT_XML_SERVERMESSAGE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Agent.h"
#include "AgentList.h"
#include "BasicUtils.h"
#include "XMLSerializable.h"
#include "Xml_CommandInterface.h"
#include "ZQDocumentSlice.h"

// The ball as a world state gives it ("ball").
class BallInfo : public XMLSerializable {
public:
    ~BallInfo() override = default;
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    bool write(std::ostream* doc, unsigned indent) override;

    std::uint32_t mDist = 0;  // mm
    float mAngle = 0;         // radians, positive to the robot's right
};

// What a teammate and an opponent element carry: one other robot as the
// server measured it. The two differ only in their element name.
class RobotElement : public XMLSerializable {
public:
    ~RobotElement() override = default;
    bool read(const ZQDocumentSlice& slice) override;
    bool write(std::ostream* doc, unsigned indent) override;

    std::uint32_t mId = 0xFFFFFFFFu;  // uid -1 when taken as int
    std::string mNickname = "-";
    bool mStatus = true;             // the server found the robot
    std::uint32_t mDist = 0;         // mm
    double mAngle = 0;               // radians, positive to the robot's right
    std::uint32_t mOrientation = 0;  // whole degrees as sent, modulo 2^32
};

class TeamMate : public RobotElement {
public:
    std::string getName() const override;
};

class Opponent : public RobotElement {
public:
    std::string getName() const override;
};

// A named field landmark ("flag").
class Flag final : public XMLSerializable {
public:
    ~Flag() override = default;
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    bool write(std::ostream* doc, unsigned indent) override;

    std::string mId;
    std::uint32_t mDist = 0;  // whole mm
    float mAngle = 0;         // radians, positive to the robot's right
};

// The score ("score"); -1 until a message gives it.
class Score : public XMLSerializable {
public:
    ~Score() override = default;
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    bool write(std::ostream* doc, unsigned indent) override;

    int mYellow = -1;
    int mBlue = -1;
};

// Diagnostic texts, without a line end.
std::ostream& operator<<(std::ostream& out, BallInfo& ball);
std::ostream& operator<<(std::ostream& out, TeamMate& mate);
std::ostream& operator<<(std::ostream& out, Opponent& opponent);
std::ostream& operator<<(std::ostream& out, const Flag& flag);
std::ostream& operator<<(std::ostream& out, const Score& score);

// One decoded world-state message ("worldData"). The world model reads
// mTime, mPlayMode and mBall directly and the rest through the accessors.
class WorldDataApplication : public XMLSerializable {
public:
    ~WorldDataApplication() override = default;

    // Decodes the root's children; false (with a line on standard output) at
    // the first leaf with an unknown name. Appends to the flags and robots.
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;
    // The agent only reads this message: writes nothing.
    bool write(std::ostream* doc, unsigned indent) override;

    AgentList Teammates() const;
    AgentList Opponents() const;
    AgentList All() const;
    Agent Me() const;
    // Throws ClientException when no robot has the uid.
    Agent getAgent(int uid) const;
    // The first flag with that id; throws ClientException
    // "Logic error in flag request" when there is none.
    Flag getFlag(const std::string& id) const;
    // The flag as a polar vector: length mm, angle radians.
    vector_t getVector(Flag flag) const;
    bool isAgentFound(int id) const;
    // Whether the server found this robot.
    bool isAgentFound() const;

    Agent mMe;          // this robot, at the zero position
    AgentList mOthers;  // every other robot, in message order
    double mTime = 0;   // the server's game time
    int mMaxAgents = 0;
    std::string mPlayMode;
    Score mScore;
    CommandType mLastCommand;  // the echoed command, values as sent
    BallInfo mBall;
    std::vector<Flag> mFlags;  // in message order
    std::string mNickname;
    std::uint32_t mAgentID = 0xFFFFFFFFu;  // uid -1 when taken as int
    bool mStatus = false;                  // the server found this robot
};

#endif
