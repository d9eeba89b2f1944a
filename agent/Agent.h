#ifndef AGENT_AGENT_H
#define AGENT_AGENT_H

#include <ostream>
#include <string>

#include "BasicUtils.h"

// The side of a robot relative to the own team.
enum AgentSide { side_TEAMMATE = 0, side_OPPONENT = 1 };

// One robot as a world-state message lists it. A plain value: copied freely.
class Agent {
public:
    // A teammate with uid -1, no nickname, zero position; not found.
    Agent();
    // Not found: zero position and orientation.
    Agent(AgentSide side, int uid, const std::string& nickname);
    // Found at position (polar, relative to the robot that received the message).
    Agent(AgentSide side, int uid, const std::string& nickname, const agentVector& position);

    // Throws ClientException "Position request on not found client" when not found.
    agentVector& position();
    const agentVector& position() const;

    bool found() const;
    int uid() const;
    AgentSide side() const;
    std::string nickname() const;

private:
    AgentSide mSide;
    int mUid;
    std::string mNickname;
    agentVector mPosition;  // meaningful only while mFound
    bool mFound;
};

// Agents compare by uid alone.
bool operator<(const Agent& left, const Agent& right);
bool operator==(const Agent& left, const Agent& right);
bool operator!=(const Agent& left, const Agent& right);

// Debug text, without a line end.
std::ostream& operator<<(std::ostream& out, Agent const& agent);

#endif
