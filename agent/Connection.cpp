/*
 * Wraps one SDL_net UDP socket aimed at the server. Init must complete every step before Send or
 * ReceiveOne act, since both test mWasInit. ReceiveOne copies a datagram into mReceiveBuffer,
 * getData reads it, and Receive repeats ReceiveOne to drain the socket. Close releases the socket
 * and packets; the destructor also calls SDLNet_Quit, but only when this object's Init started
 * SDL_net.
 */
#include "Connection.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "XMLSerializer.h"
#include "util.h"

// All pointers null and both flags false, so destroying a Connection whose Init never ran does no
// SDL_net shutdown.
Connection::Connection()
    : mServerAddress{0, 0}, mSocket(nullptr), mSendBuffer(nullptr), mReceiveBuffer(nullptr), mWasInit(false),
      mNetStarted(false)
{
}

Connection::~Connection()
{
    // A failed Init leaves what its earlier steps created; it goes here too.
    Close();
    if (mNetStarted)
        SDLNet_Quit();
}

namespace {

// A packet of the link's size holding no datagram yet.
UDPpacket* allocatePacket()
{
    UDPpacket* packet = SDLNet_AllocPacket(Connection::kPacketSize);
    if (packet != nullptr)
        packet->len = 0;
    return packet;
}

}  // namespace

bool Connection::Init(const std::string& host, int port)
{
    if (SDLNet_Init() < 0) {
        std::cerr << "SDLNet_Init: " << SDL_GetError() << "\n";
        return false;
    }
    // Set as soon as SDLNet_Init succeeds, so the destructor pairs it with SDLNet_Quit even when a
    // later step fails.
    mNetStarted = true;

    // The loop stops at the first failed allocation, leaving the later pointer null.
    for (UDPpacket** packet : {&mSendBuffer, &mReceiveBuffer}) {
        *packet = allocatePacket();
        if (*packet == nullptr) {
            std::cerr << "SDLNet_AllocPacket: " << SDL_GetError() << "\n";
            return false;
        }
    }

    mSocket = SDLNet_UDP_Open(0);
    if (mSocket == nullptr) {
        std::cerr << "SDLNet_UDP_Open: " << SDL_GetError() << "\n";
        return false;
    }

    // The port is cast to Uint16, so a value outside 0..65535 wraps.
    if (SDLNet_ResolveHost(&mServerAddress, host.c_str(), static_cast<Uint16>(port)) != 0) {
        std::cerr << "SDLNet_ResolveHost(" << host << "," << port << ") " << SDL_GetError();
        return false;
    }

    // Set only after every step succeeded; until then Send and ReceiveOne refuse to work.
    mWasInit = true;
    return true;
}

bool Connection::Send(const std::string& text)
{
    // The NUL takes the packet's last byte; a longer text would not fit.
    if (!mWasInit || text.size() > static_cast<std::size_t>(kPacketSize - 1))
        return false;
    // Copies size + 1 bytes so the NUL from c_str goes too; with the size check this is at most
    // 4096 bytes. Example: "abc" is sent with len 4.
    std::memcpy(mSendBuffer->data, text.c_str(), text.size() + 1);
    mSendBuffer->address = mServerAddress;
    mSendBuffer->len = static_cast<int>(text.size() + 1);
    // Channel -1 sends to the packet's own address; SDL_net's count of destinations sent is 0 on
    // failure.
    return SDLNet_UDP_Send(mSocket, -1, mSendBuffer) != 0;
}

bool Connection::sendConnectionRequest(const std::string& text) { return Send(text); }

bool Connection::sendConnectionResponse(bool accepted)
{
    // Example: true sends "<connect>true</connect>".
    return Send(std::string("<connect>") + (accepted ? "true" : "false") + "</connect>");
}

bool Connection::ReceiveOne()
{
    if (!mWasInit)
        return false;
    // Datagrams land in a scratch packet first, so that one from another host
    // never overwrites the last datagram taken from the server.
    Uint8 bytes[kPacketSize];
    // The scratch packet has the same capacity as mReceiveBuffer, so the copy below never exceeds
    // it.
    UDPpacket incoming{};
    incoming.data = bytes;
    incoming.maxlen = kPacketSize;
    while (SDLNet_UDP_Recv(mSocket, &incoming) > 0) {
        // Only the host is compared, not the port, so a datagram from any port on the server's
        // host is taken.
        if (incoming.address.host != mServerAddress.host)
            continue;
        // A negative length is stored as an empty datagram.
        const int length = incoming.len > 0 ? incoming.len : 0;
        std::memcpy(mReceiveBuffer->data, bytes, static_cast<std::size_t>(length));
        mReceiveBuffer->len = length;
        mReceiveBuffer->address = incoming.address;
        return true;
    }
    return false;
}

bool Connection::Receive()
{
    bool received = false;
    // Each ReceiveOne overwrites the buffer, so after the loop only the newest datagram remains.
    while (ReceiveOne())
        received = true;
    return received;
}

std::string Connection::getData()
{
    // Null before Init allocated the packet and after Close.
    if (mReceiveBuffer == nullptr)
        return std::string();
    return ConvertSdlDataBuffer(mReceiveBuffer);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the handshake hands over a copy of the datagram
bool Connection::receiveConnectionResponse(std::string text)
{
    if (text.empty()) {
        std::cout << "Connection answer is empty!! Something is wrong with the client." << std::endl;
        return false;
    }
    std::stringstream stream(text);
    const XMLItem root = XMLSerializer::documentToRoot(stream);
    // A nested or erroneous root only prints a note; the name check below still runs.
    if (root.getItemType() == XML_NESTED || root.getItemType() == XML_ERROREOUS)
        std::cout << "Connection error: answer message corrupted." << std::endl;
    if (root.isNamed("connect")) {
        const std::string answer = root.getContent("");
        // Any other content, including "false", or any other root name falls through to "Invalid
        // message received" and false.
        if (answer == "true")
            return true;
        if (answer == "false")
            std::cout << "Connection refused by the Kickhub" << std::endl;
    }
    std::cout << "Invalid message received" << std::endl;
    return false;
}

void Connection::Close()
{
    // Cleared first so Send and ReceiveOne refuse to work once the resources are gone; nulling
    // each pointer lets Close run again.
    mWasInit = false;
    if (mSocket != nullptr)
        SDLNet_UDP_Close(mSocket);
    mSocket = nullptr;
    SDLNet_FreePacket(mSendBuffer);
    mSendBuffer = nullptr;
    SDLNet_FreePacket(mReceiveBuffer);
    mReceiveBuffer = nullptr;
}
