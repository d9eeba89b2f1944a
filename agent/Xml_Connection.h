#ifndef AGENT_XML_CONNECTION_H
#define AGENT_XML_CONNECTION_H

#include <ostream>
#include <string>

#include "XMLSerializable.h"
#include "XmlProperties.h"
#include "ZQDocumentSlice.h"

// The handshake's messages, named by direction. Readers take their children by
// tag in any order and skip others; texts default to "".

// Message 1, the agent's connect request.
class ClientToServerConnect : public XMLSerializable {
public:
    ClientToServerConnect();
    ~ClientToServerConnect() override;
    bool read(const ZQDocumentSlice& slice) override;  // always true
    std::string getName() const override;              // "connect"
    bool write(std::ostream* doc, unsigned indent) override;

    std::string mType;
    std::string mProtocolVersion;
};

// Message 3, the server's connect description; nothing reads its values.
class ServerToClientConnect : public XMLSerializable {
public:
    ServerToClientConnect();
    ~ServerToClientConnect() override;
    bool read(const ZQDocumentSlice& slice) override;  // always true
    std::string getName() const override;              // "connect"
    bool write(std::ostream* doc, unsigned indent) override;

    std::string mType;
    std::string mProtocolVersion;
    std::string mMovementMode;
};

// Message 5, the server's parameter table.
class ServerToClientParameters : public XMLSerializable {
public:
    ServerToClientParameters();
    ~ServerToClientParameters() override;
    // Every "properties" child is merged into mProps; false only when such a
    // read fails.
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;  // "parameters"
    bool write(std::ostream* doc, unsigned indent) override;

    XmlProperties mProps;
};

// Message 6, the agent's parameters.
class ClientToServerParameters : public XMLSerializable {
public:
    ClientToServerParameters();  // empty texts, both ids 0
    ~ClientToServerParameters() override;
    bool read(const ZQDocumentSlice& slice) override;  // always true
    std::string getName() const override;              // "parameters"
    // Leaves rc_id, vt_id, nickname, teamname, movement_mode, in this order.
    bool write(std::ostream* doc, unsigned indent) override;

    std::string mNickName;
    std::string mTeamName;
    std::string mMovementMode;
    int mRcId;
    int mVtId;
};

#endif
