// What one pass of the main loop costs, and what reading its world state
// costs, each against a bare pugixml parse of the same datagram in the same
// run. A program's bodies are chosen when it is linked, so this source is
// built once per program, as pass-benchmark-<program>.
//
// Every benchmark works through the same fixed set of full world states, one
// iteration being the whole set; the column per_datagram is the time of one
// world state. After the table come the two ratios, from this run's medians
// and fastest repetitions (or from its single runs without repetitions).

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "BasicPlayer.h"
#include "BasicUtils.h"
#include "Connection.h"
#include "Run.h"
#include "SceneBuilder.h"
#include "WorldData.h"
#include "XMLSerializer.h"
#include "Xml_CommandInterface.h"

namespace {

// The field of the scenes, mm.
const double kFieldWidth = 3000;
const double kFieldLength = 4000;
const double kGoalWidth = 600;

// Where the robots 0 to 4 stand in their own team frame: the goalkeeper, two
// backs, two forwards.
const cartesian_t kTeamSpots[5] = {{0, -1850}, {-600, -1000}, {600, -1000}, {-500, 400}, {500, 400}};
// Where the opponents 5 to 9 stand in the robot's team frame.
const std::vector<cartesian_t> kOpponentSpots = {
    {0, 1850}, {600, 1000}, {-600, 1000}, {500, -400}, {-450, -350}};

// One moment of play, seen in turn by every robot of both colours.
struct Situation {
    cartesian_t ball;
    // A field player stands 25 mm behind the ball, in kicking reach, instead
    // of at its spot; the goalkeeper always keeps its goal.
    bool fieldPlayerOnBall;
    double headingDegrees;
};

// clang-format off
const Situation kSituations[] = {
    {{250, -1450}, false, 90},   // the ball deep in the own half
    {{-300, -800}, true, 90},    // the robot on the ball in its own half
    {{150, 1300}, true, 45},     // the robot on the ball before the opponent goal
    {{-900, 700}, false, 250},   // the ball on the opponent wing, the robot turned away
    {{20, -1825}, false, 120},   // the ball at the goalkeeper's feet
};
// clang-format on

// One world state as the server sends it, and the colour of the robot it is for.
struct Datagram {
    hyTeam team;
    std::string text;
};

// Every situation for every robot id 0 to 4 of both colours: all nineteen
// flags, the four teammates and the five opponents found, "play on".
std::vector<Datagram> worldStates()
{
    std::vector<Datagram> datagrams;
    for (hyTeam team : {TEAM_YELLOW, TEAM_BLUE}) {
        for (const Situation& situation : kSituations) {
            for (int id = 0; id < 5; ++id) {
                const bool onBall = situation.fieldPlayerOnBall && id != 0;
                const cartesian_t me =
                    onBall ? cartesian_t{situation.ball.x, situation.ball.y - 25} : kTeamSpots[id];
                SceneBuilder scene(kFieldWidth, kFieldLength, kGoalWidth, team);
                scene.me(id, me, situation.headingDegrees).ball(situation.ball);
                scene.time(30 + 0.1 * static_cast<double>(datagrams.size()));
                for (int uid = 0; uid < 5; ++uid) {
                    if (uid != id)
                        scene.teammate(uid, kTeamSpots[uid]);
                }
                scene.opponentsFoundAt(kOpponentSpots);
                datagrams.push_back(Datagram{team, scene.xml()});
            }
        }
    }
    return datagrams;
}

// The text that ax_flush sends for a wheel command.
std::string wheelCommandText()
{
    Command command;
    command.setVelocity(60, 31);
    std::stringstream doc;
    XMLSerializer::writeNestedNode(&doc, &command, 0);
    return doc.str();
}

// A UDP socket on 127.0.0.1 that takes the agent's commands in the place of
// the server.
class CommandSink {
public:
    CommandSink() : mSocket(socket(AF_INET, SOCK_DGRAM, 0))
    {
        if (mSocket < 0)
            throw std::runtime_error(std::string("command sink: socket: ") + std::strerror(errno));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            const std::string reason = std::strerror(errno);
            close(mSocket);
            throw std::runtime_error("command sink: bind: " + reason);
        }
        mPort = ntohs(address.sin_port);
    }

    ~CommandSink() { close(mSocket); }

    CommandSink(const CommandSink&) = delete;
    CommandSink& operator=(const CommandSink&) = delete;

    int port() const { return mPort; }

    // Takes every waiting datagram; returns how many there were.
    int drain()
    {
        char datagram[Connection::kPacketSize];
        int count = 0;
        while (recv(mSocket, datagram, sizeof datagram, MSG_DONTWAIT) >= 0)
            ++count;
        return count;
    }

private:
    int mSocket;
    int mPort = 0;
};

// main's objects for a robot of one colour, sending on the shared link.
struct MainObjects {
    MainObjects(hyTeam team, Connection& link) : world(0, 1, team), player(team)
    {
        world.setConnection(&link);
        player.setConnection(&link);
        player.setWorldData(&world);
    }

    WorldData world;
    BasicPlayer player;
    Run run;
    long behaviourErrors = 0;  // passes whose behaviour threw, which main prints
};

// Everything the benchmarks share: the world states, the link to the sink
// and the agents of both colours.
class Bench {
public:
    Bench() : mDatagrams(worldStates()), mCommand(wheelCommandText())
    {
        if (!mLink.Init("127.0.0.1", mSink.port()))
            throw std::runtime_error("the link to the command sink did not open");
    }

    const std::vector<Datagram>& datagrams() const { return mDatagrams; }
    const std::string& command() const { return mCommand; }
    Connection& link() { return mLink; }
    CommandSink& sink() { return mSink; }
    MainObjects& agentFor(hyTeam team) { return team == TEAM_BLUE ? mBlue : mYellow; }
    long behaviourErrors() const { return mYellow.behaviourErrors + mBlue.behaviourErrors; }

private:
    std::vector<Datagram> mDatagrams;
    std::string mCommand;
    CommandSink mSink;
    Connection mLink;
    MainObjects mYellow{TEAM_YELLOW, mLink};
    MainObjects mBlue{TEAM_BLUE, mLink};
};

// A fresh document per datagram, parsed the way documentToRoot parses it.
// Out of line, like the other measured calls, so that a profile counts it per
// datagram.
__attribute__((noinline)) bool bareParse(const std::string& text)
{
    pugi::xml_document document;
    return document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
}

// What main does for a world state in which the robot is found: read it,
// behave (an error costs only the pass), send the pending command. False when
// the world state would not take that road.
__attribute__((noinline)) bool onePass(MainObjects& agent, const std::string& text)
{
    if (!agent.world.readDatagram(text) || agent.world.hyPlayMode() == "time over" ||
        agent.world.ax_i_am_lost())
        return false;
    try {
        agent.run.behave(agent.world, agent.player);
    } catch (const std::exception&) {
        // main prints the error's text here; the benchmark counts it instead.
        ++agent.behaviourErrors;
    }
    agent.player.ax_flush();
    return true;
}

// Time per world state, beside the time per iteration (the whole set).
void countPerDatagram(benchmark::State& state, const Bench& bench)
{
    state.counters["per_datagram"] =
        benchmark::Counter(static_cast<double>(bench.datagrams().size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Takes the commands of the last iteration off the sink, outside the timing;
// every one of them must have arrived.
bool collectCommands(benchmark::State& state, Bench& bench, int sent)
{
    state.PauseTiming();
    const int received = bench.sink().drain();
    state.ResumeTiming();
    if (received == sent)
        return true;
    state.SkipWithError("the sink did not receive every command sent");
    return false;
}

void benchBareParse(benchmark::State& state, Bench& bench)
{
    for (auto _ : state) {
        for (const Datagram& datagram : bench.datagrams())
            benchmark::DoNotOptimize(bareParse(datagram.text));
    }
    countPerDatagram(state, bench);
}

void benchRead(benchmark::State& state, Bench& bench)
{
    for (auto _ : state) {
        for (const Datagram& datagram : bench.datagrams()) {
            if (!bench.agentFor(datagram.team).world.readDatagram(datagram.text)) {
                state.SkipWithError("a world state did not read");
                return;
            }
        }
    }
    countPerDatagram(state, bench);
}

void benchPass(benchmark::State& state, Bench& bench)
{
    const int sent = static_cast<int>(bench.datagrams().size());
    for (auto _ : state) {
        for (const Datagram& datagram : bench.datagrams()) {
            if (!onePass(bench.agentFor(datagram.team), datagram.text)) {
                state.SkipWithError("a world state did not read, ended the game or lost the robot");
                return;
            }
        }
        if (!collectCommands(state, bench, sent))
            return;
    }
    countPerDatagram(state, bench);
}

void benchBareSend(benchmark::State& state, Bench& bench)
{
    const int sent = static_cast<int>(bench.datagrams().size());
    for (auto _ : state) {
        for (int k = 0; k < sent; ++k)
            benchmark::DoNotOptimize(bench.link().Send(bench.command()));
        if (!collectCommands(state, bench, sent))
            return;
    }
    countPerDatagram(state, bench);
}

// The fastest of the repetitions: the one that other load on the machine
// disturbed least.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The console table, then the ratios of one pass and of reading to the bare
// parse, each from the wall time per iteration of this run: of the medians of
// the repetitions and of the fastest ones, or of the single runs without
// repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                mMedians[name] = run.GetAdjustedRealTime();
                mRepetitions = run.repetitions;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                mFastest[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && run.repetitions == 1) {
                mMedians[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios()
    {
        printRatio("one pass", "pass");
        printRatio("reading", "read");
    }

private:
    // The ratio of a benchmark's time to the bare parse's, both from times;
    // 0 when one of them did not run.
    static double ratio(const std::map<std::string, double>& times, const std::string& benchmarkName)
    {
        const auto measured = times.find(benchmarkName);
        const auto parse = times.find("bare_parse");
        if (measured == times.end() || parse == times.end())
            return 0;
        return measured->second / parse->second;
    }

    void printRatio(const std::string& what, const std::string& benchmarkName)
    {
        const double ofMedians = ratio(mMedians, benchmarkName);
        if (ofMedians == 0)
            return;
        std::ostringstream line;
        line << AGENT_PROGRAM << ": " << what << " / bare parse = " << std::fixed << std::setprecision(1)
             << ofMedians << " (wall time";
        if (mRepetitions > 1) {
            line << ": medians of " << mRepetitions << " repetitions; " << ratio(mFastest, benchmarkName)
                 << " from the fastest of each";
        }
        GetOutputStream() << line.str() << ")\n";
    }

    std::map<std::string, double> mMedians;  // wall time per iteration, by benchmark
    std::map<std::string, double> mFastest;  // the same of the fastest repetition
    long mRepetitions = 1;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        Bench bench;
        const std::pair<const char*, void (*)(benchmark::State&, Bench&)> benchmarks[] = {
            {"bare_parse", benchBareParse},
            {"read", benchRead},
            {"pass", benchPass},
            {"bare_send", benchBareSend}};
        for (const auto& [name, measure] : benchmarks) {
            benchmark::RegisterBenchmark(
                name, [&bench, measure = measure](benchmark::State& state) { measure(state, bench); })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->ComputeStatistics("min", fastest);
        }

        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
        if (bench.behaviourErrors() > 0)
            std::cout << AGENT_PROGRAM << ": " << bench.behaviourErrors() << " passes ended in an error\n";
        benchmark::Shutdown();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
