#ifndef AGENT_CLIENT_H
#define AGENT_CLIENT_H

#include <string>

#include "BasicUtils.h"
#include "XmlProperties.h"

// The agent's identity as the handshake announces it.
class ConnectionParameters {
public:
    ConnectionParameters();  // empty texts, both ids 0

    void movementMode(const std::string& movementMode);
    std::string movementMode() const;
    void teamname(const std::string& teamname);
    std::string teamname() const;
    void nickname(const std::string& nickname);
    std::string nickname() const;
    void vtId(int vtId);
    int vtId() const;
    void rcId(int rcId);
    int rcId() const;

private:
    std::string mMovementMode;
    std::string mTeamname;
    std::string mNickname;
    int mVtId;
    int mRcId;
};

// The parameter table the server sent in the handshake, with integer access.
class ServerProperties {
public:
    ServerProperties();
    explicit ServerProperties(const XmlProperties& properties);

    // The entry read as an int; throws std::logic_error when the server did
    // not send the key, BadParameter when the value does not read as an int.
    int GetInt(const std::string& key) const;

private:
    // The entry's text; throws std::logic_error
    // "Request for non-existent flag <key>" when it is absent.
    std::string BasicGet(const std::string& key) const;

    XmlProperties mXmlProperties;
};

// A robot's identity record; built, but nothing in the agent reads it.
class Client {
public:
    Client();  // uid 0, empty texts
    Client(int uid, const std::string& nickname);

    hyTeam getTeam() const;
    hyTeam Team() const;
    int vtID() const;
    int rcID() const;
    std::string nickname() const;
    std::string teamname() const;
    std::string version() const;  // "1.0"

private:
    [[maybe_unused]] int mUid;  // stored for the record; nothing reads it
    hyTeam mTeam;               // TEAM_YELLOW until set
    int mVtID;                  // 0 until set
    int mRcID;                  // 0 until set
    std::string mTeamName;
    std::string mNickname;
};

#endif
