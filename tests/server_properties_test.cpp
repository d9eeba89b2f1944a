// The server's parameter table: XmlProperties, its reading inside the
// parameters message, and ServerProperties' integer access.

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Client.h"
#include "XMLSerializer.h"
#include "XmlProperties.h"
#include "Xml_Connection.h"
#include "util.h"

namespace {

using Table = std::map<std::string, std::string>;

// Copies the entries into a std::map through the properties' own begin and end, so that tests can
// compare tables with EXPECT_EQ and gtest prints both sides on a mismatch.
Table entries(const XmlProperties& properties) { return Table(properties.begin(), properties.end()); }

// Parses the text to its root node and reads it; a failed read is recorded as a test failure, but
// the properties are still returned so the caller's checks also run.
XmlProperties readProperties(const std::string& text)
{
    std::istringstream stream(text);
    XmlProperties properties;
    EXPECT_TRUE(properties.read(XMLSerializer::documentToRoot(stream)));
    return properties;
}

// ServerProperties is reached only through an XmlProperties, so each entry of the table is added
// to one first.
ServerProperties serverTable(const Table& table)
{
    XmlProperties properties;
    for (const auto& entry : table)
        properties.Add(entry.first, entry.second);
    return ServerProperties(properties);
}

TEST(XmlProperties, ReadTakesEveryChildByTag)
{
    // Each case pairs a document with the table its read must give: for <a>1</a><a>2</a> the later
    // child wins, giving a=2, and a child with children of its own gives its tag with an empty
    // value.
    const struct {
        std::string text;
        Table expected;
    } cases[] = {
        {"<properties><port_team_yellow>3000</port_team_yellow><port_team_blue>3001</port_team_blue></"
         "properties>",
         {{"port_team_yellow", "3000"}, {"port_team_blue", "3001"}}},
        {"<properties><a>1</a><a>2</a></properties>", {{"a", "2"}}},
        {"<properties><empty/><also></also></properties>", {{"empty", ""}, {"also", ""}}},
        // Tags are exact: case counts.
        {"<properties><Key>1</Key><key>2</key></properties>", {{"Key", "1"}, {"key", "2"}}},
        // A child of any kind is an entry.
        {"<properties><nested><inner>5</inner></nested></properties>", {{"nested", ""}}},
        {"<properties/>", {}},
    };
    for (const auto& c : cases) {
        const XmlProperties properties = readProperties(c.text);
        EXPECT_EQ(c.expected, entries(properties)) << c.text;
        EXPECT_EQ(c.expected.size(), properties.size()) << c.text;
    }
}

TEST(XmlProperties, ReadKeepsEntriesItDoesNotReplace)
{
    XmlProperties properties;
    properties.Add("kept", "old");
    properties.Add("replaced", "old");
    // Reading merges into the table already held: "replaced" takes "new", "added" appears, and
    // "kept" stays "old".
    std::istringstream stream("<properties><replaced>new</replaced><added>x</added></properties>");
    EXPECT_TRUE(properties.read(XMLSerializer::documentToRoot(stream)));
    EXPECT_EQ((Table{{"kept", "old"}, {"replaced", "new"}, {"added", "x"}}), entries(properties));
}

TEST(XmlProperties, TableOperations)
{
    XmlProperties properties;
    properties.Add("a", "1");
    // Adding an existing key replaces its value, so "a" reads "2" afterwards.
    properties.Add("a", "2");
    EXPECT_EQ("2", properties.Value("a"));
    EXPECT_TRUE(properties.Exists("a"));
    EXPECT_FALSE(properties.Exists("A"));
    // An absent key reads as an empty string, so only Exists tells a missing key from an empty
    // entry such as "empty" below.
    EXPECT_EQ("", properties.Value("absent"));
    EXPECT_FALSE(properties.Exists("absent"));

    properties.Add("empty", "");
    EXPECT_TRUE(properties.Exists("empty"));

    properties.Erase("a");
    // Erasing a key that is not there must leave the table as it is, without an error.
    properties.Erase("absent");
    EXPECT_EQ((Table{{"empty", ""}}), entries(properties));
}

TEST(XmlProperties, InsertAddsOnlyAbsentKeys)
{
    XmlProperties target;
    target.Add("present", "mine");
    XmlProperties source;
    source.Add("present", "theirs");
    source.Add("absent", "theirs");
    // The ranged insert keeps the target's value for a key it already has, unlike Add, which
    // replaces it.
    target.insert(source.begin(), source.end());
    EXPECT_EQ((Table{{"present", "mine"}, {"absent", "theirs"}}), entries(target));
}

TEST(XmlProperties, WriteGivesOneLeafPerEntryInKeyOrder)
{
    XmlProperties properties;
    properties.Add("b", "2");
    // Added out of key order to show that write sorts them; the empty value of "c" is written as a
    // self-closing leaf.
    properties.Add("a", "1");
    properties.Add("c", "");

    std::ostringstream flat;
    EXPECT_TRUE(properties.write(&flat, 0));
    EXPECT_EQ("<a>1</a><b>2</b><c/>", flat.str());

    std::ostringstream indented;
    // The second argument is the depth: at 2 each leaf gets two tabs before it and a line end
    // after it, at 0 neither.
    EXPECT_TRUE(properties.write(&indented, 2));
    EXPECT_EQ("\t\t<a>1</a>\n\t\t<b>2</b>\n\t\t<c/>\n", indented.str());
}

TEST(XmlProperties, WrittenTableReadsBackTheSame)
{
    XmlProperties written;
    written.Add("port_team_yellow", "3000");
    // The ampersand and angle brackets must be escaped on writing and restored on reading for the
    // two tables to match.
    written.Add("name", "A & <B>");
    written.Add("none", "");
    std::stringstream text;
    XMLSerializer::writeNestedNode(&text, written, 0);
    const XmlProperties read = readProperties(text.str());
    EXPECT_EQ(entries(written), entries(read));
}

TEST(ServerToClientParameters, MergesEveryPropertiesChild)
{
    // Every "properties" child is merged in order, so b=2 from the second replaces b=1 from the
    // first, giving a=1 and b=2.
    const struct {
        std::string text;
        Table expected;
    } cases[] = {
        {"<parameters><properties><a>1</a><b>1</b></properties><properties><b>2</b></properties></"
         "parameters>",
         {{"a", "1"}, {"b", "2"}}},
        // Other children are skipped; without a "properties" child the table is empty.
        {"<parameters><other><a>1</a></other></parameters>", {}},
        {"<parameters/>", {}},
        // The outer tag is not looked at.
        {"<anything><properties><a>1</a></properties></anything>", {{"a", "1"}}},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.text);
        ServerToClientParameters parameters;
        EXPECT_TRUE(parameters.read(XMLSerializer::documentToRoot(stream))) << c.text;
        EXPECT_EQ(c.expected, entries(parameters.mProps)) << c.text;
    }
}

TEST(ServerProperties, GetIntReadsTheEntry)
{
    const ServerProperties table =
        serverTable({{"port_team_yellow", "3000"}, {"port_team_blue", " 3001"}, {"trailing", "42abc"}});
    EXPECT_EQ(3000, table.GetInt("port_team_yellow"));
    EXPECT_EQ(3001, table.GetInt("port_team_blue"));
    EXPECT_EQ(42, table.GetInt("trailing"));
}

TEST(ServerProperties, AbsentKeyIsALogicError)
{
    const ServerProperties table = serverTable({{"port_team_yellow", "3000"}});
    // A try block rather than EXPECT_THROW, so that the message, which names the missing key, is
    // checked as well.
    try {
        table.GetInt("port_team_blue");
        FAIL() << "no error for an absent key";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ("Request for non-existent flag port_team_blue", error.what());
    }
    // A default ServerProperties holds no entries, so every key is absent.
    EXPECT_THROW(ServerProperties().GetInt("port_team_yellow"), std::logic_error);
}

TEST(ServerProperties, ValueThatIsNotAnIntIsABadParameter)
{
    // An empty value, a word, and a number beyond int's range each throw BadParameter, which sets
    // a present but unreadable value apart from an absent key's logic_error.
    const ServerProperties table = serverTable({{"empty", ""}, {"word", "yellow"}, {"huge", "99999999999"}});
    for (const char* key : {"empty", "word", "huge"})
        EXPECT_THROW(table.GetInt(key), BadParameter) << key;
}

TEST(ServerProperties, HoldsACopyOfTheTable)
{
    XmlProperties properties;
    properties.Add("port_team_yellow", "3000");
    const ServerProperties table(properties);
    // Changing the source after construction leaves the table at 3000, so the constructor keeps
    // its own copy.
    properties.Add("port_team_yellow", "4000");
    EXPECT_EQ(3000, table.GetInt("port_team_yellow"));

    // Copy assignment carries the entries over as well.
    ServerProperties assigned;
    assigned = table;
    EXPECT_EQ(3000, assigned.GetInt("port_team_yellow"));
}

TEST(Client, IdentityRecord)
{
    // A Client built from a number and a nickname has an empty team name and version "1.0", and
    // its getTeam and Team agree.
    const Client named(7, "striker");
    EXPECT_EQ("striker", named.nickname());
    EXPECT_EQ("", named.teamname());
    EXPECT_EQ("1.0", named.version());
    EXPECT_EQ(named.getTeam(), named.Team());
    EXPECT_EQ("", Client().nickname());
}

}  // namespace
