/*
 * Holds one robot as a value: the constructor used decides whether it carries a position,
 * position() refuses access while none is held, and comparison looks only at uid.
 */
#include "Agent.h"

#include "ClientException.h"

Agent::Agent() : mSide(side_TEAMMATE), mUid(-1), mNickname(), mPosition(), mFound(false) {}

Agent::Agent(AgentSide side, int uid, const std::string& nickname)
    : mSide(side), mUid(uid), mNickname(nickname), mPosition(), mFound(false)
{
}

Agent::Agent(AgentSide side, int uid, const std::string& nickname, const agentVector& position)
    : mSide(side), mUid(uid), mNickname(nickname), mPosition(position), mFound(true)
{
}

agentVector& Agent::position()
{
    // Delegates to the const form so the found check lives in one place; casting the result back
    // is sound because *this is itself non-const here.
    return const_cast<agentVector&>(static_cast<const Agent&>(*this).position());
}

const agentVector& Agent::position() const
{
    if (!mFound)
        throw ClientException("Position request on not found client");
    return mPosition;
}

bool Agent::found() const { return mFound; }

int Agent::uid() const { return mUid; }

AgentSide Agent::side() const { return mSide; }

std::string Agent::nickname() const { return mNickname; }

// Only uid takes part, so a teammate and an opponent sharing a uid compare equal and neither sorts
// before the other.
bool operator<(const Agent& left, const Agent& right) { return left.uid() < right.uid(); }

bool operator==(const Agent& left, const Agent& right) { return left.uid() == right.uid(); }

bool operator!=(const Agent& left, const Agent& right) { return !(left == right); }

std::ostream& operator<<(std::ostream& out, Agent const& agent)
{
    out << "Agent uid=" << agent.uid() << " "
        << " nick=" << agent.nickname() << " "
        << "found=" << (agent.found() ? "yes" : "no") << " "
        << (agent.side() == side_TEAMMATE ? "teammate" : "opponent");
    // Guarded because position() throws on a not-found agent.
    if (agent.found()) {
        const agentVector& where = agent.position();
        // The angle is printed as held, in radians, under the mark º (U+00BA, UTF-8).
        out << "(" << where.position.length << "mm, " << where.position.angle << "\xC2\xBA, "
            << where.orientation << "orient."
            << ")";
    }
    return out;
}
