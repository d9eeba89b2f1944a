#ifndef TESTS_GOLDEN_GOLDENCORPUS_H
#define TESTS_GOLDEN_GOLDENCORPUS_H

#include <string>
#include <vector>

// The recorded games that pin every output of the five programs.
//
// Files (each one gzip stream; the layout is in tests/golden/README.md):
//   games.gz         the games: for each, the robot's id and colour and the
//                    world-state datagrams the server sends, in order;
//   <program>.gz     what that program did in each game, pass by pass.
//
// Inside, after a magic line, a file is a sequence of records: one tag byte,
// the payload's length as four bytes little-endian, the payload.

namespace golden {

// One game as the server plays it: the handshake, then the world states in
// order, one per pass; the last one reads "time over".
struct Game {
    std::string title;
    int robotId = 0;    // the agent_id of the world states
    bool blue = false;  // the server's table makes the agent blue instead of yellow
    std::vector<std::string> worldStates;
};

// How one pass ended, from the server's side.
enum class PassEnd : char {
    Datagram = 'D',      // the program sent one datagram
    UpdateFailed = 'F',  // no datagram; standard output shows the failed update's line
    Ended = 'E',         // the program ended
    Stalled = 'T',       // none of these within the time allowed; the program was killed
};

struct Pass {
    PassEnd end = PassEnd::Datagram;
    std::string datagram;  // the bytes sent, the trailing NUL included
    std::string out;       // standard output written during the pass
};

// One program's run of one game.
struct Recording {
    std::string title;     // the game's
    std::string startOut;  // standard output before the first world state
    std::vector<Pass> passes;
    std::string exit;  // the exit status in decimal, "signal", or "killed"
    std::string err;   // all of standard error
};

// The corpus folder in the source tree.
std::string corpusDir();

void writeGames(const std::string& path, const std::vector<Game>& games);
std::vector<Game> readGames(const std::string& path);

void writeRecordings(const std::string& path, const std::vector<Recording>& recordings);
std::vector<Recording> readRecordings(const std::string& path);

// The first difference between a recorded and a replayed run, told as the
// game, the pass and the differing datagram or line; empty when they agree.
std::string firstDifference(const Recording& expected, const Recording& actual);

// Bytes made readable: the control characters as \0, \n, \t or \xHH.
std::string visible(const std::string& bytes);

}  // namespace golden

#endif
