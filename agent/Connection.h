#ifndef AGENT_CONNECTION_H
#define AGENT_CONNECTION_H

#include <string>

#include <SDL/SDL_net.h>

// The agent's one UDP link to the game server. Every datagram goes to the
// server's address; only datagrams from the server's host are taken. The
// agent's own datagrams carry the text followed by one NUL byte. Nothing blocks.
class Connection {
public:
    // Size in bytes of the send and the receive packet.
    static constexpr int kPacketSize = 4096;

    Connection();
    // Releases what Init created; shuts SDL_net down when Init started it.
    virtual ~Connection();

    // Starts SDL_net, allocates both packets, opens a socket on a port the
    // system chooses and resolves the server; stops at the first failure with
    // one line on standard error. True when every step succeeded.
    bool Init(const std::string& host, int port);

    // The text and a NUL as one datagram to the server; true when SDL_net
    // reports it sent. False, sending nothing, for a text of more than 4095
    // characters or on a link whose Init failed.
    bool Send(const std::string& text);
    // Send of one of the handshake's messages.
    bool sendConnectionRequest(const std::string& text);
    // "<connect>true</connect>" or "<connect>false</connect>" through Send.
    bool sendConnectionResponse(bool accepted);

    // Takes at most one waiting datagram from the server's host, without
    // blocking; datagrams from other hosts are dropped on the way and never
    // replace the last one taken. False when none was taken.
    bool ReceiveOne();
    // Drains the socket; only the newest datagram stays. True when at least
    // one was taken.
    bool Receive();
    // The bytes of the last datagram taken, NUL bytes included; empty before
    // the first.
    std::string getData();

    // True when the text is the server's "connect" leaf reading "true"; prints
    // why on standard output otherwise.
    bool receiveConnectionResponse(std::string text);

    // Marks the link not initialised and releases the socket and the packets.
    void Close();

private:
    IPaddress mServerAddress;   // host and port in network byte order
    UDPsocket mSocket;          // null until Init opened it
    UDPpacket* mSendBuffer;     // null until Init allocated it
    UDPpacket* mReceiveBuffer;  // null until Init allocated it
    bool mWasInit;              // every step of Init succeeded
    bool mNetStarted;           // this link's SDLNet_Init succeeded
};

#endif
