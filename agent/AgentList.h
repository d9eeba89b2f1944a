#ifndef AGENT_AGENTLIST_H
#define AGENT_AGENTLIST_H

#include <algorithm>
#include <string>
#include <vector>

#include "Agent.h"
#include "ClientException.h"
#include "util.h"

// A list of agents held by value, in insertion order. Filters return new lists
// of copies; the two look-ups expect exactly one match.
class AgentList {
public:
    typedef std::vector<Agent>::iterator iterator;
    typedef std::vector<Agent>::const_iterator const_iterator;

    AgentList() = default;
    AgentList(const AgentList& other) = default;
    AgentList& operator=(const AgentList& other) = default;
    AgentList(AgentList&& other) = default;
    AgentList& operator=(AgentList&& other) = default;

    void push_back(Agent const& agent) { mAgents.push_back(agent); }
    // Empties the list and keeps its room, for a list that is filled again.
    void clear() { mAgents.clear(); }
    std::size_t size() const { return mAgents.size(); }
    bool empty() const { return mAgents.empty(); }

    iterator begin() { return mAgents.begin(); }
    iterator end() { return mAgents.end(); }
    const_iterator begin() const { return mAgents.begin(); }
    const_iterator end() const { return mAgents.end(); }

    // The index must lie in 0 to size() - 1; the caller ensures it.
    const Agent& operator[](int index) const { return mAgents[static_cast<std::size_t>(index)]; }

    AgentList From(AgentSide const& side) const { return findBy(side, &Agent::side); }
    AgentList WithFound(bool found) const { return findBy(found, &Agent::found); }

    // The agents for which (agent.*getter)() == value, in list order.
    template <typename Key>
    AgentList findBy(const Key& value, Key (Agent::*getter)() const) const
    {
        AgentList matches;
        matches.fillWith(*this, value, getter);
        return matches;
    }

    // Empties the list and fills it, in the room it has, with the agents of
    // from for which (agent.*getter)() == value, in from's order.
    template <typename Key>
    void fillWith(const AgentList& from, const Key& value, Key (Agent::*getter)() const)
    {
        mAgents.clear();
        for (const Agent& agent : from.mAgents) {
            if ((agent.*getter)() == value)
                mAgents.push_back(agent);
        }
    }

    // The agent of this list with that uid; throws ClientException
    // "Requested uid <uid> was not found" when there is none. When several
    // match, the first in list order.
    Agent& ByUid(int uid)
    {
        iterator match = firstWith(uid, &Agent::uid);
        if (match == mAgents.end())
            throw ClientException("Requested uid " + convert_to<std::string>(uid) + " was not found");
        return *match;
    }

    // The agent of this list with that nickname; throws ClientException
    // "Requested nickname <nickname> don't exist" when there is none. When
    // several match, the first in list order.
    Agent& operator[](const std::string& nickname)
    {
        iterator match = firstWith(nickname, &Agent::nickname);
        if (match == mAgents.end())
            throw ClientException("Requested nickname " + nickname + " don't exist");
        return *match;
    }

private:
    template <typename Key>
    iterator firstWith(const Key& value, Key (Agent::*getter)() const)
    {
        return std::find_if(mAgents.begin(), mAgents.end(),
                            [&](const Agent& agent) { return (agent.*getter)() == value; });
    }

    std::vector<Agent> mAgents;
};

#endif
