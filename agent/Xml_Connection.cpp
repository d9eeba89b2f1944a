/*
 * Reads and writes the handshake messages between agent and server, each as a flat set of leaf
 * children except the server's parameters, which wrap an XmlProperties table. Each reader walks
 * the slice's child elements once and matches tags with isNamed, so tag order in the message does
 * not matter and a repeated tag overwrites the value read before it. The writers emit every field
 * unconditionally in a fixed order, empty texts included, so the output carries the full set of
 * tags whether or not the fields were set.
 */
#include "Xml_Connection.h"

#include "XMLItem.h"
#include "XMLSerializer.h"

ClientToServerConnect::ClientToServerConnect() = default;
ClientToServerConnect::~ClientToServerConnect() = default;

bool ClientToServerConnect::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        // The else-if chain makes the tags exclusive; a child named neither is ignored, and when
        // no child matches, the fields keep whatever they held before the call.
        if (child.isNamed("type"))
            mType = child.getContent("");
        else if (child.isNamed("protocol_version"))
            mProtocolVersion = child.getContent("");
    }
    return true;
}

std::string ClientToServerConnect::getName() const { return "connect"; }

bool ClientToServerConnect::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "type", mType, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "protocol_version", mProtocolVersion, nullptr, indent);
    return true;
}

ServerToClientConnect::ServerToClientConnect() = default;
ServerToClientConnect::~ServerToClientConnect() = default;

bool ServerToClientConnect::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        if (child.isNamed("type"))
            mType = child.getContent("");
        else if (child.isNamed("protocol_version"))
            mProtocolVersion = child.getContent("");
        else if (child.isNamed("movement_mode"))
            mMovementMode = child.getContent("");
    }
    return true;
}

std::string ServerToClientConnect::getName() const { return "connect"; }

bool ServerToClientConnect::write(std::ostream* doc, unsigned indent)
{
    XMLSerializer::writeLeafNode(doc, "type", mType, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "protocol_version", mProtocolVersion, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "movement_mode", mMovementMode, nullptr, indent);
    return true;
}

ServerToClientParameters::ServerToClientParameters() = default;
ServerToClientParameters::~ServerToClientParameters() = default;

bool ServerToClientParameters::read(const ZQDocumentSlice& slice)
{
    bool readAll = true;
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        // The && order means mProps.read runs only for a "properties" child; a failed read marks
        // the result false but the loop goes on, so later tables still merge into mProps.
        if (child.isNamed("properties") && !mProps.read(child))
            readAll = false;
    }
    return readAll;
}

std::string ServerToClientParameters::getName() const { return "parameters"; }

bool ServerToClientParameters::write(std::ostream* doc, unsigned indent)
{
    // The table goes out as one nested node rather than as flat leaves, mirroring read, which only
    // takes a nested "properties" child.
    XMLSerializer::writeNestedNode(doc, mProps, indent);
    return true;
}

// Ids start at 0 so a message read without rc_id or vt_id children, or written before they are
// set, carries 0 rather than indeterminate values.
ClientToServerParameters::ClientToServerParameters() : mRcId(0), mVtId(0) {}
ClientToServerParameters::~ClientToServerParameters() = default;

bool ClientToServerParameters::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice)) {
        // The ids are the only integer fields here; the last rc_id or vt_id child in the message
        // wins.
        if (child.isNamed("rc_id"))
            mRcId = child.getContent_int("");
        else if (child.isNamed("vt_id"))
            mVtId = child.getContent_int("");
        else if (child.isNamed("nickname"))
            mNickName = child.getContent("");
        else if (child.isNamed("teamname"))
            mTeamName = child.getContent("");
        else if (child.isNamed("movement_mode"))
            mMovementMode = child.getContent("");
    }
    return true;
}

std::string ClientToServerParameters::getName() const { return "parameters"; }

bool ClientToServerParameters::write(std::ostream* doc, unsigned indent)
{
    // read matches by tag and does not depend on this order, but the write order is fixed and is
    // what the receiving side sees.
    XMLSerializer::writeLeafNode(doc, "rc_id", mRcId, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "vt_id", mVtId, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "nickname", mNickName, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "teamname", mTeamName, nullptr, indent);
    XMLSerializer::writeLeafNode(doc, "movement_mode", mMovementMode, nullptr, indent);
    return true;
}
