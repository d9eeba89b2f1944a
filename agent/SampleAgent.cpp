// The entry point of every agent program: start-up, then one pass of the main
// loop per world state the server sends, until the play mode reads "time over".

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "BasicPlayer.h"
#include "BasicUtils.h"
#include "Client.h"
#include "ClientConnector.h"
#include "ClientException.h"
#include "Connection.h"
#include "Properties.h"
#include "PropertyReader.h"
#include "Run.h"
#include "WorldData.h"
#include "XmlText.h"
#include "util.h"

namespace {

// One row of the lost-robot search: the wheel pair (left, right) for the
// consecutive lost passes up to lastPass (inclusive), after the row before it.
struct SearchRow {
    int lastPass;
    double left;
    double right;
};

// Turn left on the spot, turn right, back up, drive ahead, then two wide
// curves. A lost pass beyond the last row sets nothing and starts over.
const SearchRow kSearchPattern[] = {
    {8, -50, 50}, {15, 50, -50}, {25, -50, -50}, {35, 50, 50}, {45, 31, 80}, {60, 80, 31},
};

// The value of a key that the handshake sends to the server as text. One that
// no XML message can carry ends start-up here, before any datagram goes out,
// rather than reaching the server as a message it would refuse.
std::string messageText(const Properties& props, const std::string& key)
{
    std::string value = props.Get(key);
    if (const char* fault = whyXmlCannotCarry(value))
        throw ClientException("The value of " + key + " " + fault + ", so no message can carry it");
    return value;
}

// Whether the handshake's last message, the agent's parameters, fits one
// datagram with the NUL that the link adds.
bool fitsOneDatagram(const ConnectionParameters& params)
{
    return ClientConnector::parametersMessage(params).size() + 1 <= Connection::kPacketSize;
}

// A name that would make the agent's parameters longer than one datagram ends
// start-up here, before any datagram goes out, rather than leave the server
// without the agent's parameters when the link refuses to send them. The
// length is that of the message as it is written, escapes included. The line
// names the key that does not fit even beside an empty other one, the
// nickname first, or both when only together they do not fit.
void checkParametersFit(const ConnectionParameters& params)
{
    if (fitsOneDatagram(params))
        return;
    const std::string fault = ": the parameters message would not fit one datagram";
    ConnectionParameters nicknameAlone = params;
    nicknameAlone.teamname("");
    if (!fitsOneDatagram(nicknameAlone))
        throw ClientException("The value of NICK_NAME is too long" + fault);
    ConnectionParameters teamnameAlone = params;
    teamnameAlone.nickname("");
    if (!fitsOneDatagram(teamnameAlone))
        throw ClientException("The value of TEAMNAME is too long" + fault);
    throw ClientException("The values of NICK_NAME and TEAMNAME are too long together" + fault);
}

void printLine(const std::string& text) { std::cout << text << std::endl; }

// Sets the wheel pair of the search pattern for the lost count after its
// increment; past the pattern it sets nothing and resets the count.
void searchForMyself(int& lost, BasicPlayer& player)
{
    for (const SearchRow& row : kSearchPattern) {
        if (lost <= row.lastPass) {
            player.ax_set_velocity(row.left, row.right);
            return;
        }
    }
    lost = 0;
}

}  // namespace

// The colour whose port the server's table gives for the port we connected to;
// yellow is asked first, so a port equal to both entries is yellow.
hyTeam client_team(const ServerProperties& server_props, int port)
{
    if (server_props.GetInt("port_team_yellow") == port)
        return TEAM_YELLOW;
    if (server_props.GetInt("port_team_blue") == port)
        return TEAM_BLUE;
    throw ClientException("The connected port is invalid (" + convert_to<std::string>(port) + ")");
}

int main(int argc, char* argv[])
{
    static int lost = 0;  // consecutive passes in which the robot was not found

    // Every error of start-up ends the program the same way: its text on
    // standard output and -1. The objects built so far go as main returns.
    try {
        Properties props;
        std::string host;
        props = read_file_properties("config.ini");
        if (!override_properties_with_cmd(argc, argv, props))
            return -1;

        host = props.propertyValue("SERVER_IP");
        int port = convert_to<int>(props.propertyValue("PORT_TEAM"));

        ConnectionParameters params;
        params.nickname(messageText(props, "NICK_NAME"));
        params.teamname(messageText(props, "TEAMNAME"));
        params.vtId(convert_to<int>(props.Get("VT_ID")));
        params.rcId(convert_to<int>(props.Get("RC_ID")));
        params.movementMode("wheel_velocities");
        checkParametersFit(params);

        int tries = convert_to<int>(props.Get("TRIES"));
        int sleep = convert_to<int>(props.Get("SLEEP"));  // microseconds

        ServerProperties server_props;
        ClientConnector client_connector(host, port);
        client_connector.tries(tries);
        client_connector.retryTime(sleep);
        server_props = client_connector.ConnectToServer(params);

        hyTeam my_team = client_team(server_props, port);

        WorldData gWorldData(sleep, tries, my_team);
        gWorldData.setConnection(client_connector.getConnection());
        printLine("World connection successfully initialized.");

        BasicPlayer gPlayer(my_team);
        gPlayer.setConnection(client_connector.getConnection());
        printLine("Basic player connection successfully initialized.");
        gPlayer.setWorldData(&gWorldData);

        Run gRun;
        bool quit = false;
        while (!quit) {
            if (!gWorldData.updateAll()) {
                printLine("Didn't receive any update message from server.");
                continue;
            }
            if (gWorldData.hyPlayMode() == "time over") {
                quit = true;
                continue;
            }
            if (!gWorldData.ax_i_am_lost()) {
                lost = 0;
                // A failed look-up of the world model or a skill costs only
                // this pass: its text is printed and whatever command is
                // pending goes out, so the server still gets its answer and
                // the next world state starts afresh.
                try {
                    gRun.behave(gWorldData, gPlayer);
                } catch (const std::exception& error) {
                    printLine(error.what());
                }
            } else {
                printLine("Where I'am?!");
                ++lost;
                searchForMyself(lost, gPlayer);
            }
            gPlayer.ax_flush();
        }
        printLine("Ending program.");
        // The normal end: no destructor of the objects above runs.
        std::exit(0);
    } catch (const std::exception& error) {
        printLine(error.what());
        return -1;
    }
}
