/*
 * Tests the Properties key-value table, the Property pair, PropertyReader's reading and writing of
 * key=value text, and how read_file_properties reports errors. The ConfigurationFiles fixture
 * gives each test its own temporary folder. Its file helper writes named files there and records
 * them for TearDown to remove. readFile captures both output streams around read_file_properties
 * and catches its ClientException. Small streambuf subclasses make reads and writes fail hard, to
 * show how those errors surface.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BadPropertyFormatException.h"
#include "ClientException.h"
#include "Properties.h"
#include "PropertyReader.h"
#include "PropertyStreamError.h"

namespace {

typedef std::map<std::string, std::string> Pairs;

// Copies the table into a std::map, so that tables can be compared as plain sets of pairs.
Pairs pairsOf(const Properties& properties) { return Pairs(properties.begin(), properties.end()); }

// Reads from an in-memory stream through the istream overload of PropertyReader::read.
Properties readText(const std::string& text)
{
    std::istringstream in(text);
    PropertyReader reader;
    return reader.read(in);
}

// A fresh folder per test for the files it reads and writes.
class ConfigurationFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array. A null
        // result ends the test through ASSERT in SetUp.
        char pattern[] = "/tmp/configuration_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // Only files created through file() are removed. rmdir then succeeds only if the folder is
        // empty, so any other file a test leaves keeps the folder.
        for (const std::string& file : files)
            std::remove(file.c_str());
        rmdir(folder.c_str());
    }

    std::string file(const std::string& name, const std::string& contents)
    {
        std::string path = folder + "/" + name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned. Binary mode writes CR and LF bytes exactly as
        // given.
        std::ofstream(path.c_str(), std::ios::binary) << contents;
        files.push_back(path);
        return path;
    }

    std::string contentsOf(const std::string& path)
    {
        // Reads the file's raw bytes whole through its buffer, with no newline translation.
        std::ifstream in(path.c_str(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // read_file_properties' result or its ClientException's text, with what
    // it printed on each stream.
    struct Outcome {
        Pairs pairs;
        std::string thrown;
        std::string out;
        std::string err;
    };

    Outcome readFile(const std::string& path)
    {
        Outcome outcome;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        try {
            // When the call throws, pairs stays empty and thrown holds the exception's text.
            outcome.pairs = pairsOf(read_file_properties(path));
        } catch (const ClientException& error) {
            outcome.thrown = error.what();
        }
        outcome.err = testing::internal::GetCapturedStderr();
        outcome.out = testing::internal::GetCapturedStdout();
        return outcome;
    }

    std::string folder;
    std::vector<std::string> files;
};

TEST(Properties, LookUpsCompareTheWholeKeyAndNeverThrow)
{
    Properties table;
    table.setProperty("TRIES", "5");
    table.setProperty(Property("NICK_NAME", ""));
    table.setProperty("", "empty key");

    EXPECT_EQ(table.propertyValue("TRIES"), "5");
    EXPECT_EQ(table.Get("TRIES"), "5");
    // Lookups match the whole key exactly: a different case or a trailing blank finds nothing, and
    // a miss gives an empty string rather than an exception.
    EXPECT_EQ(table.propertyValue("tries"), "");
    EXPECT_EQ(table.propertyValue("TRIES "), "");
    EXPECT_EQ(table.Get("SLEEP"), "");
    EXPECT_TRUE(table.exists("NICK_NAME"));
    EXPECT_FALSE(table.exists("SLEEP"));
    EXPECT_EQ(table.Get(""), "empty key");
    // The empty key counts as an ordinary entry, giving three.
    EXPECT_EQ(table.size(), 3);

    Property found = table.property("TRIES");
    EXPECT_EQ(found.key(), "TRIES");
    EXPECT_EQ(found.value(), "5");
    // A missing key gives a Property with an empty key and value, which looks the same as a stored
    // empty pair.
    Property missing = table.property("SLEEP");
    EXPECT_EQ(missing.key(), "");
    EXPECT_EQ(missing.value(), "");
}

TEST(Properties, SetReplacesEraseAndClearRemove)
{
    Properties table;
    table.setProperty("TRIES", "5");
    // Setting an existing key, by name or by Property, replaces its value instead of adding a
    // second entry.
    table.setProperty(Property("TRIES", "7"));
    EXPECT_EQ(table.Get("TRIES"), "7");
    EXPECT_EQ(table.size(), 1);

    // eraseProperty reports whether the key was there, so a second erase of the same key returns
    // false.
    EXPECT_FALSE(table.eraseProperty("SLEEP"));
    EXPECT_EQ(table.size(), 1);
    EXPECT_TRUE(table.eraseProperty("TRIES"));
    EXPECT_FALSE(table.exists("TRIES"));
    EXPECT_FALSE(table.eraseProperty("TRIES"));

    table.setProperty("A", "1");
    table.setProperty("B", "2");
    table.clear();
    EXPECT_EQ(table.size(), 0);
    EXPECT_TRUE(table.begin() == table.end());
}

TEST(Properties, IterationIsInByteOrderOfTheKeys)
{
    Properties table;
    table.setProperty("b", "3");
    table.setProperty("TRIES", "2");
    table.setProperty("B", "1");
    table.setProperty(" X", "0");
    std::string order;
    for (Properties::iterator pair = table.begin(); pair != table.end(); ++pair)
        order += pair->second;
    // In byte order a space (0x20) sorts before 'B', 'B' before 'T', and 'T' before 'b', which
    // gives 0, 1, 2, 3.
    EXPECT_EQ(order, "0123");
}

TEST(Properties, CopiesAreIndependent)
{
    Properties original;
    original.setProperty("TRIES", "5");
    Properties copy(original);
    Properties assigned;
    assigned = original;
    // The changes after copying check both ways: the copies don't see the original's change, and
    // the original doesn't see the copy's.
    original.setProperty("TRIES", "9");
    copy.setProperty("SLEEP", "100");
    EXPECT_EQ(copy.Get("TRIES"), "5");
    EXPECT_EQ(assigned.Get("TRIES"), "5");
    EXPECT_FALSE(original.exists("SLEEP"));
    EXPECT_FALSE(assigned.exists("SLEEP"));
}

TEST(Property, DefaultIsEmptyAndSettersReplace)
{
    Property pair;
    EXPECT_EQ(pair.key(), "");
    EXPECT_EQ(pair.value(), "");
    pair.key("SLEEP");
    pair.value("100");
    EXPECT_EQ(pair.key(), "SLEEP");
    EXPECT_EQ(pair.value(), "100");
}

struct ReadCase {
    const char* name;
    std::string text;
    Pairs pairs;
};

TEST(PropertyReader, ReadsLinesAsTheyStand)
{
    // The reader splits each line at its first '=' and keeps everything else, including blanks,
    // tabs and the CR of CR LF. Only a '#' in the first column makes a comment, empty lines are
    // skipped, and a later duplicate replaces an earlier one.
    const ReadCase cases[] = {
        {"empty stream", "", {}},
        {"plain lines", "SERVER_IP=127.0.0.1\nTRIES=5\n", {{"SERVER_IP", "127.0.0.1"}, {"TRIES", "5"}}},
        {"last line without newline", "A=1\nB=2", {{"A", "1"}, {"B", "2"}}},
        {"empty lines skipped", "\n\nA=1\n\n", {{"A", "1"}}},
        {"value may be empty", "NICK_NAME=\n", {{"NICK_NAME", ""}}},
        {"value keeps further equals", "A==b=c\n", {{"A", "=b=c"}}},
        {"comment holding equals", "#A=1\nB=2\n", {{"B", "2"}}},
        {"blank before hash is a key", " #A=1\n", {{" #A", "1"}}},
        {"blanks kept around equals", "SERVER_IP = 10.0.0.1\n", {{"SERVER_IP ", " 10.0.0.1"}}},
        {"tabs kept", "\tA\t=\t1\t\n", {{"\tA\t", "\t1\t"}}},
        {"CR of CR LF kept", "TRIES=5\r\nSLEEP=100\r\n", {{"TRIES", "5\r"}, {"SLEEP", "100\r"}}},
        {"later duplicate wins", "TRIES=5\nTRIES=7\n", {{"TRIES", "7"}}},
        {"unknown keys kept", "COLOUR=red\n", {{"COLOUR", "red"}}},
    };
    for (const ReadCase& c : cases) {
        // Labels any failure with the case's name, since all the cases run inside one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pairsOf(readText(c.text)), c.pairs);
    }
}

TEST(PropertyReader, MalformedLinesStopTheRead)
{
    // One bad line fails the whole read, even after good lines. A line of blanks, or a lone CR, is
    // not empty, so it counts as a line without an '='.
    const char* const texts[] = {
        "TRIES\n",              // a key alone
        "A=1\n=value\n",        // empty key
        "=\n",                  // empty key and value
        "A=1\n   \nB=2\n",      // blanks only
        "A=1\r\n\r\nB=2\r\n",   // an empty line of a CR LF file
        "A=1\nB=2\nlast line",  // the malformed line is the last one
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(readText(text), BadPropertyFormatException);
    }
}

// A stream whose reads fail hard after the given text.
class FailingReadBuffer : public std::streambuf {
public:
    explicit FailingReadBuffer(const std::string& text) : mText(text)
    {
        // The whole text becomes the get area, so reads succeed until it is used up; only then is
        // underflow called. mText is a member so those pointers stay valid.
        setg(&mText[0], &mText[0], &mText[0] + mText.size());
    }

protected:
    // The stream catches this and sets badbit. The test expects the reader to report that as
    // PropertyStreamError.
    int_type underflow() override { throw std::runtime_error("device gone"); }

private:
    std::string mText;
};

TEST(PropertyReader, HardReadErrorIsAStreamError)
{
    // "B=" would be a valid line with an empty value, so the only fault left is the read error
    // itself.
    FailingReadBuffer buffer("A=1\nB=");
    std::istream in(&buffer);
    PropertyReader reader;
    EXPECT_THROW(reader.read(in), PropertyStreamError);
}

TEST_F(ConfigurationFiles, ReadsAFileByName)
{
    std::string path = file("config.ini", "# robot 3\nSERVER_IP=127.0.0.1\nPORT_TEAM=4000\n");
    PropertyReader reader;
    EXPECT_EQ(pairsOf(reader.read(path)), (Pairs{{"SERVER_IP", "127.0.0.1"}, {"PORT_TEAM", "4000"}}));
    // A file that cannot be opened gives PropertyStreamError from the path overload, not a format
    // error.
    EXPECT_THROW(reader.read(folder + "/absent.ini"), PropertyStreamError);
}

TEST_F(ConfigurationFiles, ReadFilePropertiesReturnsTheTableSilently)
{
    // The CR of each CR LF line is kept, and a last line without a newline is still read.
    Outcome outcome = readFile(file("config.ini", "TRIES=5\r\nTRIES=7\r\nSLEEP=1000"));
    EXPECT_EQ(outcome.thrown, "");
    EXPECT_EQ(outcome.pairs, (Pairs{{"TRIES", "7\r"}, {"SLEEP", "1000"}}));
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");

    // An empty file is no error: the result is simply an empty table.
    Outcome empty = readFile(file("empty.ini", ""));
    EXPECT_EQ(empty.thrown, "");
    EXPECT_TRUE(empty.pairs.empty());
}

TEST_F(ConfigurationFiles, ReadFilePropertiesReportsEachFileError)
{
    struct Case {
        const char* name;
        std::string path;
        const char* out;
    };
    // The bad line comes after a good one, which shows that no partial table is returned.
    std::string keyOnly = file("key_only.ini", "SERVER_IP=127.0.0.1\nTRIES\nSLEEP=5\n");
    std::string emptyKey = file("empty_key.ini", "=5\n");
    // Each error prints one line on stdout and then surfaces as the same ClientException text. A
    // folder path fails the same way as a missing file.
    const Case cases[] = {
        {"missing file", folder + "/absent.ini", "Error reading property file\n"},
        {"folder, not a file", folder, "Error reading property file\n"},
        {"key alone", keyOnly, "Error in property format: std::exception\n"},
        {"empty key", emptyKey, "Error in property format: std::exception\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = readFile(c.path);
        EXPECT_EQ(outcome.thrown, "Could not read properties file");
        EXPECT_TRUE(outcome.pairs.empty());
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(ConfigurationFiles, UnreadableFileIsAStreamError)
{
    // Root passes permission checks, so mode 0 would not block the read.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    std::string path = file("locked.ini", "A=1\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    EXPECT_EQ(readFile(path).out, "Error reading property file\n");
}

TEST(PropertyReader, WritesTheMessageAsCommentsThenThePairsInKeyOrder)
{
    Properties table;
    table.setProperty("TRIES", "5");
    table.setProperty("SERVER_IP", " 10.0.0.1 ");
    table.setProperty("NICK_NAME", "a=b#c");
    table.setProperty("EMPTY", "");
    // Pairs come out in key order with values written as-is, so '=' and '#' inside a value and
    // blanks at its ends all survive.
    const std::string pairs = "EMPTY=\nNICK_NAME=a=b#c\nSERVER_IP= 10.0.0.1 \nTRIES=5\n";

    struct Case {
        const char* message;
        std::string expected;
    };
    // Each line of the message becomes a '#' line. A trailing newline adds no empty comment line,
    // an empty message writes no comment at all, and "\n" alone gives a single "#".
    const Case cases[] = {
        {"", pairs},
        {"robot 3", "#robot 3\n" + pairs},
        {"robot 3\n", "#robot 3\n" + pairs},
        {"first\n\nthird", "#first\n#\n#third\n" + pairs},
        {"\n", "#\n" + pairs},
    };
    PropertyReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::ostringstream out;
        reader.write(out, c.message, table);
        EXPECT_EQ(out.str(), c.expected);
    }

    std::ostringstream plain;
    reader.write(plain, table);
    EXPECT_EQ(plain.str(), pairs);
}

// A stream whose writes fail hard.
class FailingWriteBuffer : public std::streambuf {
protected:
    // No put area is ever set, so the very first character goes to overflow and fails.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(PropertyReader, WriteErrors)
{
    Properties table;
    table.setProperty("A", "1");
    PropertyReader reader;

    FailingWriteBuffer buffer;
    std::ostream broken(&buffer);
    EXPECT_THROW(reader.write(broken, "message", table), PropertyStreamError);

    std::ostringstream failed;
    // A stream that has already failed makes write throw before anything is written.
    failed.setstate(std::ios::failbit);
    EXPECT_THROW(reader.write(failed, table), PropertyStreamError);
    EXPECT_EQ(failed.str(), "");
}

TEST_F(ConfigurationFiles, WritesAFileThatReadsBackTheSame)
{
    Properties table;
    table.setProperty("SERVER_IP", "127.0.0.1");
    table.setProperty("TEAMNAME", " blanks and = ");
    table.setProperty("TRIES", "5");
    // The old contents are longer than the new ones, so the exact-contents check also proves that
    // writing truncates the file.
    std::string path = file("written.ini", "OLD=contents that are longer than the new ones\n");
    PropertyReader reader;
    reader.write(path, "written by the test\nsecond line", table);
    EXPECT_EQ(contentsOf(path),
              "#written by the test\n#second line\nSERVER_IP=127.0.0.1\nTEAMNAME= blanks and = \nTRIES=5\n");
    // Reading the written file back gives the same table: the comment lines are skipped and
    // blank-padded values are kept.
    EXPECT_EQ(pairsOf(reader.read(path)), pairsOf(table));

    reader.write(path, table);
    EXPECT_EQ(contentsOf(path), "SERVER_IP=127.0.0.1\nTEAMNAME= blanks and = \nTRIES=5\n");

    EXPECT_THROW(reader.write(folder + "/no/such/folder.ini", table), PropertyStreamError);
}

TEST(PropertyReader, WriteErrorOfAFullDeviceIsReported)
{
    // /dev/full opens for writing, but every write to it fails as if the device were full.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    Properties table;
    table.setProperty("A", "1");
    PropertyReader reader;
    // The bytes reach the device only when the file's buffer is flushed.
    EXPECT_THROW(reader.write("/dev/full", table), PropertyStreamError);
}

}  // namespace
