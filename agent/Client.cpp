/*
 * Holds value records for the handshake. ConnectionParameters keeps the agent's identity texts and
 * ids behind paired setter and getter overloads. ServerProperties wraps the server's XmlProperties
 * table and reads entries as integers after checking that the key is present. Client is a fixed
 * identity record: with no setters, its team, ids and team name keep their constructor values.
 * Every getter returns a copy.
 */
#include "Client.h"

#include <stdexcept>

#include "util.h"

ConnectionParameters::ConnectionParameters() : mVtId(0), mRcId(0) {}

void ConnectionParameters::movementMode(const std::string& movementMode) { mMovementMode = movementMode; }
std::string ConnectionParameters::movementMode() const { return mMovementMode; }
void ConnectionParameters::teamname(const std::string& teamname) { mTeamname = teamname; }
std::string ConnectionParameters::teamname() const { return mTeamname; }
void ConnectionParameters::nickname(const std::string& nickname) { mNickname = nickname; }
std::string ConnectionParameters::nickname() const { return mNickname; }
void ConnectionParameters::vtId(int vtId) { mVtId = vtId; }
int ConnectionParameters::vtId() const { return mVtId; }
void ConnectionParameters::rcId(int rcId) { mRcId = rcId; }
int ConnectionParameters::rcId() const { return mRcId; }

ServerProperties::ServerProperties() = default;

ServerProperties::ServerProperties(const XmlProperties& properties) : mXmlProperties(properties) {}

// BasicGet throws before conversion for a missing key, so convert_to only sees text the server
// sent; anything convert_to throws reaches the caller unchanged.
int ServerProperties::GetInt(const std::string& key) const { return convert_to<int>(BasicGet(key)); }

std::string ServerProperties::BasicGet(const std::string& key) const
{
    // Exists is checked before Value, so an absent key becomes a logic_error that names the key.
    if (!mXmlProperties.Exists(key))
        throw std::logic_error("Request for non-existent flag " + key);
    return mXmlProperties.Value(key);
}

Client::Client() : mUid(0), mTeam(TEAM_YELLOW), mVtID(0), mRcID(0) {}

// Only uid and nickname differ from the default constructor; the team stays TEAM_YELLOW and both
// ids stay 0.
Client::Client(int uid, const std::string& nickname)
    : mUid(uid), mTeam(TEAM_YELLOW), mVtID(0), mRcID(0), mNickname(nickname)
{
}

hyTeam Client::getTeam() const { return mTeam; }
// Returns the same member as getTeam.
hyTeam Client::Team() const { return mTeam; }
int Client::vtID() const { return mVtID; }
int Client::rcID() const { return mRcID; }
std::string Client::nickname() const { return mNickname; }
std::string Client::teamname() const { return mTeamName; }
std::string Client::version() const { return "1.0"; }
