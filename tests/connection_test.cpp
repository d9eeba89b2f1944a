// The UDP link against a scripted server on 127.0.0.1 that never answers on
// its own: the tests decide every datagram that reaches the agent.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Connection.h"
#include "ScriptedServer.h"

namespace {

using namespace std::chrono_literals;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

ServerScript silent()
{
    ServerScript script;
    script.answer = false;
    return script;
}

// Gives the kernel time to deliver what was just sent to a loopback socket.
void settle() { std::this_thread::sleep_for(20ms); }

// A link to a silent server; the server has learnt the link's address from a
// first datagram, which the fixture has taken off its queue again.
class ConnectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(link.Init("127.0.0.1", server.port()));
        ASSERT_TRUE(link.Send("hello"));
        ASSERT_TRUE(server.nextDatagram(2s).has_value());
    }

    ScriptedServer server{silent()};
    Connection link;
};

TEST_F(ConnectionTest, SendPutsTheTextAndOneNulInOneDatagram)
{
    ASSERT_TRUE(link.Send("abc"));
    const auto datagram = server.nextDatagram(2s);
    ASSERT_TRUE(datagram.has_value());
    EXPECT_EQ(std::string("abc\0", 4), *datagram);
    EXPECT_FALSE(server.nextDatagram(50ms).has_value());
    EXPECT_EQ(2u, server.receivedCount());
}

TEST_F(ConnectionTest, SendTakesAtMost4095Characters)
{
    ASSERT_TRUE(link.Send(std::string(4095, 'x')));
    const auto datagram = server.nextDatagram(2s);
    ASSERT_TRUE(datagram.has_value());
    EXPECT_EQ(std::string(4095, 'x') + '\0', *datagram);

    // The NUL would not fit: nothing goes out.
    EXPECT_FALSE(link.Send(std::string(4096, 'x')));
    EXPECT_FALSE(server.nextDatagram(50ms).has_value());
}

TEST_F(ConnectionTest, ConnectionResponseIsTheConnectLeaf)
{
    const struct {
        bool accepted;
        std::string wire;
    } cases[] = {
        {true, std::string("<connect>true</connect>\0", 24)},
        {false, std::string("<connect>false</connect>\0", 25)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(link.sendConnectionResponse(c.accepted));
        const auto datagram = server.nextDatagram(2s);
        ASSERT_TRUE(datagram.has_value());
        EXPECT_EQ(c.wire, *datagram) << "accepted " << c.accepted;
    }
}

TEST_F(ConnectionTest, NothingWaitingTakesNothing)
{
    EXPECT_FALSE(link.ReceiveOne());
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ("", link.getData());
}

TEST_F(ConnectionTest, ReceiveKeepsTheNewestDatagram)
{
    ASSERT_TRUE(server.sendToAgent("<first/>"));
    ASSERT_TRUE(server.sendToAgent("<second/>"));
    settle();
    EXPECT_TRUE(link.Receive());
    EXPECT_EQ("<second/>", link.getData());

    // Reading consumes nothing; an empty drain keeps the last datagram.
    EXPECT_EQ("<second/>", link.getData());
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ("<second/>", link.getData());
}

TEST_F(ConnectionTest, ReceiveOneTakesOneDatagramAtATime)
{
    ASSERT_TRUE(server.sendToAgent("one"));
    ASSERT_TRUE(server.sendToAgent("two"));
    settle();
    ASSERT_TRUE(link.ReceiveOne());
    EXPECT_EQ("one", link.getData());
    ASSERT_TRUE(link.ReceiveOne());
    EXPECT_EQ("two", link.getData());
    EXPECT_FALSE(link.ReceiveOne());
}

TEST_F(ConnectionTest, GetDataKeepsEveryByte)
{
    const struct {
        std::string sent;
        std::string data;
    } cases[] = {
        {"", ""},
        {std::string("<a/>\0", 5), std::string("<a/>\0", 5)},
        {std::string("x\0y", 3), std::string("x\0y", 3)},
        // Only the packet's 4096 bytes of a longer datagram arrive.
        {std::string(5000, 'z'), std::string(4096, 'z')},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(server.sendToAgent(c.sent));
        settle();
        EXPECT_TRUE(link.ReceiveOne()) << c.sent.size() << " bytes sent";
        EXPECT_EQ(c.data, link.getData()) << c.sent.size() << " bytes sent";
    }
}

TEST_F(ConnectionTest, DatagramsFromAnotherHostAreDropped)
{
    ASSERT_TRUE(server.sendToAgentFromOtherHost("<intruder/>"));
    settle();
    EXPECT_FALSE(link.ReceiveOne());
    EXPECT_EQ("", link.getData());

    ASSERT_TRUE(server.sendToAgentFromOtherHost("<intruder/>"));
    ASSERT_TRUE(server.sendToAgent("<server/>"));
    settle();
    EXPECT_TRUE(link.ReceiveOne());
    EXPECT_EQ("<server/>", link.getData());

    // Alone in the socket it neither counts nor replaces what was taken.
    ASSERT_TRUE(server.sendToAgentFromOtherHost("<intruder/>"));
    settle();
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ("<server/>", link.getData());

    // A drain passes over it to the server's newest datagram.
    ASSERT_TRUE(server.sendToAgent("<older/>"));
    ASSERT_TRUE(server.sendToAgent("<newest/>"));
    ASSERT_TRUE(server.sendToAgentFromOtherHost("<intruder/>"));
    settle();
    EXPECT_TRUE(link.Receive());
    EXPECT_EQ("<newest/>", link.getData());
}

// A link whose Init failed, or that was never initialised, sends nothing,
// takes nothing and is safe to close and destroy.
TEST(ConnectionWithoutLink, SendsAndTakesNothing)
{
    ScriptedServer server{silent()};

    Connection never;
    EXPECT_FALSE(never.Send("abc"));
    EXPECT_FALSE(never.ReceiveOne());
    EXPECT_FALSE(never.Receive());
    EXPECT_EQ("", never.getData());
    never.Close();

    Connection unresolved;
    CaptureStderr();
    const bool initialised = unresolved.Init("256.256.256.256", server.port());
    const std::string err = GetCapturedStderr();
    EXPECT_FALSE(initialised);
    // The line names host and port and ends without a newline.
    EXPECT_EQ("SDLNet_ResolveHost(256.256.256.256," + std::to_string(server.port()) + ") " + SDL_GetError(),
              err);
    EXPECT_FALSE(unresolved.Send("abc"));
    EXPECT_FALSE(unresolved.sendConnectionResponse(true));
    EXPECT_FALSE(unresolved.Receive());
    EXPECT_EQ("", unresolved.getData());
    EXPECT_FALSE(server.nextDatagram(50ms).has_value());
    unresolved.Close();
    unresolved.Close();
}

TEST(ConnectionWithoutLink, ClosedLinkSendsAndTakesNothing)
{
    ScriptedServer server{silent()};
    Connection link;
    ASSERT_TRUE(link.Init("127.0.0.1", server.port()));
    link.Close();
    EXPECT_FALSE(link.Send("abc"));
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ("", link.getData());
    EXPECT_EQ(0u, server.receivedCount());
}

TEST(ReceiveConnectionResponse, AcceptsOnlyTheTrueConnectLeaf)
{
    const std::string invalid = "Invalid message received\n";
    const std::string corrupted = "Connection error: answer message corrupted.\n";
    const struct {
        std::string text;
        bool accepted;
        std::string printed;
    } cases[] = {
        {"<connect>true</connect>", true, ""},
        {std::string("<connect>true</connect>\0", 24), true, ""},
        {"", false, "Connection answer is empty!! Something is wrong with the client.\n"},
        {"<connect>false</connect>", false, "Connection refused by the Kickhub\n" + invalid},
        {"<connect>True</connect>", false, invalid},
        {"<connect> true</connect>", false, invalid},
        {"<connect>yes</connect>", false, invalid},
        {"<connect/>", false, invalid},
        {"<answer>true</answer>", false, invalid},
        {"<answer>false</answer>", false, invalid},
        {"<connect><type>Server</type></connect>", false, corrupted + invalid},
        {"not xml at all", false, corrupted + invalid},
        // An accepting answer in text that is not UTF-8 (a stray continuation byte) is no answer.
        {"<connect x=\"\x80\">true</connect>", false, corrupted + invalid},
        // The corrupted-message line does not end the test.
        {"<connect>true<x/></connect>", true, corrupted},
    };
    Connection link;
    for (const auto& c : cases) {
        CaptureStdout();
        const bool accepted = link.receiveConnectionResponse(c.text);
        EXPECT_EQ(c.printed, GetCapturedStdout()) << c.text;
        EXPECT_EQ(c.accepted, accepted) << c.text;
    }
}

}  // namespace
