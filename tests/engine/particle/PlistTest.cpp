/*
 * Checks the property list reader and the base64 decoder on texts held in the source, with no
 * files involved. readPlist turns XML into a tree of PlistValue nodes, which the tests walk with
 * find() and items and read through number(), text and bytes. Damage inside a list costs only the
 * value concerned, while input that is no property list at all gives nullopt. The tests also check
 * the log, where messages carry the name passed in beside the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particle/Base64.h"
#include "engine/particle/Plist.h"
#include "LogCapture.h"

using namespace stage;
using stage::testing::LogCapture;

namespace {

// Holds the awkward cases next to the plain ones: an empty integer, a number inside a string,
// base64 broken over two lines, an unknown element both in the array and in the dict, a repeated
// key, and a key followed directly by another key.
constexpr const char* kEveryType = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>Steam &amp; spray</string>
    <key>speed</key><real>12.5</real>
    <key>count</key><integer>40</integer>
    <key>blank</key><integer></integer>
    <key>asText</key><string> -3e1 </string>
    <key>word</key><string>fast</string>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>blob</key><data>
        aGVs
        bG8=
    </data>
    <key>when</key><date>2011-05-01T10:00:00Z</date>
    <key>list</key><array><integer>1</integer><mystery/><dict><key>inner</key><real>2</real></dict></array>
    <key>repeated</key><real>1</real>
    <key>repeated</key><real>2</real>
    <key>orphan</key>
    <key>after</key><real>7</real>
    <unknownElement>ignored</unknownElement>
</dict>
</plist>)";

}  // namespace

TEST(Plist, ReadsEveryValueTypeAndNumbersThroughOneHelper) {
    LogCapture log;
    auto plist = readPlist(kEveryType, "every.plist");
    ASSERT_TRUE(plist);
    ASSERT_EQ(plist->type, PlistValue::Type::Dict);

    EXPECT_EQ(plist->find("name")->text, "Steam & spray");
    EXPECT_EQ(plist->find("speed")->number(), 12.5);
    EXPECT_EQ(plist->find("count")->number(), 40.0);
    EXPECT_EQ(plist->find("blank")->number(), 0.0) << "an empty element reads as 0";
    EXPECT_EQ(plist->find("asText")->number(), -30.0);
    EXPECT_EQ(plist->find("word")->number(), std::nullopt);
    EXPECT_EQ(plist->find("on")->number(), 1.0);
    EXPECT_EQ(plist->find("off")->number(), 0.0);
    EXPECT_EQ(plist->find("blob")->type, PlistValue::Type::Data);
    // The line break and indentation inside the element are skipped, so "aGVs" and "bG8=" join
    // into the five bytes of "hello".
    EXPECT_EQ(std::string(plist->find("blob")->bytes.begin(), plist->find("blob")->bytes.end()), "hello");
    EXPECT_EQ(plist->find("when")->type, PlistValue::Type::Date);
    EXPECT_EQ(plist->find("when")->number(), std::nullopt);

    const PlistValue* list = plist->find("list");
    // The array has three children in the text. Dropping the unknown one moves the dict from place
    // 2 to place 1, which the next check relies on.
    ASSERT_EQ(list->items.size(), 2u) << "the unknown element in the array is skipped";
    EXPECT_EQ(list->items[1].find("inner")->number(), 2.0);

    EXPECT_EQ(plist->find("repeated")->number(), 2.0) << "the last of a repeated key wins";
    EXPECT_EQ(plist->find("orphan"), nullptr);
    EXPECT_EQ(plist->find("after")->number(), 7.0) << "a key without a value does not shift the ones after it";
    EXPECT_TRUE(log.has({"every.plist", "\"orphan\" has no value"})) << log.joined();
    EXPECT_EQ(plist->find("absent"), nullptr);
    // find() may be called on a value of any type here; on something other than a dict it gives
    // null instead of failing.
    EXPECT_EQ(list->find("anything"), nullptr) << "an array has no keys";
}

TEST(Plist, NumberHelperRejectsWhatIsNotAFiniteNumber) {
    struct Case {
        PlistValue::Type type;
        const char* text;
        std::optional<double> expected;
    };
    // The whole text must be a finite decimal number: "1.5x" fails on its tail and "1e999" because
    // it exceeds the range of a double. Text of nothing but white space counts as 0. The type
    // matters too, as a Date holding "1" is still no number.
    const Case cases[] = {
        {PlistValue::Type::Integer, "-1", -1.0},     {PlistValue::Type::Integer, "+4", 4.0},
        {PlistValue::Type::Real, "  \n ", 0.0},      {PlistValue::Type::Real, ".5", 0.5},
        {PlistValue::Type::Real, "1.5x", std::nullopt}, {PlistValue::Type::Real, "nan", std::nullopt},
        {PlistValue::Type::Real, "inf", std::nullopt},  {PlistValue::Type::Real, "1e999", std::nullopt},
        {PlistValue::Type::Real, "0x10", std::nullopt}, {PlistValue::Type::Date, "1", std::nullopt},
        {PlistValue::Type::Array, "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Built by hand, so that number() is tested apart from the XML reader.
        PlistValue value;
        value.type = c.type;
        value.text = c.text;
        EXPECT_EQ(value.number(), c.expected) << '"' << c.text << '"';
    }
}

TEST(Plist, InputThatIsNotAPropertyListGivesNothingAndOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The reasons fall into three groups: text that does not parse as XML, XML without a usable
    // plist root, and nesting that is too deep. The binary case passes its length, 8 characters
    // plus 3 bytes, explicitly.
    const Case cases[] = {
        {"empty", "", "is not XML"},
        {"plain text", "maxParticles = 40", "is not XML"},
        {"binary plist", std::string("bplist00\xd1\x01\x02", 11), "is not XML"},
        {"unclosed", "<plist><dict><key>a</key><real>1</real>", "is not XML"},
        {"html", "<html><body>hi</body></html>", "is not a property list"},
        {"empty plist", "<plist version=\"1.0\"/>", "is not a property list"},
        {"too deep", std::string("<plist>") + [] {
             // Opens and closes 200 arrays, so the XML is well formed and depth is the only reason
             // left to refuse it.
             std::string s;
             for (int i = 0; i < 200; ++i) s += "<array>";
             for (int i = 0; i < 200; ++i) s += "</array>";
             return s;
         }() + "</plist>", "nests deeper"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(readPlist(c.text, c.name), std::nullopt) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name << "\n" << log.joined();
        EXPECT_TRUE(log.has({c.name, c.logged})) << c.name << "\n" << log.joined();
    }
}

// A bad data element does not spoil the list around it: the key is still there and only its bytes
// are empty.
TEST(Plist, DataThatIsNotBase64ReadsAsEmptyWithALogLine) {
    LogCapture log;
    auto plist = readPlist("<plist><dict><key>d</key><data>@@@@</data></dict></plist>", "bad-data.plist");
    ASSERT_TRUE(plist);
    EXPECT_TRUE(plist->find("d")->bytes.empty());
    EXPECT_TRUE(log.has({"bad-data.plist", "not base64"}));
}

TEST(Base64, DecodesPaddedUnpaddedAndWrappedTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // Padding may be left out, but if present it must be right and come last. "TQ" carries 12
    // bits, of which the first 8 are "M"; a single "T" has only 6 and cannot make a byte. "+/+/"
    // uses the two highest digits, 62 and 63, while the "-" of the URL alphabet is refused. Empty
    // text is valid and gives no bytes, which is not the same as nullopt.
    const Case cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TWE", "Ma"},
        {"TQ==", "M"},
        {"TQ", "M"},
        {" T W\nFu\r\n", "Man"},
        {"+/+/", "\xfb\xff\xbf"},
        {"T", std::nullopt},
        {"TQ===", std::nullopt},
        {"TQ==TWFu", std::nullopt},
        {"====", std::nullopt},
        {"TW-u", std::nullopt},
        {"TWFu\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        auto bytes = decodeBase64(c.text);
        // Refused cases end here, because the checks below dereference both optionals.
        if (!c.expected) {
            EXPECT_EQ(bytes, std::nullopt) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(bytes) << '"' << c.text << '"';
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.expected) << '"' << c.text << '"';
    }
}
