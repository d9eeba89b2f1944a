/*
 * Reads and writes the gzip-compressed golden files, and finds the first way a replayed run
 * differs from a recorded one. The writers build the whole file in memory as a magic line followed
 * by tag, length and payload records using append, then compress it in one go. The readers
 * decompress the whole file, split it with recordsOf, and attach each record to the game or
 * recording whose title came last. A title must therefore come before every other record of its
 * game or recording, and a pass's output record must follow its end record. firstDifference checks
 * a pair of recordings in the order they were written and reports only the first mismatch, with
 * control bytes made readable by visible.
 */
#include "GoldenCorpus.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

#ifndef GOLDEN_CORPUS_DIR
#error "GOLDEN_CORPUS_DIR must name tests/golden in the source tree"
#endif

namespace golden {

namespace {

// Each magic line ends in a newline; recordsOf checks it as a byte prefix and drops that newline
// when it names the magic in an error.
const char* const kGamesMagic = "soccer-agent golden games 1\n";
const char* const kRecordingsMagic = "soccer-agent golden recordings 1\n";

// Record tags. Games: a title starts each game.
const char kTitle = 'G';
const char kRobotId = 'I';
const char kColour = 'C';
const char kWorldState = 'W';
// Recordings: after the title, the start-up output, then per pass its end
// (one of the PassEnd tags, the datagram as payload) and its output, then
// the exit status and standard error.
const char kStartOut = 'S';
// These tags must differ from the PassEnd characters D, F, E and T, because a pass-end record uses
// its PassEnd value as its tag and isPassEnd recognises it by that tag alone.
const char kPassOut = 'O';
const char kExit = 'Z';
const char kErr = 'R';

struct Record {
    char tag;
    std::string payload;
};

// The tag is one byte, then the payload size as four bytes, low byte first, then the payload. For
// example, a 300-byte payload gets the length bytes 0x2C 0x01 0x00 0x00, so the record takes 305
// bytes.
void append(std::string& bytes, char tag, const std::string& payload)
{
    const std::uint32_t length = static_cast<std::uint32_t>(payload.size());
    bytes += tag;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((length >> shift) & 0xFF);
    bytes += payload;
}

void writeCompressed(const std::string& path, const std::string& bytes)
{
    gzFile file = gzopen(path.c_str(), "wb9");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    const bool written = bytes.empty() || gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())) ==
                                              static_cast<int>(bytes.size());
    // gzclose runs whether or not the write worked, so the handle is released before any throw,
    // and a failed close also counts as a failed write.
    if (gzclose(file) != Z_OK || !written)
        throw std::runtime_error("cannot write " + path);
}

std::string readCompressed(const std::string& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot read " + path);
    std::string bytes;
    char buffer[1 << 16];
    int got;
    // The loop reads 64 KiB chunks until gzread returns 0 at the end or a negative value on error;
    // the file is closed before that error is thrown.
    while ((got = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    const bool broken = got < 0;
    gzclose(file);
    if (broken)
        throw std::runtime_error("cannot read " + path + ": not a gzip stream");
    return bytes;
}

// A file that holds only the magic line yields no records. A missing magic, a header shorter than
// five bytes, or a payload shorter than its stated length makes the whole read throw instead of
// returning part of the records.
std::vector<Record> recordsOf(const std::string& bytes, const std::string& magic, const std::string& path)
{
    if (bytes.compare(0, magic.size(), magic) != 0)
        throw std::runtime_error(path + " does not begin with \"" + magic.substr(0, magic.size() - 1) + "\"");
    std::vector<Record> records;
    std::size_t at = magic.size();
    while (at < bytes.size()) {
        // The check subtracts from the bytes left instead of adding to at, and at never passes
        // bytes.size() inside the loop, so the arithmetic cannot wrap.
        if (bytes.size() - at < 5)
            throw std::runtime_error(path + ": a record header is cut off");
        Record record;
        record.tag = bytes[at];
        std::uint32_t length = 0;
        for (int k = 0; k < 4; ++k)
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1 + k])) << (8 * k);
        at += 5;
        if (bytes.size() - at < length)
            throw std::runtime_error(path + ": a record is cut off");
        record.payload = bytes.substr(at, length);
        at += length;
        records.push_back(std::move(record));
    }
    return records;
}

bool isPassEnd(char tag)
{
    return tag == static_cast<char>(PassEnd::Datagram) || tag == static_cast<char>(PassEnd::UpdateFailed) ||
           tag == static_cast<char>(PassEnd::Ended) || tag == static_cast<char>(PassEnd::Stalled);
}

std::string passEndText(const Pass& pass)
{
    switch (pass.end) {
    case PassEnd::Datagram:
        return "sent " + visible(pass.datagram);
    case PassEnd::UpdateFailed:
        return "sent nothing (the update failed)";
    case PassEnd::Ended:
        return "ended";
    case PassEnd::Stalled:
        return "stalled (neither a datagram, nor the failed update's line, nor the end)";
    }
    // This line is reached only for a value outside the four enumerators.
    return "?";
}

// getline drops a final newline, so "a\nb\n" and "a\nb" both give the same two lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The first line in which two outputs differ, with its number (from 1).
std::string firstDifferingLine(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> e = linesOf(expected);
    const std::vector<std::string> a = linesOf(actual);
    std::size_t k = 0;
    while (k < e.size() && k < a.size() && e[k] == a[k])
        ++k;
    std::ostringstream text;
    text << "line " << k + 1 << ": expected "
         << (k < e.size() ? "\"" + visible(e[k]) + "\"" : std::string("no more lines")) << ", got "
         << (k < a.size() ? "\"" + visible(a[k]) + "\"" : std::string("no more lines"));
    // The outputs can only get here if every line matched, for example "a\n" against "a", because
    // linesOf splits both into the same single line.
    if (k == e.size() && k == a.size())
        text << " (the outputs differ only in the line ends)";
    return text.str();
}

}  // namespace

// GOLDEN_CORPUS_DIR must expand to a string literal at build time; the #error above stops the
// build without it.
std::string corpusDir() { return GOLDEN_CORPUS_DIR; }

// Each game is written as its title, then its id and colour, then its world states in order,
// because readGames opens a new game only at a title.
void writeGames(const std::string& path, const std::vector<Game>& games)
{
    std::string bytes = kGamesMagic;
    for (const Game& game : games) {
        append(bytes, kTitle, game.title);
        append(bytes, kRobotId, std::to_string(game.robotId));
        append(bytes, kColour, game.blue ? "blue" : "yellow");
        for (const std::string& worldState : game.worldStates)
            append(bytes, kWorldState, worldState);
    }
    writeCompressed(path, bytes);
}

// A colour payload other than "blue" reads as yellow. std::stoi throws on an id payload that holds
// no number.
std::vector<Game> readGames(const std::string& path)
{
    std::vector<Game> games;
    for (Record& record : recordsOf(readCompressed(path), kGamesMagic, path)) {
        if (record.tag == kTitle) {
            games.emplace_back();
            games.back().title = std::move(record.payload);
            continue;
        }
        if (games.empty())
            throw std::runtime_error(path + ": a record before the first game's title");
        Game& game = games.back();
        if (record.tag == kRobotId)
            game.robotId = std::stoi(record.payload);
        else if (record.tag == kColour)
            game.blue = record.payload == "blue";
        else if (record.tag == kWorldState)
            game.worldStates.push_back(std::move(record.payload));
        else
            throw std::runtime_error(path + ": unknown record tag '" + std::string(1, record.tag) + "'");
    }
    return games;
}

// Each pass becomes two records: its end, with the datagram as payload, then its output.
// readRecordings rebuilds the pass from that pair.
void writeRecordings(const std::string& path, const std::vector<Recording>& recordings)
{
    std::string bytes = kRecordingsMagic;
    for (const Recording& recording : recordings) {
        append(bytes, kTitle, recording.title);
        append(bytes, kStartOut, recording.startOut);
        for (const Pass& pass : recording.passes) {
            append(bytes, static_cast<char>(pass.end), pass.datagram);
            append(bytes, kPassOut, pass.out);
        }
        append(bytes, kExit, recording.exit);
        append(bytes, kErr, recording.err);
    }
    writeCompressed(path, bytes);
}

// A repeated start-up, exit or error record replaces the earlier value. Each pass-end record
// starts a new Pass, and an output record fills the newest one.
std::vector<Recording> readRecordings(const std::string& path)
{
    std::vector<Recording> recordings;
    for (Record& record : recordsOf(readCompressed(path), kRecordingsMagic, path)) {
        if (record.tag == kTitle) {
            recordings.emplace_back();
            recordings.back().title = std::move(record.payload);
            continue;
        }
        if (recordings.empty())
            throw std::runtime_error(path + ": a record before the first recording's title");
        Recording& recording = recordings.back();
        if (record.tag == kStartOut) {
            recording.startOut = std::move(record.payload);
        } else if (isPassEnd(record.tag)) {
            Pass pass;
            pass.end = static_cast<PassEnd>(record.tag);
            pass.datagram = std::move(record.payload);
            recording.passes.push_back(std::move(pass));
        } else if (record.tag == kPassOut) {
            if (recording.passes.empty())
                throw std::runtime_error(path + ": a pass's output before its end");
            recording.passes.back().out = std::move(record.payload);
        } else if (record.tag == kExit) {
            recording.exit = std::move(record.payload);
        } else if (record.tag == kErr) {
            recording.err = std::move(record.payload);
        } else {
            throw std::runtime_error(path + ": unknown record tag '" + std::string(1, record.tag) + "'");
        }
    }
    return recordings;
}

// The order of checks is fixed: title, start-up output, then the end and datagram of each shared
// pass before its output, then the pass count, the exit status and standard error. An earlier
// difference hides every later one.
std::string firstDifference(const Recording& expected, const Recording& actual)
{
    std::ostringstream text;
    if (expected.title != actual.title) {
        text << "a recording of game \"" << expected.title << "\" was expected, got \"" << actual.title
             << "\"";
        return text.str();
    }
    text << "game \"" << expected.title << "\", ";
    if (expected.startOut != actual.startOut) {
        text << "start-up output, " << firstDifferingLine(expected.startOut, actual.startOut);
        return text.str();
    }
    // Passes are compared only up to the shorter list. A run that ended early is reported at its
    // first differing pass before the count of passes is compared.
    const std::size_t common = std::min(expected.passes.size(), actual.passes.size());
    for (std::size_t k = 0; k < common; ++k) {
        const Pass& e = expected.passes[k];
        const Pass& a = actual.passes[k];
        if (e.end != a.end || e.datagram != a.datagram) {
            text << "pass " << k + 1 << ": expected the program " << passEndText(e) << ", but it "
                 << passEndText(a);
            return text.str();
        }
        if (e.out != a.out) {
            text << "pass " << k + 1 << ", output of the pass, " << firstDifferingLine(e.out, a.out);
            return text.str();
        }
    }
    if (expected.passes.size() != actual.passes.size()) {
        text << expected.passes.size() << " passes expected, " << actual.passes.size() << " played";
        return text.str();
    }
    if (expected.exit != actual.exit) {
        text << "exit: expected " << expected.exit << ", got " << actual.exit;
        return text.str();
    }
    if (expected.err != actual.err) {
        text << "standard error, " << firstDifferingLine(expected.err, actual.err);
        return text.str();
    }
    return std::string();
}

// Backslashes are doubled so that an escape cannot be mistaken for text. For example, "a\0"
// becomes a followed by backslash and 0, and byte 0x1B becomes \x1B. Bytes from 0x80 up pass
// through unchanged.
std::string visible(const std::string& bytes)
{
    std::string text;
    for (char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\0') {
            text += "\\0";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\\') {
            text += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            // The buffer of 8 bytes holds the four characters of \xHH and the terminating NUL.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace golden
