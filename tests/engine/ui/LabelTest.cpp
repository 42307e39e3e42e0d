// Label layout as the game measures it, on the null renderer.
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/FontMeasurer.h"
#include "engine/scene/Label.h"
#include "harness/Harness.h"
#include "harness/LogCapture.h"

namespace stage::test {
namespace {

class LabelTest : public Harness {
protected:
    // The font's own sizes, to check the label against.
    static int width(const std::string& text, int size, bool bold = false) {
        // Measures with the font directly, so the expected sizes follow the font's real metrics
        // and are not fixed pixel counts.
        return FontMeasurer(FontLibrary::instance().openByName("arial.ttf", size), bold, 0).width(text);
    }
    static int lineHeight(int size) {
        return FontMeasurer(FontLibrary::instance().openByName("arial.ttf", size), false, 0).lineHeight();
    }
};

TEST_F(LabelTest, ContentSizeIsTheTextOrTheBoxAndFollowsSetString) {
    Label* label = Label::createWithTTF("Hello", "arial.ttf", 30);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(float(width("Hello", 30)), float(lineHeight(30))));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    label->setString("Hello\nworld, longer");
    EXPECT_EQ(label->getStringNumLines(), 2);
    // The widest line sets the width and the number of lines sets the height; the first line,
    // "Hello", has no effect on the width.
    EXPECT_EQ(label->getContentSize(), Size(float(width("world, longer", 30)), float(2 * lineHeight(30))));

    // Bold changes the glyph widths, so the label must measure its text again without a new
    // setString.
    label->enableBold();
    EXPECT_EQ(label->getContentSize().width, float(width("world, longer", 30, true)));

    Label* boxed = Label::createWithSystemFont("x", "Arial", 20, Size(300, 80), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    // Given dimensions win over the measured text, however short it is. With the centre anchor the
    // box then starts at 100 - 150 = -50 and 100 - 40 = 60.
    EXPECT_EQ(boxed->getContentSize(), Size(300, 80));
    boxed->setPosition(100, 100);
    EXPECT_EQ(boxed->getBoundingBox(), Rect(-50, 60, 300, 80));
}

TEST_F(LabelTest, ABoxWrapsBetweenWordsAndCanGrowOrShrinkTheText) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    // A height of 0 leaves the height open: the text wraps at 150 and the label grows with its
    // lines.
    Label* label = Label::createWithTTF(text, "arial.ttf", 24, Size(150, 0));
    int lines = label->getStringNumLines();
    EXPECT_GT(lines, 2);
    EXPECT_EQ(label->getContentSize(), Size(150, float(lines * lineHeight(24))));

    label->setDimensions(150, 40);
    EXPECT_EQ(label->getContentSize(), Size(150, 40));
    // The height of 40 is set aside and the text decides again, at the same font size and so with
    // the same line count.
    label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_EQ(label->getContentSize(), Size(150, float(lines * lineHeight(24))));

    // The box of 150 by 40 still holds after the resize mode, and now the font size gives way
    // until the wrapped lines fit in it.
    label->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(label->getContentSize(), Size(150, 40));
    int shrunk = int(label->getRenderedFontSize());
    EXPECT_LT(shrunk, 24);
    EXPECT_LE(label->getStringNumLines() * lineHeight(shrunk), 40);
    // One size up no longer fits.
    Label* bigger = Label::createWithTTF(text, "arial.ttf", float(shrunk + 1), Size(150, 0));
    EXPECT_GT(bigger->getStringNumLines() * lineHeight(shrunk + 1), 40);

    Label* fits = Label::createWithTTF("ok", "arial.ttf", 24, Size(150, 40));
    // Text that already fits keeps its full size.
    fits->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(fits->getRenderedFontSize(), 24.0f);
}

TEST_F(LabelTest, EmptyTextAndCutUtf8ShowWithoutError) {
    Label* empty = Label::createWithTTF("", "arial.ttf", 20);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getStringNumLines(), 0);

    const std::string heart = "I \xE2\x9D\xA4";
    // Dropping the last byte leaves two bytes of a three-byte character. The label keeps them in
    // its string but gives them no width, so only "I " is measured.
    Label* cut = Label::createWithTTF(heart.substr(0, heart.size() - 1), "arial.ttf", 20);
    EXPECT_EQ(cut->getString(), heart.substr(0, heart.size() - 1));  // kept as given
    EXPECT_EQ(cut->getContentSize().width, float(width("I ", 20)));
    step();  // drawn on the null renderer
}

TEST_F(LabelTest, AFontThatCannotBeFoundFallsBackWithOneLogLine) {
    LogCapture log;
    // Two sizes of the same unknown font share one log line. The fallback still honours the size
    // asked for, so the text at 30 comes out wider than at 20.
    Label* first = Label::createWithTTF("Hello", "fonts/Nowhere Sans.ttf", 20);
    Label* second = Label::createWithTTF("Hello", "fonts/Nowhere Sans.ttf", 30);
    EXPECT_GT(first->getContentSize().width, 0.0f);
    EXPECT_GT(second->getContentSize().width, first->getContentSize().width);
    EXPECT_EQ(log.count(), 1u) << log.joined();
    EXPECT_TRUE(log.has({"font", "fonts/Nowhere Sans.ttf"}));
}

TEST_F(LabelTest, AHundredThousandCharactersLayOut) {
    std::string text;
    // Five characters 20000 times make the hundred thousand.
    for (int i = 0; i < 20000; ++i) text += "word ";
    Label* label = Label::createWithTTF(text, "arial.ttf", 16, Size(400, 0));
    EXPECT_GT(label->getStringNumLines(), 1000);
    EXPECT_EQ(label->getContentSize().width, 400.0f);
    // With no space to break at, the text must be split inside the word. More than 1000 lines
    // means fewer than 100 characters on an average line, so it has not run on past the box.
    label->setString(std::string(100000, 'w'));
    EXPECT_GT(label->getStringNumLines(), 1000);
}

}  // namespace
}  // namespace stage::test
