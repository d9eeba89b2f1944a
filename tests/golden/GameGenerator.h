#ifndef TESTS_GOLDEN_GAMEGENERATOR_H
#define TESTS_GOLDEN_GAMEGENERATOR_H

#include <cstdint>
#include <vector>

#include "GoldenCorpus.h"

namespace golden {

// The seed of the recorded corpus.
const std::uint64_t kCorpusSeed = 0x5EED2024C0FFEE11ULL;

// The games of the corpus, the same for every seed on every machine: the
// randomness is a splitmix64 stream of our own and every number that reaches
// a message is printed with a fixed number of decimals.
//
// Each game is one robot (ids 0 to 9, both colours, so every role of both
// teams plays) through stretches of play: a kick-off, open play with the
// ball passed about, the ball at the robot's feet with opponents pressing,
// shots rolling toward the own goal, penalties, standing still long enough
// to count as stuck, standing beyond a side or end line, the own-right
// corner, the robot lost for longer than the search pattern, every play mode,
// flags missing or measured wrongly, numbers written in other forms, and
// datagrams that do not read. The last world state of each reads "time over".
std::vector<Game> generateGames(std::uint64_t seed);

}  // namespace golden

#endif
