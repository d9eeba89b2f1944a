#ifndef AGENT_CLIENTCONNECTOR_H
#define AGENT_CLIENTCONNECTOR_H

#include <string>

#include "Client.h"
#include "ClientException.h"
#include "Connection.h"

// Runs the six-message handshake with the game server and owns the creation of
// the agent's one Connection, which it never frees: the world model and the
// player keep using it after the connector is gone.
class ClientConnector {
public:
    // Creates the Connection and initialises it for host and port; a failed
    // initialisation is reported by the Connection and does not stop here.
    ClientConnector(const std::string& host, int port);
    ~ClientConnector();

    void tries(int tries);  // the handshake's try budget; negative: no limit
    int tries() const;
    void retryTime(int retryTime);  // microseconds slept after a try that did not move on
    int retryTime() const;

    Connection* getConnection();  // not owned by the caller

    // Runs the handshake and returns the server's parameter table; throws
    // ClientException when the budget runs out or the link refuses to send
    // one of the agent's messages.
    ServerProperties ConnectToServer(const ConnectionParameters& params);

    // The agent's parameters, the handshake's last message, as it is sent
    // (without the NUL that the link adds).
    static std::string parametersMessage(const ConnectionParameters& params);

private:
    // The connect request; the parameters are not part of it.
    std::string generateMsgConnectServer(const ConnectionParameters& params);
    // The handshake's failure, naming the server and the whole budget.
    ClientException failure() const;

    Connection* mUdpConnection;  // created here, never freed
    std::string mHost;
    int mPort;
    int mTries;
    int mRetryTime;  // microseconds
};

#endif
