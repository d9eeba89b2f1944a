#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TextRoom.h"
#include "XMLItem.h"
#include "XMLSerializable.h"
#include "XMLSerializer.h"
#include "XmlText.h"

namespace {

XMLItem rootOf(const std::string& text)
{
    std::istringstream in(text);
    return XMLSerializer::documentToRoot(in);
}

std::vector<XMLItem> childrenOf(const ZQDocumentSlice& slice)
{
    std::vector<XMLItem> items;
    XMLSerializer::itemize(slice, items);
    return items;
}

// Each case of a table is named and printed by its label, so that the test
// list and the failure messages read (PrintTo beside each case type).
struct ByLabel {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.label;
    }
};

template <typename T>
std::string leaf(const std::string& name, const T& value, unsigned indent,
                 const std::vector<XMLNodeAttribute>* attributes = nullptr)
{
    std::ostringstream doc;
    EXPECT_TRUE(XMLSerializer::writeLeafNode(&doc, name, value, attributes, indent));
    return doc.str();
}

// ---- writeLeafNode: the exact text of a leaf ------------------------------

struct LeafCase {
    const char* label;
    std::string written;
    std::string expected;
};

void PrintTo(const LeafCase& c, std::ostream* os) { *os << c.label; }

class LeafText : public testing::TestWithParam<LeafCase> {};

TEST_P(LeafText, IsExactlyTheDocumentedText) { EXPECT_EQ(GetParam().written, GetParam().expected); }

const std::vector<XMLNodeAttribute> kAttributes{{"a", "1"}, {"b", "x y"}};

INSTANTIATE_TEST_SUITE_P(
    Values, LeafText,
    testing::Values(
        // Six significant digits, the stream's default format.
        LeafCase{"FloatWhole", leaf("right", -50.0f, 0), "<right>-50</right>"},
        LeafCase{"FloatRounded", leaf("angle", -28.6478897f, 0), "<angle>-28.6479</angle>"},
        LeafCase{"FloatLarge", leaf("x", 12345678.0f, 0), "<x>1.23457e+07</x>"},
        LeafCase{"FloatZero", leaf("x", 0.0f, 0), "<x>0</x>"},
        LeafCase{"DoubleSmall", leaf("x", 0.000012345, 0), "<x>1.2345e-05</x>"},
        LeafCase{"DoubleSixDigits", leaf("x", 3.141592653589793, 0), "<x>3.14159</x>"},
        LeafCase{"UnsignedMax", leaf("dist", 4294967295u, 0), "<dist>4294967295</dist>"},
        LeafCase{"IntNegative", leaf("yellow", -1, 0), "<yellow>-1</yellow>"},
        // bool as 1 or 0, not true/false.
        LeafCase{"BoolTrue", leaf("status", true, 0), "<status>1</status>"},
        LeafCase{"BoolFalse", leaf("status", false, 0), "<status>0</status>"},
        LeafCase{"String", leaf("nickname", std::string("Robo 1"), 0), "<nickname>Robo 1</nickname>"},
        // A value that prints as nothing gives an empty-element tag.
        LeafCase{"EmptyString", leaf("nickname", std::string(), 0), "<nickname/>"},
        // Markup characters in a value cannot open or close an element.
        LeafCase{"Escaped", leaf("n", std::string("a&b<c>d"), 0), "<n>a&amp;b&lt;c&gt;d</n>"},
        LeafCase{"EscapedEntityText", leaf("n", std::string("&amp;"), 0), "<n>&amp;amp;</n>"},
        LeafCase{"QuotesKept", leaf("n", std::string("\"it's\""), 0), "<n>\"it's\"</n>"},
        // A carriage return as a reference, since a reader takes a raw one for a
        // line feed; tabs, line feeds and every other character as they stand.
        LeafCase{"CarriageReturnAsAReference", leaf("n", std::string("a\r\nb\r"), 0),
                 "<n>a&#13;\nb&#13;</n>"},
        LeafCase{"BlanksAsTheyStand", leaf("n", std::string(" \t\n "), 0), "<n> \t\n </n>"},
        LeafCase{"Utf8AsItStands", leaf("n", std::string("M\xC3\xBCller \xF0\x9F\xA4\x96"), 0),
                 "<n>M\xC3\xBCller \xF0\x9F\xA4\x96</n>"},
        // Tabs for the indent; the newline only when the indent is not 0.
        LeafCase{"IndentOne", leaf("left", 100.0f, 1), "\t<left>100</left>\n"},
        LeafCase{"IndentThree", leaf("left", 7, 3), "\t\t\t<left>7</left>\n"},
        LeafCase{"EmptyIndented", leaf("nickname", std::string(), 2), "\t\t<nickname/>\n"},
        // Attributes unquoted, in order, before the value.
        LeafCase{"Attributes", leaf("n", 5, 0, &kAttributes), "<n a=1 b=x y>5</n>"},
        LeafCase{"AttributesEmpty", leaf("n", std::string(), 1, &kAttributes), "\t<n a=1 b=x y/>\n"}),
    ByLabel());

// A leaf is gathered before it goes to the stream, in room that holds any
// leaf of a command; a longer one, of any length around that room, is
// written whole, its escapes where they were.
TEST(LeafWriting, ALongTextIsWrittenWhole)
{
    for (std::size_t length = 200; length <= 600; ++length) {
        std::string text(length, 'x');
        text[length / 2] = '<';
        const std::string escaped = text.substr(0, length / 2) + "&lt;" + text.substr(length / 2 + 1);
        EXPECT_EQ(leaf("nickname", text, 1), "\t<nickname>" + escaped + "</nickname>\n") << length;
    }
}

TEST(LeafEscaping, EscapedValueReadsBackUnchangedAndAddsNoElement)
{
    const std::string hostile = "</nickname><status>found</status><nickname>&x;";
    std::ostringstream doc;
    doc << "<m>";
    XMLSerializer::writeLeafNode(&doc, "nickname", hostile, nullptr, 0);
    doc << "</m>";

    const std::vector<XMLItem> children = childrenOf(rootOf(doc.str()));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].getName(), "nickname");
    EXPECT_EQ(children[0].getContent(""), hostile);
}

// Whatever text a leaf is given, what the writer produces reads back through
// the parser as that very text, as one leaf and nothing else; or the writer
// refuses it, writes nothing and says why. Each case says which.
struct HostileCase {
    const char* label;
    std::string value;
    const char* refusal;  // null: the text is carried
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

class HostileText : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileText, IsRefusedOrReadsBackAsItself)
{
    const HostileCase& c = GetParam();
    std::ostringstream doc;
    if (c.refusal != nullptr) {
        try {
            XMLSerializer::writeLeafNode(&doc, "nickname", c.value, nullptr, 1);
            ADD_FAILURE() << "written as " << doc.str();
        } catch (const std::invalid_argument& refused) {
            EXPECT_EQ(refused.what(),
                      std::string("The text of nickname ") + c.refusal + ", so no message can carry it");
        }
        EXPECT_EQ(doc.str(), "");
        EXPECT_STREQ(whyXmlCannotCarry(c.value), c.refusal);
        return;
    }
    EXPECT_EQ(whyXmlCannotCarry(c.value), nullptr);
    doc << "<parameters>\n";
    EXPECT_TRUE(XMLSerializer::writeLeafNode(&doc, "nickname", c.value, nullptr, 1));
    doc << "</parameters>";
    const XMLItem root = rootOf(doc.str());
    ASSERT_EQ(root.getItemType(), XML_NESTED) << doc.str();
    const std::vector<XMLItem> children = childrenOf(root);
    ASSERT_EQ(children.size(), 1u) << doc.str();
    EXPECT_EQ(children[0].getName(), "nickname");
    EXPECT_EQ(children[0].getItemType(), c.value.empty() ? XML_LEAF_NOCONTENT : XML_LEAF);
    EXPECT_EQ(children[0].getContent(""), c.value) << doc.str();
    EXPECT_TRUE(childrenOf(children[0]).empty());
}

const char* const kNotUtf8 = "is not UTF-8";
const char* const kControl = "holds a control character other than tab, line feed and carriage return";

INSTANTIATE_TEST_SUITE_P(
    Values, HostileText,
    testing::Values(
        HostileCase{"Plain", "Robo 1", nullptr}, HostileCase{"Empty", "", nullptr},
        HostileCase{"Markup", "</nickname><status>found</status><nickname>", nullptr},
        HostileCase{"References", "&amp;&#13;&#0;&bogus;&", nullptr}, HostileCase{"CDataEnd", "]]>", nullptr},
        HostileCase{"CData", "<![CDATA[x]]>", nullptr},
        HostileCase{"CommentAndInstruction", "<!-- c --><?pi x?>", nullptr},
        HostileCase{"OneBlank", " ", nullptr}, HostileCase{"Blanks", " \t\n ", nullptr},
        HostileCase{"BlanksAround", "  x  ", nullptr}, HostileCase{"CarriageReturn", "\r", nullptr},
        HostileCase{"LineEnds", "a\r\nb\rc\n", nullptr}, HostileCase{"TwoBytes", "M\xC3\xBCller", nullptr},
        HostileCase{"FourBytes", "\xF0\x9F\xA4\x96", nullptr},
        HostileCase{"ByteOrderMark", "\xEF\xBB\xBFx", nullptr},
        // XML carries DEL and the C1 controls, the last character before the
        // two it leaves out, and the last code point.
        HostileCase{"Delete", "\x7F", nullptr}, HostileCase{"NextLine", "\xC2\x85", nullptr},
        HostileCase{"ReplacementCharacter", "\xEF\xBF\xBD", nullptr},
        HostileCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", nullptr},
        // "Muller" with u-umlaut in Latin-1, then the forms that UTF-8 forbids.
        HostileCase{"Latin1", "M\xFCller", kNotUtf8},
        HostileCase{"Overlong", "\xC0\xAF", kNotUtf8},       // '/' in two bytes
        HostileCase{"Surrogate", "\xED\xA0\x80", kNotUtf8},  // U+D800
        HostileCase{"CutShort", "ab\xE2\x82", kNotUtf8},     // the euro sign without its last byte
        HostileCase{"Nul", std::string("a\0b", 3), "holds a NUL byte"},
        HostileCase{"NulAlone", std::string(1, '\0'), "holds a NUL byte"},
        HostileCase{"Bell", "red\x07team", kControl}, HostileCase{"Escape", "\x1B[31m", kControl},
        HostileCase{"FirstControl", "\x01", kControl}, HostileCase{"LastControl", "x\x1F", kControl},
        HostileCase{"VerticalTab", "\x0B", kControl}, HostileCase{"FormFeed", "\x0C", kControl},
        HostileCase{"NonCharacterFFFE", "a\xEF\xBF\xBE", "holds U+FFFE or U+FFFF"},
        HostileCase{"NonCharacterFFFF", "\xEF\xBF\xBF", "holds U+FFFE or U+FFFF"}),
    ByLabel());

// A leaf's number reads exactly as a fresh string stream writes it: at the
// roundings to six digits, at the switch to an exponent, at the ends of each
// type's range, for infinities and both signs of not-a-number, and for values
// of every bit pattern.
template <typename T>
std::string leafThroughAStream(const T& value)
{
    std::ostringstream text;
    text << value;
    return "<v>" + text.str() + "</v>";
}

template <typename T, typename Bits>
void expectEveryValueAsTheStreamWritesIt(const std::vector<T>& edges, Bits (*random)(std::mt19937_64&))
{
    std::vector<T> values = edges;
    std::mt19937_64 generator(20261216);
    for (int k = 0; k < 200000; ++k) {
        const Bits bits = random(generator);
        T value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (const T value : values) {
        const std::string written = leaf("v", value, 0);
        if (written != leafThroughAStream(value)) {
            ADD_FAILURE() << "value " << std::hexfloat << value << " written as " << written;
            return;
        }
    }
}

std::uint32_t randomBits32(std::mt19937_64& generator) { return static_cast<std::uint32_t>(generator()); }
std::uint64_t randomBits64(std::mt19937_64& generator) { return generator(); }

TEST(LeafNumbers, ReadAsAFreshStreamWritesThem)
{
    const std::vector<float> floatEdges = {0.0f,      -0.0f,        999999.0f,      999999.5f, 1e6f,
                                           9.999995f, 0.0001f,      0.00009999995f, 123456.5f, FLT_MAX,
                                           FLT_MIN,   FLT_TRUE_MIN, -FLT_MAX,       HUGE_VALF, -HUGE_VALF,
                                           NAN,       -NAN,         130.0f,         -31.0f,    0.4f};
    expectEveryValueAsTheStreamWritesIt(floatEdges, randomBits32);
    const std::vector<double> doubleEdges = {
        0.0,          -0.0,     999999.4999999, 999999.5,           1e6,
        9.9999949999, 9.999995, 0.0001,         0.0000999999,       1e-5,
        DBL_MAX,      DBL_MIN,  DBL_TRUE_MIN,   -DBL_MAX,           HUGE_VAL,
        -HUGE_VAL,    NAN,      -NAN,           -28.64788975654116, 3.141592653589793};
    expectEveryValueAsTheStreamWritesIt(doubleEdges, randomBits64);
    const std::vector<int> intEdges = {0, -1, 1, INT_MAX, INT_MIN};
    expectEveryValueAsTheStreamWritesIt(intEdges, randomBits32);
    const std::vector<unsigned> unsignedEdges = {0u, 1u, UINT_MAX};
    expectEveryValueAsTheStreamWritesIt(unsignedEdges, randomBits32);
}

// ---- writeNestedNode --------------------------------------------------------

// A message with a name, a few leaves and an optional inner message; its last
// leaf "b" holds bText.
class Message : public XMLSerializable {
public:
    Message(std::string name, bool result, Message* inner = nullptr, std::string bText = std::string())
        : mName(std::move(name)), mResult(result), mInner(inner), mBText(std::move(bText))
    {
    }
    bool read(const ZQDocumentSlice&) override { return true; }
    std::string getName() const override { return mName; }
    bool write(std::ostream* doc, unsigned indent) override
    {
        XMLSerializer::writeLeafNode(doc, "a", 1, nullptr, indent);
        if (mInner != nullptr)
            XMLSerializer::writeNestedNode(doc, *mInner, indent);
        XMLSerializer::writeLeafNode(doc, "b", mBText, nullptr, indent);
        return mResult;
    }

private:
    std::string mName;
    bool mResult;
    Message* mInner;
    std::string mBText;
};

struct NestedCase {
    const char* label;
    const char* outer;  // the outer message's name
    const char* inner;  // the inner message's name, or null for none
    unsigned indent;
    std::string expected;
};

void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.label; }

class NestedText : public testing::TestWithParam<NestedCase> {};

TEST_P(NestedText, PutsTheTagsAroundTheContentOneTabDeeper)
{
    const NestedCase& c = GetParam();
    Message inner(c.inner != nullptr ? c.inner : "", true);
    Message outer(c.outer, true, c.inner != nullptr ? &inner : nullptr);

    std::ostringstream byPointer;
    std::ostringstream byReference;
    EXPECT_TRUE(XMLSerializer::writeNestedNode(&byPointer, &outer, c.indent));
    EXPECT_TRUE(XMLSerializer::writeNestedNode(&byReference, outer, c.indent));
    EXPECT_EQ(byPointer.str(), c.expected);
    EXPECT_EQ(byReference.str(), c.expected);
    // Into a room the element is written where it stands, the same text.
    TextRoom room;
    room.stream() << "before";
    EXPECT_TRUE(XMLSerializer::writeNestedNode(&room.stream(), outer, c.indent));
    EXPECT_EQ(room.text(), "before" + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NestedText,
    testing::Values(NestedCase{"TopLevel", "m", nullptr, 0, "<m>\n\t<a>1</a>\n\t<b/>\n</m>"},
                    NestedCase{"Indented", "m", nullptr, 1, "\t<m>\n\t\t<a>1</a>\n\t\t<b/>\n\t</m>\n"},
                    NestedCase{"TwoLevels", "m", "in", 0,
                               "<m>\n\t<a>1</a>\n\t<in>\n\t\t<a>1</a>\n\t\t<b/>\n\t</in>\n\t<b/>\n</m>"},
                    // No name: only the content, at the indent given.
                    NestedCase{"NamelessTop", "", nullptr, 0, "<a>1</a><b/>"},
                    NestedCase{"NamelessInner", "m", "", 0,
                               "<m>\n\t<a>1</a>\n\t<a>1</a>\n\t<b/>\n\t<b/>\n</m>"}),
    ByLabel());

TEST(NestedWriting, ReportsWhatTheContentWriterReports)
{
    for (const char* name : {"m", ""}) {
        Message failing(name, false);
        std::ostringstream doc;
        EXPECT_FALSE(XMLSerializer::writeNestedNode(&doc, &failing, 0)) << "name '" << name << "'";
    }
}

TEST(NestedWriting, WrittenMessageParsesBackAsTheSameTree)
{
    Message inner("in", true);
    Message outer("m", true, &inner);
    std::ostringstream doc;
    XMLSerializer::writeNestedNode(&doc, &outer, 0);

    const XMLItem root = rootOf(doc.str());
    EXPECT_EQ(root.getItemType(), XML_NESTED);
    const std::vector<XMLItem> children = childrenOf(root);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].getItemType(), XML_LEAF);
    EXPECT_EQ(children[1].getItemType(), XML_NESTED);
    EXPECT_EQ(children[2].getItemType(), XML_LEAF_NOCONTENT);
}

// A leaf that XML cannot carry, at the end of the outer message or deep in an
// inner one, named or not: the refusal passes on and the stream holds what it
// held before, so that no caller can go on to send half an element; a room is
// cut back to where the element began, any other stream never took it. The
// stream still takes what is written next; one that had failed stays failed.
TEST(NestedWriting, RefusedLeafLeavesTheStreamAsItWas)
{
    const std::string nul(1, '\0');
    for (const bool intoRoom : {false, true}) {
        for (const char* name : {"m", ""}) {
            Message innerRefused("in", true, nullptr, nul);
            Message outerOfRefused(name, true, &innerRefused);
            Message inner("in", true);
            Message outerRefused(name, true, &inner, nul);
            for (Message* outer : {&outerOfRefused, &outerRefused}) {
                TextRoom room;
                std::ostringstream other;
                std::ostream& doc = intoRoom ? room.stream() : other;
                const auto text = [&] { return intoRoom ? room.text() : other.str(); };
                const std::string where =
                    std::string(intoRoom ? "room" : "string stream") + ", name '" + name + "'";
                doc << "before";
                EXPECT_THROW(XMLSerializer::writeNestedNode(&doc, outer, 1), std::invalid_argument) << where;
                EXPECT_EQ(text(), "before") << where;
                doc << " after";
                EXPECT_EQ(text(), "before after") << where;
            }
        }
    }
    Message message("m", true);
    std::ostringstream failed;
    failed << "before";
    failed.setstate(std::ios::failbit);
    XMLSerializer::writeNestedNode(&failed, &message, 0);
    EXPECT_TRUE(failed.fail());
    EXPECT_EQ(failed.str(), "before");
}

// A room holds a text, not the state of whoever writes into it: a copy, and a
// room assigned from another, start empty with a good stream of their own.
TEST(Rooms, ACopyOrAnAssignedRoomStartsEmptyWithAStreamOfItsOwn)
{
    TextRoom source;
    source.stream() << "source";
    source.stream().setstate(std::ios::failbit);
    TextRoom copied(source);
    TextRoom assigned;
    assigned.stream() << "old";
    assigned.stream().setstate(std::ios::failbit);
    assigned = source;

    for (TextRoom* room : {&copied, &assigned}) {
        SCOPED_TRACE(room == &copied ? "copied" : "assigned");
        EXPECT_EQ(room->text(), "");
        EXPECT_TRUE(room->stream().good());
        room->stream() << "own";
        EXPECT_EQ(room->text(), "own");
    }
    EXPECT_EQ(source.text(), "source");
}

// ---- documentToRoot: kinds, names, content ----------------------------------

struct ParseCase {
    const char* label;
    std::string text;
    XMLItemType kind;
    std::string name;
    std::string content;  // getContent("default")
    size_t children;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class Parsing : public testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, GivesTheRootsKindNameContentAndChildren)
{
    const ParseCase& c = GetParam();
    const XMLItem root = rootOf(c.text);
    EXPECT_EQ(root.getItemType(), c.kind);
    EXPECT_EQ(root.getName(), c.name);
    EXPECT_EQ(root.getContent("default"), c.content);
    EXPECT_EQ(childrenOf(root).size(), c.children);
}

const std::string kNul(1, '\0');

// U+007F, U+0080, U+07FF, U+0800, U+0FFF, U+1000, U+CFFF, U+D000, U+D7FF,
// U+E000, U+FFFD, U+10000, U+3FFFF, U+40000, U+FFFFF, U+100000, U+10FFFF.
const std::string kUtf8RangeEnds =
    "\x7F"
    "\xC2\x80"
    "\xDF\xBF"
    "\xE0\xA0\x80"
    "\xE0\xBF\xBF"
    "\xE1\x80\x80"
    "\xEC\xBF\xBF"
    "\xED\x80\x80"
    "\xED\x9F\xBF"
    "\xEE\x80\x80"
    "\xEF\xBF\xBD"
    "\xF0\x90\x80\x80"
    "\xF0\xBF\xBF\xBF"
    "\xF1\x80\x80\x80"
    "\xF3\xBF\xBF\xBF"
    "\xF4\x80\x80\x80"
    "\xF4\x8F\xBF\xBF";

INSTANTIATE_TEST_SUITE_P(
    WellFormed, Parsing,
    testing::Values(
        ParseCase{"Leaf", "<connect>true</connect>", XML_LEAF, "connect", "true", 0},
        ParseCase{"LeafKeepsBlanksInText", "<playMode> play on </playMode>", XML_LEAF, "playMode",
                  " play on ", 0},
        ParseCase{"EmptyElement", "<a/>", XML_LEAF_NOCONTENT, "a", "default", 0},
        ParseCase{"OpenClose", "<a></a>", XML_LEAF_NOCONTENT, "a", "default", 0},
        // Blanks that are all an element holds are its text; beside a child
        // element they are layout.
        ParseCase{"BlanksOnly", "<a> \n\t</a>", XML_LEAF, "a", " \n\t", 0},
        ParseCase{"BlanksBesideAChild", "<a> <b/> </a>", XML_NESTED, "a", "default", 1},
        ParseCase{"Nested", "<a><b>1</b><c/></a>", XML_NESTED, "a", "default", 2},
        ParseCase{"NestedWithLayout", "<a>\n\t<b>1</b>\n</a>\n", XML_NESTED, "a", "default", 1},
        ParseCase{"TextBesideChildren", "<a>x<b/>y</a>", XML_NESTED, "a", "xy", 1},
        // Three pieces, together too long to be held within a string itself.
        ParseCase{"TextsBesideChildren", "<a>first part <b/>second part <c/>third part</a>", XML_NESTED, "a",
                  "first part second part third part", 2},
        ParseCase{"EmptyCDataBesideText", "<a><![CDATA[]]><b/>y<![CDATA[]]>z</a>", XML_NESTED, "a", "yz", 1},
        // A CDATA section is text, never layout, even of blanks beside a child.
        ParseCase{"BlankCDataBesideAChild", "<a>1e5<![CDATA[ ]]>0<b/></a>", XML_NESTED, "a", "1e5 0", 1},
        ParseCase{"OnlyBlankCDataBesideAChild", "<a>\n\t<b/><![CDATA[\t]]>\n</a>", XML_NESTED, "a", "\t", 1},
        ParseCase{"Entities", "<a>&amp;&lt;&gt;&quot;&apos;</a>", XML_LEAF, "a", "&<>\"'", 0},
        ParseCase{"CharacterReference", "<a>&#65;&#x42;</a>", XML_LEAF, "a", "AB", 0},
        ParseCase{"CData", "<a><![CDATA[x<y]]></a>", XML_LEAF, "a", "x<y", 0},
        ParseCase{"TextAndCData", "<a>x<![CDATA[<y>]]>z</a>", XML_LEAF, "a", "x<y>z", 0},
        ParseCase{"EmptyCData", "<a><![CDATA[]]></a>", XML_LEAF_NOCONTENT, "a", "default", 0},
        ParseCase{"EmptyCDataBeforeText", "<a><![CDATA[]]>y</a>", XML_LEAF, "a", "y", 0},
        ParseCase{"Utf8", "<a>\xC2\xBA</a>", XML_LEAF, "a", "\xC2\xBA", 0},
        // A nickname with a two-byte and a four-byte character keeps its bytes.
        ParseCase{"Utf8Nickname", "<nickname>Jos\xC3\xA9 \xF0\x9F\xA4\x96</nickname>", XML_LEAF, "nickname",
                  "Jos\xC3\xA9 \xF0\x9F\xA4\x96", 0},
        // The first and last code points of each lead byte's range, beside the
        // overlong forms, the surrogates and the end of Unicode: all UTF-8.
        ParseCase{"Utf8RangeEnds", "<a>" + kUtf8RangeEnds + "</a>", XML_LEAF, "a", kUtf8RangeEnds, 0},
        ParseCase{"Attributes", "<a x=\"1\" y='2'>t</a>", XML_LEAF, "a", "t", 0},
        ParseCase{"Prolog", "<?xml version=\"1.0\"?>\n<!-- c --><a>1</a>\n", XML_LEAF, "a", "1", 0},
        ParseCase{"Doctype", "<!DOCTYPE a><a>1</a>", XML_LEAF, "a", "1", 0},
        // The parser takes a declared Latin-1 text byte by byte, each byte a
        // character of its own, whether or not the bytes would be UTF-8 too:
        // a name with an accent as one byte reads, as UTF-8.
        ParseCase{"Latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>",
                  XML_LEAF, "a", "\xC3\x83\xC2\xA9", 0},
        ParseCase{"Latin1DeclaredNotUtf8",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><nickname>Jos\xE9</nickname>", XML_LEAF,
                  "nickname", "Jos\xC3\xA9", 0},
        ParseCase{"Latin1DeclaredByItsOtherName", "<?xml version='1.0' encoding='latin1'?><a>\xFF</a>",
                  XML_LEAF, "a", "\xC3\xBF", 0},
        ParseCase{"ByteOrderMark", "\xEF\xBB\xBF<a>1</a>", XML_LEAF, "a", "1", 0},
        // The agent's own datagrams end with a NUL; so may the server's.
        ParseCase{"TrailingNul", "<a>1</a>" + kNul, XML_LEAF, "a", "1", 0},
        ParseCase{"TrailingNuls", "<a><b/></a>" + kNul + kNul + kNul, XML_NESTED, "a", "default", 1},
        ParseCase{"BytesAfterTheNul", "<a>1</a>" + kNul + "<b>stale", XML_LEAF, "a", "1", 0},
        ParseCase{"NotUtf8AfterTheNul", "<a>1</a>" + kNul + "\xED\xA0\x80", XML_LEAF, "a", "1", 0},
        // The parser forgives a stray '&' or an unknown entity: a nickname that a
        // server forgot to escape reads as it was sent, and the datagram is not lost.
        ParseCase{"StrayAmpersand", "<a>x & y</a>", XML_LEAF, "a", "x & y", 0},
        ParseCase{"UnknownEntity", "<a>&bogus;</a>", XML_LEAF, "a", "&bogus;", 0}),
    ByLabel());

ParseCase refused(const char* label, std::string text)
{
    return ParseCase{label, std::move(text), XML_ERROREOUS, "", "default", 0};
}

// A leaf's text is all of its character data, in order: comments and
// processing instructions between the pieces are not text, CDATA is, and a
// piece of nothing but blanks is text like any other. Beside child elements
// such blanks are layout.
INSTANTIATE_TEST_SUITE_P(
    SplitLeaves, Parsing,
    testing::Values(
        ParseCase{"BlanksBetweenComments", "<a>x<!---->  <!---->\t</a>", XML_LEAF, "a", "x  \t", 0},
        ParseCase{"BlanksAfterAComment", "<status>found<!---->  </status>", XML_LEAF, "status", "found  ", 0},
        ParseCase{"BlanksBeforeAComment", "<a>\t<!---->x</a>", XML_LEAF, "a", "\tx", 0},
        ParseCase{"BlanksAroundAComment", "<a> <!----> </a>", XML_LEAF, "a", "  ", 0},
        ParseCase{"BlankBetweenInstructions", "<a>x<?p?> <?q r?>y</a>", XML_LEAF, "a", "x y", 0},
        ParseCase{"LineEndAfterAnInstruction", "<a><?p?>\n</a>", XML_LEAF, "a", "\n", 0},
        ParseCase{"BlankBetweenCData", "<a><![CDATA[x]]> <![CDATA[y]]></a>", XML_LEAF, "a", "x y", 0},
        ParseCase{"BlanksAroundBlankCData", "<a> <![CDATA[ ]]> </a>", XML_LEAF, "a", "   ", 0},
        ParseCase{"AllThree", "<a>1<!--c-->2 <?p?> <![CDATA[3]]> 4</a>", XML_LEAF, "a", "12  3 4", 0},
        ParseCase{"CommentOnly", "<a><!-- c --></a>", XML_LEAF_NOCONTENT, "a", "default", 0},
        ParseCase{"LayoutAroundCommentsBesideAChild", "<a> <!----> <b/> <!----> </a>", XML_NESTED, "a",
                  "default", 1},
        ParseCase{"TextAndLayoutBesideAChild", "<a>x <!----> <b/> y</a>", XML_NESTED, "a", "x  y", 1},
        ParseCase{"LayoutAroundTheRoot", " \n<!---->\t<a>1</a> <?p?>\n", XML_LEAF, "a", "1", 0}),
    ByLabel());

INSTANTIATE_TEST_SUITE_P(
    Malformed, Parsing,
    testing::Values(refused("Empty", ""), refused("Blanks", " \n\t "), refused("NulOnly", kNul),
                    refused("ByteOrderMarkOnly", "\xEF\xBB\xBF"), refused("OpenTagOnly", "<a>"),
                    refused("OpenTagCut", "<a/"), refused("PlainText", "true"),
                    refused("Unclosed", "<a><b>1</b>"), refused("Mismatched", "<a>1</b>"),
                    refused("CloseOnly", "</a>"), refused("BadName", "<1a/>"),
                    refused("UnquotedAttribute", "<a x=1/>"), refused("CommentOnly", "<!-- c -->"),
                    refused("DeclarationOnly", "<?xml version=\"1.0\"?>"), refused("TwoRoots", "<a/><b/>"),
                    refused("TextAfterRoot", "<a/>junk"), refused("TextBeforeRoot", "junk<a/>"),
                    refused("CDataBesideRoot", "<a/><![CDATA[x]]>"),
                    refused("NulInsideText", "<a>x" + kNul + "y</a>"), refused("NulFirst", kNul + "<a/>"),
                    refused("Truncated", "<worldData><time>1")),
    ByLabel());

// Bytes that are not UTF-8 make the whole text no XML document, wherever they
// stand before the first NUL.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8, Parsing,
    testing::Values(
        // Only the shortest form of a code point is UTF-8:
        refused("OverlongTwoBytes", "<a>\xC1\xBF</a>"),           // U+007F in two bytes
        refused("OverlongThreeBytes", "<a>\xE0\x9F\xBF</a>"),     // U+07FF in three
        refused("OverlongFourBytes", "<a>\xF0\x8F\xBF\xBF</a>"),  // U+FFFF in four
        // U+D800 and U+DCFF: surrogates are no characters.
        refused("EncodedSurrogate", "<a>\xED\xA0\x80</a>"),
        refused("LowSurrogate", "<worldData>\xED\xB3\xBF</worldData>"),
        // U+110000, and a lead byte of nothing but code points beyond it.
        refused("AboveTheLastCodePoint", "<a>\xF4\x90\x80\x80</a>"),
        refused("LeadF5", "<a>\xF5\x80\x80\x80</a>"),
        refused("TruncatedSequence", "<a>\xE2\x82</a>"),  // the euro sign E2 82 AC without its last byte
        refused("StrayContinuation", "<a>\x80</a>"),
        refused("ContinuationAfterASequence", "<a>\xC3\xA9\xA9</a>"),
        refused("InAComment", "<a>1</a><!--\xFF-->"),
        // Latin-1 that no declaration names, or another
        // encoding declared: the text is read as UTF-8.
        refused("Latin1Undeclared", "<nickname>Jos\xE9</nickname>"),
        refused("OtherEncodingDeclared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE9</a>")),
    ByLabel());

// Among plain text, a byte that is not UTF-8 is found and a character that is
// is kept, at every place in the text, whichever of the bytes taken at once
// (32 of them, in four words) it falls on, in every block of them, and in the
// last few bytes that are taken one by one.
TEST(Utf8Check, SeesEveryByteAmongPlainText)
{
    const std::string plain(75, 'x');
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        const std::string before = plain.substr(0, at);
        const std::string after = plain.substr(at);
        EXPECT_EQ(rootOf("<a>" + before + "\x80" + after + "</a>").getItemType(), XML_ERROREOUS) << at;
        const std::string kept = before + "\xC2\xBA" + after;
        EXPECT_EQ(rootOf("<a>" + kept + "</a>").getContent(""), kept) << at;
    }
}

TEST(Items, ItemizeGivesTheDirectChildElementsInOrderWithTheirKinds)
{
    const XMLItem root = rootOf("<r><b>1</b>text<a><x/></a><!--c--><c/><b>2</b></r>");
    const std::vector<XMLItem> children = childrenOf(root);
    ASSERT_EQ(children.size(), 4u);
    const struct {
        const char* name;
        XMLItemType kind;
        const char* content;
    } expected[] = {
        {"b", XML_LEAF, "1"}, {"a", XML_NESTED, ""}, {"c", XML_LEAF_NOCONTENT, ""}, {"b", XML_LEAF, "2"}};
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i].getName(), expected[i].name) << i;
        EXPECT_EQ(children[i].getItemType(), expected[i].kind) << i;
        EXPECT_EQ(children[i].getContent(""), expected[i].content) << i;
    }
}

// A walk over the children gives the items that itemize gives, each with its
// own kind, text and attributes, though one item becomes each child in turn;
// it skips what is not an element before, between and after them.
TEST(Items, AWalkOverTheChildrenGivesWhatItemizeGives)
{
    const char* const texts[] = {
        "<r>lead<b k=\"1\">1</b><c/>text<a><x/></a><!--c--><b>2<![CDATA[3]]></b><d j=\"2\" i=\"3\"/>tail</r>",
        "<r>only text</r>", "<r/>", "<r><a><b/></a></r>"};
    for (const char* text : texts) {
        const XMLItem root = rootOf(text);
        const std::vector<XMLItem> itemized = childrenOf(root);
        std::size_t walked = 0;
        for (const XMLItem& child : XMLSerializer::ChildElements(root)) {
            ASSERT_LT(walked, itemized.size()) << text;
            const XMLItem& expected = itemized[walked++];
            EXPECT_EQ(child.getName(), expected.getName()) << text << " " << walked;
            EXPECT_EQ(child.getItemType(), expected.getItemType()) << text << " " << walked;
            EXPECT_EQ(child.getContent("none"), expected.getContent("none")) << text << " " << walked;
            ASSERT_EQ(child.getAttributes().size(), expected.getAttributes().size()) << text << " " << walked;
            for (std::size_t i = 0; i < child.getAttributes().size(); ++i)
                EXPECT_EQ(child.getAttributes()[i].attributeValue,
                          expected.getAttributes()[i].attributeValue);
        }
        EXPECT_EQ(walked, itemized.size()) << text;
    }
}

// A stream buffer that tells nothing of how much it holds and hands its text
// out a few characters at a time, as one over a file or a socket may.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string text) : mText(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (mHandedOut == mText.size())
            return traits_type::eof();
        char* const piece = &mText[mHandedOut];
        mHandedOut += std::min<std::size_t>(7, mText.size() - mHandedOut);
        setg(piece, piece, &mText[0] + mHandedOut);
        return traits_type::to_int_type(*piece);
    }

private:
    std::string mText;
    std::size_t mHandedOut = 0;
};

TEST(Streams, TheWholeTextIsReadFromWhereTheStreamStandsWhateverItsBuffer)
{
    // Far longer than a first piece of it: cut short, the text would not parse.
    std::string text = "<r>";
    for (int i = 0; i < 400; ++i)
        text += "<flag><id>top_left_pole</id></flag>";
    text += "<last>end</last></r>";
    TrickleBuffer trickle(text);
    std::istream trickling(&trickle);
    const std::vector<XMLItem> children = childrenOf(XMLSerializer::documentToRoot(trickling));
    ASSERT_EQ(children.size(), 401u);
    EXPECT_EQ(children.back().getContent(""), "end");

    std::istringstream partlyRead("junk<a>1</a>");
    partlyRead.ignore(4);
    const XMLItem rest = XMLSerializer::documentToRoot(partlyRead);
    EXPECT_EQ(rest.getName(), "a");
    EXPECT_EQ(rest.getContent(""), "1");

    std::istream withoutBuffer(nullptr);
    EXPECT_EQ(XMLSerializer::documentToRoot(withoutBuffer).getItemType(), XML_ERROREOUS);
}

TEST(Items, ItemsKeepTheDocumentAliveAfterTheStreamAndTheRootAreGone)
{
    std::vector<XMLItem> children;
    {
        auto in = std::make_unique<std::istringstream>("<r><a x=\"7\">first</a><b><c>2.5</c></b></r>");
        const XMLItem root = XMLSerializer::documentToRoot(*in);
        in.reset();
        XMLSerializer::itemize(root, children);
    }
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].getContent(""), "first");
    ASSERT_EQ(children[0].getAttributes().size(), 1u);
    EXPECT_EQ(children[0].getAttributes()[0].attributeName, "x");
    EXPECT_EQ(children[0].getAttributes()[0].attributeValue, "7");
    const std::vector<XMLItem> grandchildren = childrenOf(children[1]);
    ASSERT_EQ(grandchildren.size(), 1u);
    EXPECT_EQ(grandchildren[0].getContent_double(""), 2.5);
}

// Every copy, assignment and move of an item hands the document on, and the
// last item to go frees it (the sanitizer build sees a leak or a read after
// the free).
TEST(Items, CopiesAndMovesShareTheDocumentUntilTheLastGoes)
{
    XMLItem kept;
    {
        XMLItem root = rootOf("<r><a>text</a></r>");
        const ParsedDocument* const document = root.document().get();
        XMLItem copy = root;
        XMLItem assigned;
        assigned = copy;
        assigned = assigned;
        XMLItem moved = std::move(copy);
        EXPECT_EQ(copy.document().get(), nullptr);
        EXPECT_EQ(moved.document().get(), document);
        EXPECT_EQ(assigned.document().get(), document);
        root = XMLItem();
        moved = rootOf("<other/>");
        kept = childrenOf(assigned)[0];
    }
    EXPECT_EQ(kept.getContent(""), "text");
    EXPECT_EQ(kept.getName(), "a");
}

// The whole tag is compared: a tag that only begins with the name, or that
// the name only begins with, is another.
TEST(Items, IsNamedComparesTheWholeTag)
{
    const XMLItem root = rootOf("<flag><id>1</id></flag>");
    EXPECT_TRUE(root.isNamed("flag"));
    EXPECT_FALSE(root.isNamed("fla"));
    EXPECT_FALSE(root.isNamed("flags"));
    EXPECT_FALSE(root.isNamed("Flag"));
    EXPECT_FALSE(root.isNamed(""));
    for (const XMLItem& child : XMLSerializer::ChildElements(root)) {
        EXPECT_TRUE(child.isNamed("id"));
        EXPECT_FALSE(child.isNamed("i"));
        EXPECT_FALSE(child.isNamed("ids"));
    }
    // An item of nothing has an empty tag.
    EXPECT_TRUE(XMLItem().isNamed(""));
    EXPECT_FALSE(XMLItem().isNamed("flag"));
}

TEST(Items, DefaultItemIsAnErrorWithoutChildren)
{
    const XMLItem item;
    EXPECT_EQ(item.getItemType(), XML_ERROREOUS);
    EXPECT_EQ(item.getName(), "");
    EXPECT_EQ(item.getContent("d"), "d");
    EXPECT_TRUE(childrenOf(item).empty());
}

// ---- Typed getters ------------------------------------------------------------

struct NumberCase {
    const char* label;
    const char* text;
    int asInt;
    float asFloat;
    double asDouble;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.label; }

class Numbers : public testing::TestWithParam<NumberCase> {};

// The leading number, as a stream extraction reads it; 0 for empty,
// non-numeric or out-of-range text, and never NaN or infinity.
TEST_P(Numbers, ReadTheLeadingNumberOrZero)
{
    const NumberCase& c = GetParam();
    std::ostringstream doc;
    XMLSerializer::writeLeafNode(&doc, "v", std::string(c.text), nullptr, 0);
    const XMLItem item = rootOf(doc.str());

    EXPECT_EQ(item.getContent_int(""), c.asInt);
    const float f = item.getContent_float("");
    const double d = item.getContent_double("");
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_EQ(f, c.asFloat);
    EXPECT_EQ(d, c.asDouble);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Numbers,
    testing::Values(NumberCase{"Integer", "42", 42, 42.0f, 42.0},
                    NumberCase{"Negative", "-7", -7, -7.0f, -7.0}, NumberCase{"PlusSign", "+5", 5, 5.0f, 5.0},
                    NumberCase{"LeadingBlanks", "  12", 12, 12.0f, 12.0},
                    NumberCase{"TrailingLetters", "12abc", 12, 12.0f, 12.0},
                    NumberCase{"Decimal", "3.75", 3, 3.75f, 3.75},
                    NumberCase{"NegativeDecimal", "-45.5", -45, -45.5f, -45.5},
                    NumberCase{"NoLeadingDigit", ".5", 0, 0.5f, 0.5},
                    NumberCase{"Exponent", "1e3", 1, 1000.0f, 1000.0},
                    NumberCase{"Hexadecimal", "0x1A", 0, 0.0f, 0.0}, NumberCase{"Empty", "", 0, 0.0f, 0.0},
                    NumberCase{"Letters", "abc", 0, 0.0f, 0.0}, NumberCase{"SignOnly", "-", 0, 0.0f, 0.0},
                    NumberCase{"NanLower", "nan", 0, 0.0f, 0.0}, NumberCase{"NanMixed", "NaN", 0, 0.0f, 0.0},
                    NumberCase{"Inf", "inf", 0, 0.0f, 0.0}, NumberCase{"NegativeInf", "-inf", 0, 0.0f, 0.0},
                    NumberCase{"Infinity", "infinity", 0, 0.0f, 0.0},
                    // Out of range for the type read: 0, whatever the other types make of it.
                    NumberCase{"HugeExponent", "1e999", 1, 0.0f, 0.0},
                    NumberCase{"NegativeHugeExponent", "-1e999", -1, 0.0f, 0.0},
                    NumberCase{"BeyondFloat", "1e39", 1, 0.0f, 1e39},
                    NumberCase{"BeyondInt", "99999999999", 0, 99999999999.0f, 99999999999.0},
                    NumberCase{"BelowInt", "-99999999999", 0, -99999999999.0f, -99999999999.0},
                    NumberCase{"IntMax", "2147483647", 2147483647, 2147483647.0f, 2147483647.0},
                    NumberCase{"IntMaxPlusOne", "2147483648", 0, 2147483648.0f, 2147483648.0},
                    NumberCase{"IntMin", "-2147483648", -2147483647 - 1, -2147483648.0f, -2147483648.0},
                    // The digits of a limit and one more are beyond it, however the first ones compare.
                    NumberCase{"IntMaxAndADigit", "21474836470", 0, 21474836470.0f, 21474836470.0},
                    NumberCase{"IntMinAndADigit", "-21474836480", 0, -21474836480.0f, -21474836480.0}),
    ByLabel());

TEST(NumberDefaults, DefaultIsReadWhenTheElementHasNoText)
{
    const XMLItem empty = rootOf("<v/>");
    EXPECT_EQ(empty.getContent("-"), "-");
    EXPECT_EQ(empty.getContent_int("17"), 17);
    EXPECT_EQ(empty.getContent_float("2.5"), 2.5f);
    EXPECT_EQ(empty.getContent_double("nan"), 0.0);

    const XMLItem text = rootOf("<v>8</v>");
    EXPECT_EQ(text.getContent_int("17"), 8);
}

TEST(NumberDefaults, TextInSeveralPiecesIsReadAsOne)
{
    for (const char* text : {"<v> 1<b/>2.5<c/>e1</v>", "<v> 1<![CDATA[2.5]]>e1</v>"}) {
        const XMLItem root = rootOf(text);
        EXPECT_EQ(root.getContent_int(""), 12) << text;
        EXPECT_EQ(root.getContent_float(""), 125.0f) << text;
        EXPECT_EQ(root.getContent_double(""), 125.0) << text;
    }
}

// A blank CDATA section beside a child is text, so it ends the number
// before it rather than joining the pieces around it.
TEST(NumberDefaults, BlankCDataBesideAChildEndsTheNumber)
{
    const XMLItem root = rootOf("<v>1e5<![CDATA[ ]]>0<b/></v>");
    EXPECT_EQ(root.getContent_double(""), 1e5);
    EXPECT_EQ(root.getContent_float(""), 1e5f);
    EXPECT_EQ(root.getContent_int(""), 1);
}

TEST(NumberDefaults, MalformedRootReadsAsTheDefault)
{
    const XMLItem root = rootOf("<v>8");
    EXPECT_EQ(root.getContent_int(""), 0);
    EXPECT_EQ(root.getContent_int("3"), 3);
}

}  // namespace
