/*
 * Checks line breaking and layout size with a measurer of fixed character size, so no font is
 * needed and each expected width is simple arithmetic. TextLayout::make asks the measurer for
 * widths and fits, and the tests compare the resulting lines.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace stage {
namespace {

// Every character is 10 px wide and a line 20 px high, so widths can be worked out by hand.
class FixedMeasurer : public TextMeasurer {
public:
    int width(std::string_view text) const override { return 10 * characters(text); }
    int lineHeight() const override { return 20; }
    std::size_t fit(std::string_view text, int maxWidth) const override {
        // Rounds down to whole characters: 55 px fits 5, and 5 px fits none.
        return utf8::bytesOfCharacters(text, static_cast<std::size_t>(std::max(0, maxWidth / 10)));
    }

private:
    static int characters(std::string_view text) {
        int count = 0;
        // Steps by whole UTF-8 characters, so a two-byte é counts once.
        for (std::size_t at = 0; at < text.size(); at += utf8::characterLength(text, at)) ++count;
        return count;
    }
};

std::vector<std::string> lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) out.push_back(line.text);
    return out;
}

TEST(TextLayoutTest, BreaksAtNewlinesAndWrapsBetweenWordsWithinTheWidth) {
    FixedMeasurer measurer;
    struct Case {
        std::string text;
        int maxWidth;
        std::vector<std::string> expected;
    };
    // A width of 0 means no wrapping. "the quick" is 9 characters, so it just fits in 90 px and is
    // split at 80. The rest of a cut word shares its line with the next word, as in "kl mn".
    const Case cases[] = {
        {"", 100, {}},
        {"one line", 0, {"one line"}},
        {"a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"the quick brown fox", 100, {"the quick", "brown fox"}},
        {"the quick brown fox", 90, {"the quick", "brown fox"}},
        {"the quick brown fox", 80, {"the", "quick", "brown", "fox"}},
        {"abcdefghijkl mn", 50, {"abcde", "fghij", "kl mn"}},  // a long word is cut between characters
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // never inside a character
        {"ab cd\nef gh ij", 50, {"ab cd", "ef gh", "ij"}},
        {"x", 5, {"x"}},  // narrower than one character: still one per line
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::make(c.text, measurer, c.maxWidth);
        EXPECT_EQ(lines(layout), c.expected) << '"' << c.text << "\" in " << c.maxWidth;
        // Empty lines count towards the height; empty text has no lines and height 0.
        EXPECT_EQ(layout.height, 20 * static_cast<int>(c.expected.size()));
    }
}

TEST(TextLayoutTest, WidthIsTheWidestLine) {
    FixedMeasurer measurer;
    TextLayout layout = TextLayout::make("ab\nabcd\nabc", measurer, 0);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[1].width, 40);
    EXPECT_EQ(layout.width, 40);
    EXPECT_EQ(layout.height, 60);
}

TEST(TextLayoutTest, AHundredThousandCharacterWordWrapsInBoundedWork) {
    FixedMeasurer measurer;
    std::string text(100000, 'w');
    TextLayout layout = TextLayout::make(text, measurer, 500);
    // 500 px holds 50 characters, and 100000 / 50 = 2000.
    EXPECT_EQ(layout.lines.size(), 2000u);
    EXPECT_EQ(layout.width, 500);
}

}  // namespace
}  // namespace stage
