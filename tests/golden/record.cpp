// Records the golden corpus: plays every game against each program and
// writes what each did. Run it only when an output is meant to change:
//
//   build/tests/golden/record                 re-record the outputs of all five programs
//   build/tests/golden/record agent-b         ... of some programs only
//   build/tests/golden/record --games         make the games anew from the seed first
//   build/tests/golden/record --out DIR       write into DIR instead of tests/golden
//
// The games are read from (or, with --games, written to) games.gz in the
// output folder's place, tests/golden unless --out names another.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "GameGenerator.h"
#include "GoldenCorpus.h"
#include "GoldenPlay.h"

namespace {

struct Summary {
    std::string program;
    std::size_t passes = 0;
    std::size_t stalls = 0;
    double seconds = 0;
    std::string error;
};

void record(const std::vector<golden::Game>& games, const std::string& folder, Summary& summary)
{
    try {
        const auto start = std::chrono::steady_clock::now();
        std::vector<golden::Recording> recordings;
        for (const golden::Game& game : games) {
            recordings.push_back(golden::playGame(summary.program, game));
            summary.passes += recordings.back().passes.size();
            for (const golden::Pass& pass : recordings.back().passes)
                summary.stalls += pass.end == golden::PassEnd::Stalled ? 1 : 0;
        }
        golden::writeRecordings(folder + "/" + summary.program + ".gz", recordings);
        summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } catch (const std::exception& error) {
        summary.error = error.what();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string folder = golden::corpusDir();
    bool newGames = false;
    std::vector<std::string> chosen;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--games") {
            newGames = true;
        } else if (arg == "--out" && k + 1 < argc) {
            folder = argv[++k];
        } else if (!arg.empty() && arg[0] != '-') {
            chosen.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: record [--games] [--out DIR] [program...]\n");
            return 2;
        }
    }
    if (chosen.empty())
        chosen = golden::programs();

    try {
        const std::string gamesPath = folder + "/games.gz";
        if (newGames)
            golden::writeGames(gamesPath, golden::generateGames(golden::kCorpusSeed));
        const std::vector<golden::Game> games = golden::readGames(gamesPath);
        std::size_t worldStates = 0;
        for (const golden::Game& game : games)
            worldStates += game.worldStates.size();
        std::printf("%zu games, %zu world states\n", games.size(), worldStates);

        // The programs record side by side, each its own server and process.
        std::vector<Summary> summaries(chosen.size());
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            summaries[k].program = chosen[k];
            threads.emplace_back(record, std::cref(games), std::cref(folder), std::ref(summaries[k]));
        }
        for (std::thread& thread : threads)
            thread.join();

        int status = 0;
        for (const Summary& summary : summaries) {
            if (!summary.error.empty()) {
                std::printf("%s: %s\n", summary.program.c_str(), summary.error.c_str());
                status = 1;
                continue;
            }
            std::printf("%s: %zu passes in %.1f s%s\n", summary.program.c_str(), summary.passes,
                        summary.seconds, summary.stalls != 0 ? ", some passes STALLED" : "");
            if (summary.stalls != 0)
                status = 1;
        }
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
