#include "ClientConnector.h"

#include <unistd.h>

#include <iostream>
#include <sstream>

#include "XMLSerializer.h"
#include "Xml_Connection.h"

ClientConnector::ClientConnector(const std::string& host, int port)
    : mUdpConnection(new Connection()), mHost(host), mPort(port), mTries(20), mRetryTime(5000)
{
    // A link that did not come up sends and takes nothing, so the handshake
    // then ends with its own error once the budget runs out.
    mUdpConnection->Init(host, port);
}

ClientConnector::~ClientConnector() = default;

void ClientConnector::tries(int tries) { mTries = tries; }
int ClientConnector::tries() const { return mTries; }
void ClientConnector::retryTime(int retryTime) { mRetryTime = retryTime; }
int ClientConnector::retryTime() const { return mRetryTime; }

Connection* ClientConnector::getConnection() { return mUdpConnection; }

std::string ClientConnector::generateMsgConnectServer(const ConnectionParameters& /*params*/)
{
    ClientToServerConnect request;
    request.mType = "Client";
    request.mProtocolVersion = "1.1";
    std::ostringstream text;
    XMLSerializer::writeNestedNode(&text, &request, 0);
    return text.str();
}

namespace {

// The document root of one received datagram.
XMLItem rootOf(const std::string& datagram)
{
    std::stringstream stream(datagram);
    return XMLSerializer::documentToRoot(stream);
}

}  // namespace

std::string ClientConnector::parametersMessage(const ConnectionParameters& params)
{
    ClientToServerParameters own;
    own.mRcId = params.rcId();
    own.mVtId = params.vtId();
    own.mTeamName = params.teamname();
    own.mNickName = params.nickname();
    own.mMovementMode = params.movementMode();
    std::ostringstream text;
    XMLSerializer::writeNestedNode(&text, &own, 0);
    return text.str();
}

ClientException ClientConnector::failure() const
{
    std::ostringstream message;
    message << "Could not connect to " << mHost << ":" << mPort << " after " << mTries << " tries";
    return ClientException(message.str());
}

ServerProperties ClientConnector::ConnectToServer(const ConnectionParameters& params)
{
    const bool requestSent = mUdpConnection->sendConnectionRequest(generateMsgConnectServer(params));

    int remaining = mTries;
    std::cout << "Trying " << remaining << " times " << std::endl;
    std::cout << "Sleeping " << mRetryTime << " usecs" << std::endl;
    // A message that the link refused to send never reaches the server: the
    // handshake has failed, whatever else comes.
    if (!requestSent)
        throw failure();

    // Waiting for the connect answer, then for the description, then for the
    // parameters.
    enum { AwaitAnswer, AwaitDescription, AwaitParameters } phase = AwaitAnswer;
    while (remaining != 0) {
        if (mUdpConnection->ReceiveOne()) {
            if (phase == AwaitAnswer) {
                if (mUdpConnection->receiveConnectionResponse(mUdpConnection->getData())) {
                    std::cout << "Received response for connection request" << std::endl;
                    phase = AwaitDescription;
                    continue;  // the accepting answer costs no try and no sleep
                }
            } else if (phase == AwaitDescription) {
                ServerToClientConnect description;
                description.read(rootOf(mUdpConnection->getData()));
                if (!mUdpConnection->sendConnectionResponse(true))
                    throw failure();
                std::cout << "Sent connection responde to server, waiting for parameters" << std::endl;
                phase = AwaitParameters;
            } else {
                ServerToClientParameters parameters;
                parameters.read(rootOf(mUdpConnection->getData()));
                std::cout << "Received parameters from server" << std::endl;
                if (!mUdpConnection->sendConnectionRequest(parametersMessage(params)))
                    throw failure();
                return ServerProperties(parameters.mProps);
            }
        }
        // A negative budget has no limit; it is never counted down, so it
        // cannot run past the smallest int.
        if (remaining > 0)
            --remaining;
        // A negative retry time sleeps not at all rather than for an hour.
        usleep(mRetryTime > 0 ? static_cast<useconds_t>(mRetryTime) : 0);
    }
    throw failure();
}
