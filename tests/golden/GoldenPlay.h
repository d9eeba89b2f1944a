#ifndef TESTS_GOLDEN_GOLDENPLAY_H
#define TESTS_GOLDEN_GOLDENPLAY_H

#include <chrono>
#include <string>

#include "GoldenCorpus.h"

namespace golden {

// The five programs, in the order their recordings are kept.
const std::vector<std::string>& programs();

// Plays one game against a built program (agent-a, ..., or a path) and
// records what it did. The agent runs with TRIES -1 (it polls until a
// datagram comes, so that no update ever fails by timing) and SLEEP 100
// microseconds. The game goes in lock-step: one world state, then a wait
// until the program has finished that pass: its datagram came, its standard
// output shows one more failed-update line, or it ended. Only then does the
// next world state go out, so that the agent never finds two datagrams
// waiting (its receive keeps only the newest). A pass that shows none of
// these within passTimeout stalls the game: the program is killed.
Recording playGame(const std::string& program, const Game& game,
                   std::chrono::milliseconds passTimeout = std::chrono::seconds(20));

}  // namespace golden

#endif
