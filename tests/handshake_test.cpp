// The six-message handshake of ClientConnector against the scripted server on
// 127.0.0.1, and the handshake's message classes.

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ClientConnector.h"
#include "ClientException.h"
#include "ScriptedServer.h"
#include "XMLSerializer.h"
#include "Xml_Connection.h"

namespace {

using namespace std::chrono_literals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

const std::string kAnswered = "Received response for connection request\n";
const std::string kConfirmed = "Sent connection responde to server, waiting for parameters\n";
const std::string kParameters = "Received parameters from server\n";

std::string opening(int tries, int sleepMicros)
{
    return "Trying " + std::to_string(tries) + " times \nSleeping " + std::to_string(sleepMicros) +
           " usecs\n";
}

// What one call of ConnectToServer did.
struct Outcome {
    std::optional<ServerProperties> properties;  // none when it threw
    std::string error;                           // what() of the ClientException
    std::string out;                             // standard output
    std::chrono::steady_clock::duration took{};
};

ConnectionParameters robot()
{
    ConnectionParameters params;
    params.rcId(7);
    params.vtId(-3);
    params.nickname("R2 & <D2>");
    params.teamname("Blue Lions");
    params.movementMode("wheel_velocities");
    return params;
}

// Runs the handshake against host:port with the budget (tries, retry time in
// microseconds; none keeps the connector's default).
Outcome connect(const std::string& host, int port, std::optional<int> tries = std::nullopt,
                std::optional<int> sleepMicros = std::nullopt, const ConnectionParameters& params = robot())
{
    ClientConnector connector(host, port);
    // The connector never frees its link; the test does, once it is done.
    std::unique_ptr<Connection> link(connector.getConnection());
    if (tries)
        connector.tries(*tries);
    if (sleepMicros)
        connector.retryTime(*sleepMicros);
    Outcome outcome;
    CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    try {
        outcome.properties = connector.ConnectToServer(params);
    } catch (const ClientException& error) {
        outcome.error = error.what();
    }
    outcome.took = std::chrono::steady_clock::now() - start;
    outcome.out = GetCapturedStdout();
    return outcome;
}

// An element's tag and its children as (tag, text), in document order.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> children;
};

Element parse(const std::string& datagram)
{
    std::istringstream stream(datagram);
    const XMLItem root = XMLSerializer::documentToRoot(stream);
    std::vector<XMLItem> items;
    XMLSerializer::itemize(root, items);
    Element element{root.getName(), {}};
    for (const XMLItem& item : items)
        element.children.emplace_back(item.getName(), item.getContent(""));
    return element;
}

bool endsWithNul(const std::string& datagram) { return !datagram.empty() && datagram.back() == '\0'; }

TEST(Handshake, SixMessagesInOrder)
{
    ScriptedServer server;
    const Outcome outcome = connect("127.0.0.1", server.port());

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(opening(20, 5000) + kAnswered + kConfirmed + kParameters, outcome.out);
    EXPECT_EQ(server.port(), outcome.properties->GetInt("port_team_yellow"));
    EXPECT_EQ(server.port() + 1, outcome.properties->GetInt("port_team_blue"));

    ASSERT_TRUE(server.waitForHandshake(2s));
    const std::vector<std::string> received = server.received();
    ASSERT_EQ(3u, received.size());

    // 1: the connect request, sent once.
    EXPECT_TRUE(endsWithNul(received[0]));
    const Element request = parse(received[0]);
    EXPECT_EQ("connect", request.name);
    const decltype(request.children) requestLeaves = {{"type", "Client"}, {"protocol_version", "1.1"}};
    EXPECT_EQ(requestLeaves, request.children);

    // 4: the confirmation, without whitespace.
    EXPECT_EQ(std::string("<connect>true</connect>\0", 24), received[1]);

    // 6: the agent's parameters, ids in decimal and texts unchanged.
    EXPECT_TRUE(endsWithNul(received[2]));
    EXPECT_EQ(received[2], server.agentParameters());
    const Element own = parse(received[2]);
    EXPECT_EQ("parameters", own.name);
    const decltype(own.children) ownLeaves = {{"rc_id", "7"},
                                              {"vt_id", "-3"},
                                              {"nickname", "R2 & <D2>"},
                                              {"teamname", "Blue Lions"},
                                              {"movement_mode", "wheel_velocities"}};
    EXPECT_EQ(ownLeaves, own.children);

    // After the handshake the link carries the game.
    EXPECT_FALSE(server.nextDatagram(20ms).has_value());
}

TEST(Handshake, RefusalIsPrintedAndTheAgentKeepsWaiting)
{
    ServerScript script;
    script.refusals = 1;
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port());

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(opening(20, 5000) + "Connection refused by the Kickhub\nInvalid message received\n" +
                  kAnswered + kConfirmed + kParameters,
              outcome.out);
    ASSERT_TRUE(server.waitForHandshake(2s));
    EXPECT_EQ(3u, server.received().size());
}

// The server answers 100 ms after the request; the agent polls every 600 ms,
// so its first poll is empty and every later one finds what the server sent.
// A retry that long leaves half of it, 300 ms, for the work of a loaded
// machine before a sleep too many would show.
// The budget then decides: the empty poll, a refusal and the description
// cost a try and a sleep each, the accepting answer costs neither, and the
// parameters need one try left and end the handshake without a sleep. When
// the parameters already wait behind the description, only the cost of the
// description pass keeps them from being taken at once.
TEST(Handshake, EveryPassButTheAcceptingAnswerCostsATry)
{
    const auto retry = 600ms;
    const struct {
        int refusals;
        bool parametersBehindDescription;
        int tries;
        bool connects;
        // clang-format off
    } cases[] = {
        {0, false, 2, false},
        {0, false, 3, true},
        {1, false, 3, false},
        {1, false, 4, true},
        {0, true, 2, false},
        {0, true, 3, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        ServerScript script;
        script.refusals = c.refusals;
        script.answerDelay = 100ms;
        script.parametersBehindDescription = c.parametersBehindDescription;
        ScriptedServer server(script);
        const Outcome outcome = connect("127.0.0.1", server.port(), c.tries,
                                        static_cast<int>(std::chrono::microseconds(retry).count()));
        const std::string label =
            std::to_string(c.refusals) + " refusals, " + std::to_string(c.tries) + " tries, parameters " +
            (c.parametersBehindDescription ? "behind the description" : "on confirmation");
        EXPECT_EQ(c.connects, outcome.properties.has_value()) << label << ": " << outcome.out;
        if (c.connects) {
            // tries - 1 sleeps; one more, after the accepting answer or the
            // parameters, would pass the mark of tries - 1/2 retry times,
            // and one less, after the description, would not reach tries - 1.
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(outcome.took).count();
            EXPECT_LT(outcome.took, retry * (2 * c.tries - 1) / 2) << label << ": " << took << " ms";
            EXPECT_GE(outcome.took, retry * (c.tries - 1)) << label << ": " << took << " ms";
        } else {
            EXPECT_EQ("Could not connect to 127.0.0.1:" + std::to_string(server.port()) + " after " +
                          std::to_string(c.tries) + " tries",
                      outcome.error);
        }
    }
}

TEST(Handshake, NoAnswerSpendsTheWholeBudget)
{
    ServerScript script;
    script.answer = false;
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port(), 3, 2000);

    EXPECT_FALSE(outcome.properties.has_value());
    EXPECT_EQ("Could not connect to 127.0.0.1:" + std::to_string(server.port()) + " after 3 tries",
              outcome.error);
    EXPECT_EQ(opening(3, 2000), outcome.out);
    EXPECT_GE(outcome.took, 6ms);  // one sleep per try
    // The request is never sent again.
    EXPECT_TRUE(server.nextDatagram(1s).has_value());
    EXPECT_FALSE(server.nextDatagram(30ms).has_value());
    EXPECT_EQ(1u, server.receivedCount());
}

TEST(Handshake, NoBudgetFailsAtOnce)
{
    ServerScript script;
    script.answer = false;
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port(), 0, 1000000);

    EXPECT_FALSE(outcome.properties.has_value());
    EXPECT_EQ("Could not connect to 127.0.0.1:" + std::to_string(server.port()) + " after 0 tries",
              outcome.error);
    EXPECT_EQ(opening(0, 1000000), outcome.out);
    EXPECT_LT(outcome.took, 500ms);  // not a single sleep of a second
    EXPECT_TRUE(server.nextDatagram(1s).has_value());
    EXPECT_EQ(1u, server.receivedCount());
}

TEST(Handshake, NegativeBudgetWaitsForTheServer)
{
    ServerScript script;
    script.answerDelay = 100ms;
    ScriptedServer server(script);
    // About a hundred empty polls before the answer comes.
    const Outcome outcome = connect("127.0.0.1", server.port(), -1, 1000);

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(opening(-1, 1000) + kAnswered + kConfirmed + kParameters, outcome.out);
}

TEST(Handshake, NegativeRetryTimeDoesNotSleep)
{
    ServerScript script;
    script.answer = false;
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port(), 3, -1);

    EXPECT_EQ("Could not connect to 127.0.0.1:" + std::to_string(server.port()) + " after 3 tries",
              outcome.error);
    EXPECT_EQ(opening(3, -1), outcome.out);
    EXPECT_LT(outcome.took, 1s);  // not three sleeps of over an hour
}

TEST(Handshake, AnyDatagramAfterTheAnswerIsTheDescription)
{
    ServerScript script;
    script.description = "<world_data><time>12.5</time><playMode>play on</playMode></world_data>";
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port());

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(opening(20, 5000) + kAnswered + kConfirmed + kParameters, outcome.out);
    ASSERT_TRUE(server.waitForHandshake(2s));
    EXPECT_EQ(std::string("<connect>true</connect>\0", 24), server.received().at(1));
}

TEST(Handshake, PropertiesChildrenMergeAndTheLaterValueWins)
{
    ServerScript script;
    script.properties = {
        {{"port_team_yellow", "3000"}, {"port_team_blue", "3999"}},
        {{"port_team_blue", "3001"}, {"goal_width", "700"}},
    };
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port());

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(3000, outcome.properties->GetInt("port_team_yellow"));
    EXPECT_EQ(3001, outcome.properties->GetInt("port_team_blue"));
    EXPECT_EQ(700, outcome.properties->GetInt("goal_width"));
}

TEST(Handshake, BlueTableNamesTheServerPortForBlue)
{
    ServerScript script;
    script.agentIsBlue = true;
    ScriptedServer server(script);
    const Outcome outcome = connect("127.0.0.1", server.port());

    ASSERT_TRUE(outcome.properties.has_value()) << outcome.error;
    EXPECT_EQ(server.port(), outcome.properties->GetInt("port_team_blue"));
    EXPECT_EQ(server.port() + 1, outcome.properties->GetInt("port_team_yellow"));
}

// A link that did not come up refuses the connect request, which can then
// bring no answer: the handshake fails at once rather than wait out a budget
// of 2 s, and its error names the whole budget.
TEST(Handshake, LinkThatDidNotComeUpFailsAtItsRequest)
{
    testing::internal::CaptureStderr();
    const Outcome outcome = connect("256.256.256.256", 4000, 200, 10000);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(0u, err.rfind("SDLNet_ResolveHost(256.256.256.256,4000) ", 0)) << err;
    EXPECT_FALSE(outcome.properties.has_value());
    EXPECT_EQ("Could not connect to 256.256.256.256:4000 after 200 tries", outcome.error);
    EXPECT_EQ(opening(200, 10000), outcome.out);
    EXPECT_LT(outcome.took, 1s);
}

// The link refuses a text longer than one datagram holds. When it refuses the
// agent's parameters, the server never got them: the handshake has failed,
// and no table comes back as if it had succeeded.
TEST(Handshake, RefusedParametersFailTheHandshake)
{
    ScriptedServer server;
    ConnectionParameters params = robot();
    params.nickname(std::string(Connection::kPacketSize, 'n'));
    const Outcome outcome = connect("127.0.0.1", server.port(), std::nullopt, std::nullopt, params);

    EXPECT_FALSE(outcome.properties.has_value());
    EXPECT_EQ("Could not connect to 127.0.0.1:" + std::to_string(server.port()) + " after 20 tries",
              outcome.error);
    EXPECT_EQ(opening(20, 5000) + kAnswered + kConfirmed + kParameters, outcome.out);
    EXPECT_FALSE(server.waitForHandshake(200ms));
    EXPECT_EQ(2u, server.received().size());
}

TEST(ClientConnector, DefaultBudget)
{
    ClientConnector connector("127.0.0.1", 4000);
    std::unique_ptr<Connection> link(connector.getConnection());
    EXPECT_EQ(20, connector.tries());
    EXPECT_EQ(5000, connector.retryTime());
    EXPECT_EQ(link.get(), connector.getConnection());
}

TEST(HandshakeMessages, ServerConnectReadsItsLeavesInAnyOrder)
{
    std::istringstream stream(
        "<connect><movement_mode>wheel_velocities</movement_mode><extra>1</extra>"
        "<protocol_version>1.1</protocol_version><type>Server</type></connect>");
    ServerToClientConnect description;
    EXPECT_TRUE(description.read(XMLSerializer::documentToRoot(stream)));
    EXPECT_EQ("Server", description.mType);
    EXPECT_EQ("1.1", description.mProtocolVersion);
    EXPECT_EQ("wheel_velocities", description.mMovementMode);
}

TEST(HandshakeMessages, AgentParametersReadBackWhatTheyWrite)
{
    ClientToServerParameters written;
    written.mRcId = 12;
    written.mVtId = 3;
    written.mNickName = "kicker";
    written.mTeamName = "";
    written.mMovementMode = "wheel_velocities";
    std::stringstream text;
    XMLSerializer::writeNestedNode(&text, &written, 0);

    ClientToServerParameters read;
    EXPECT_TRUE(read.read(XMLSerializer::documentToRoot(text)));
    EXPECT_EQ(12, read.mRcId);
    EXPECT_EQ(3, read.mVtId);
    EXPECT_EQ("kicker", read.mNickName);
    EXPECT_EQ("", read.mTeamName);
    EXPECT_EQ("wheel_velocities", read.mMovementMode);
}

}  // namespace
