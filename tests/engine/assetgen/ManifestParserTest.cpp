/*
 * Feeds manifest text to parseManifest and checks the entries it returns, the defaults it fills in
 * and the wording and line of its errors. The second argument is the file name that errors quote
 * back. The parser tests look at one text at a time, while the PackPlan tests hand parsed entries
 * to planPack, which finds faults that no single line shows, such as two manifests claiming one
 * file. Tests that index into entries or errors first assert on the errors, because a failed parse
 * would leave nothing to index.
 */
#include <gtest/gtest.h>

#include "ManifestParser.h"
#include "PackPlan.h"

namespace assetgen {
namespace {

// std::get throws if the entry holds another kind. Entries that come from a pattern line hold a
// PictureSpec too, so this works for them as well.
const PictureSpec& pictureOf(const Entry& e) { return std::get<PictureSpec>(e.spec); }

TEST(ManifestParser, ReadsOneLineOfEveryKind) {
    const ParseResult r = parseManifest(
        "# a comment\n"
        "\n"
        "picture \"Wakwup_pillow.png\" 200x120   # trailing comment\n"
        "picture \"bg.jpg\" 768x1024 colour=#88ccff\n"
        "pattern \"Frame_%02d.png\" 8..10 50x40\n"
        "particle \"stars.plist\" radial max=30 radius=80,5 spin=45 at=524,641 texture=\"bg.jpg\" colour=#ff000080\n"
        "music \"theme.mp3\" 6.5\n"
        "effect \"common pick.mp3\"\n"
        "voice \"Let's \\\"go\\\".mp3\"\n"
        "font \"arialbd.ttf\"\n"
        "font \"odd.ttf\" LiberationSerif-Italic\n",
        "shell.manifest");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().toString();
    // Nine lines give eleven entries, because the pattern's range 8..10 becomes three pictures at
    // indexes 2 to 4.
    ASSERT_EQ(r.entries.size(), 11u);

    EXPECT_EQ(r.entries[0].name, "Wakwup_pillow.png");
    EXPECT_EQ(r.entries[0].where.line, 3);
    EXPECT_EQ(pictureOf(r.entries[0]).width, 200);
    EXPECT_EQ(pictureOf(r.entries[0]).height, 120);
    EXPECT_FALSE(pictureOf(r.entries[0]).colour);
    // Six hex digits leave out the alpha, which then becomes 255.
    EXPECT_EQ(pictureOf(r.entries[1]).colour, (Rgba{0x88, 0xcc, 0xff, 255}));

    // The number is filled in as printf would do it: %02d turns 8 into 08 and leaves 10 as it is.
    EXPECT_EQ(r.entries[2].name, "Frame_08.png");
    EXPECT_EQ(r.entries[4].name, "Frame_10.png");
    EXPECT_EQ(pictureOf(r.entries[4]).width, 50);

    const auto& particle = std::get<ParticleSpec>(r.entries[5].spec);
    EXPECT_EQ(particle.mode, EmitterMode::Radial);
    EXPECT_EQ(particle.maxParticles, 30);
    // Two values after radius= are the start and the end, in that order.
    EXPECT_DOUBLE_EQ(particle.startRadius, 80);
    EXPECT_DOUBLE_EQ(particle.endRadius, 5);
    EXPECT_DOUBLE_EQ(particle.atX, 524);
    EXPECT_DOUBLE_EQ(particle.atY, 641);
    // The line gives no duration, and -1 stands for an endless emitter.
    EXPECT_DOUBLE_EQ(particle.duration, -1);
    EXPECT_EQ(particle.texture, "bg.jpg");
    // Eight hex digits carry the alpha last: 80 is 128 in decimal.
    EXPECT_EQ(particle.startColour, (Rgba{255, 0, 0, 128}));
    // Without an end colour the particles fade out to alpha 0.
    EXPECT_EQ(particle.endColour.a, 0);

    EXPECT_EQ(std::get<SoundSpec>(r.entries[6].spec).kind, SoundKind::Music);
    EXPECT_DOUBLE_EQ(std::get<SoundSpec>(r.entries[6].spec).seconds, 6.5);
    EXPECT_EQ(std::get<SoundSpec>(r.entries[7].spec).kind, SoundKind::Effect);
    // The manifest itself holds a backslash before each inner quote, and the parser takes it away.
    EXPECT_EQ(r.entries[8].name, "Let's \"go\".mp3");
    // The face follows from the file name when none is given; the odd.ttf line names its own.
    EXPECT_EQ(std::get<FontSpec>(r.entries[9].spec).face, "LiberationSans-Bold");
    EXPECT_EQ(std::get<FontSpec>(r.entries[10].spec).face, "LiberationSerif-Italic");
}

TEST(ManifestParser, SkeletonBlockAndShortForm) {
    const ParseResult r = parseManifest(
        "skeleton \"bath View.json\"\n"
        "  slot torso box=-50,0,100,150 bone=body\n"
        "  slot \"left arm\" bone=body\n"
        "  animation idle 2.5\n"
        "  animation wave\n"
        "skeleton \"cat.json\" atlas=\"cat atlas.atlas\" page=\"cat page.png\" slots=tail,Head,paws animations=sit:0.5,\"run:fast\"\n",
        "kit.manifest");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().toString();
    // The indented slot and animation lines go into the skeleton above them and make no entries of
    // their own.
    ASSERT_EQ(r.entries.size(), 2u);

    const auto& bath = std::get<SkeletonSpec>(r.entries[0].spec);
    // Without atlas= and page= both names come from the skeleton's name with the ending swapped,
    // spaces included.
    EXPECT_EQ(bath.atlas, "bath View.atlas");
    EXPECT_EQ(bath.page, "bath View.png");
    ASSERT_EQ(bath.slots.size(), 2u);
    EXPECT_EQ(bath.slots[1].name, "left arm");
    EXPECT_EQ(bath.slots[1].bone, "body");
    EXPECT_DOUBLE_EQ(bath.slots[0].box.w, 100);
    EXPECT_GT(bath.slots[1].box.w, 0);   // placed by the default layout
    ASSERT_EQ(bath.animations.size(), 2u);
    EXPECT_DOUBLE_EQ(bath.animations[0].duration, 2.5);
    // An animation without a length lasts 1.0.
    EXPECT_DOUBLE_EQ(bath.animations[1].duration, 1.0);

    const auto& cat = std::get<SkeletonSpec>(r.entries[1].spec);
    // The order is skeleton, atlas, page.
    EXPECT_EQ(r.entries[1].outputs(), (std::vector<std::string>{"cat.json", "cat atlas.atlas", "cat page.png"}));
    ASSERT_EQ(cat.animations.size(), 2u);
    // Outside quotes the colon splits the name from the duration.
    EXPECT_DOUBLE_EQ(cat.animations[0].duration, 0.5);
    EXPECT_EQ(cat.animations[1].name, "run:fast");   // quoted: the colon is part of the name
    // Names without a body part stack up as the torso; the head goes on top, narrower.
    const Box& tail = cat.slots[0].box;
    const Box& head = cat.slots[1].box;
    const Box& paws = cat.slots[2].box;
    // y grows upwards from 0. Tail and paws stack in listed order, and the head goes above both
    // although it is listed between them.
    EXPECT_DOUBLE_EQ(tail.y, 0);
    EXPECT_DOUBLE_EQ(paws.y, tail.y + tail.h);
    EXPECT_DOUBLE_EQ(head.y, paws.y + paws.h);
    // The boxes touch without gaps, so the top of the head is exactly the height of the body.
    EXPECT_DOUBLE_EQ(head.y + head.h, cat.bodyHeight);
    EXPECT_LT(head.w, paws.w);
    // x is the left edge, so minus half the width centres the box on 0.
    EXPECT_DOUBLE_EQ(head.x, -head.w / 2);
}

TEST(ManifestParser, DefaultBoxesMakeACharacterFromSlotNames) {
    const ParseResult r = parseManifest("skeleton \"girl.json\" slots=body,\"right arm\",legs,Head,\"arm L\",\"left hand\"\n", "m");
    ASSERT_TRUE(r.errors.empty());
    const auto& slots = std::get<SkeletonSpec>(r.entries[0].spec).slots;
    const Box &body = slots[0].box, &rightArm = slots[1].box, &legs = slots[2].box, &head = slots[3].box,
              &armL = slots[4].box, &leftHand = slots[5].box;
    // Legs go to the bottom whatever the list order; here body is listed before them.
    EXPECT_DOUBLE_EQ(legs.y, 0);
    EXPECT_DOUBLE_EQ(body.y, legs.y + legs.h);
    EXPECT_DOUBLE_EQ(head.y, body.y + body.h);
    // Legs, body and head together fill the default height of 400.
    EXPECT_DOUBLE_EQ(head.y + head.h, 400);
    EXPECT_DOUBLE_EQ(body.x, -body.w / 2);
    // Arms hang beside the torso: "left" goes left, the others alternate (right is taken, so "arm L" goes left).
    EXPECT_DOUBLE_EQ(rightArm.x, body.x + body.w);
    EXPECT_DOUBLE_EQ(armL.x + armL.w, body.x);
    EXPECT_DOUBLE_EQ(leftHand.x + leftHand.w, body.x);
    for (const Box* arm : {&rightArm, &armL, &leftHand}) {
        EXPECT_GE(arm->y, body.y);
        // The tiny margin absorbs rounding when an arm's top is computed to meet the top of the
        // torso.
        EXPECT_LE(arm->y + arm->h, body.y + body.h + 1e-9);
    }
    EXPECT_NE(armL.y, leftHand.y);   // two on one side share the height instead of overlapping
}

// One row: a manifest text with a single mistake, the line the error must name, counted from 1,
// and a part of the message it must contain.
struct BadLine {
    const char* text;
    int line;
    const char* message;
};

// Runs its test once for each row of the table below, so one wrong message does not hide the
// others.
class ManifestParserErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ManifestParserErrors, ReportFileLineAndReason) {
    const BadLine& bad = GetParam();
    const ParseResult r = parseManifest(bad.text, "morning.manifest");
    // Exactly one error: a mistake must not set off further complaints about the same text.
    ASSERT_EQ(r.errors.size(), 1u) << bad.text;
    const std::string text = r.errors[0].toString();
    const std::string expectedStart = "morning.manifest:" + std::to_string(bad.line) + ": ";
    // rfind with position 0 can only match at the start, so this checks the prefix; the reason may
    // stand anywhere after it.
    EXPECT_EQ(text.rfind(expectedStart, 0), 0u) << text;
    EXPECT_NE(text.find(bad.message), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ManifestParserErrors,
    ::testing::Values(
        BadLine{"pictur \"a.png\" 10x10\n", 1, "unknown entry kind \"pictur\""},
        BadLine{"\n# ok\npicture a.png 10x10\n", 3, "needs a quoted file name"},
        BadLine{"picture \"a.png\" 10x\n", 1, "size must be WxH"},
        BadLine{"picture \"a.png\" 0x10\n", 1, "out of range"},
        BadLine{"picture \"a.png\"\n", 1, "missing size WxH"},
        BadLine{"picture \"a.png\" 10x10 extra\n", 1, "unexpected \"extra\""},
        BadLine{"picture \"a.gif\" 10x10\n", 1, "must end in .png or .jpg or .jpeg"},
        BadLine{"picture \"sub/a.png\" 10x10\n", 1, "must not contain a folder"},
        BadLine{"picture \"a.png 10x10\n", 1, "unterminated quote"},
        BadLine{"picture \"a.png\" 10x10 colr=#ffffff\n", 1, "unknown key \"colr\" for picture"},
        BadLine{"picture \"a.png\" 10x10 colour=#fff\n", 1, "colour must be #RRGGBB"},
        BadLine{"picture \"a.png\" 10x10 colour=#ffffff colour=#000000\n", 1, "given twice"},
        BadLine{"picture \"a.png\" 10x10 colour=\n", 1, "missing value after '='"},
        BadLine{"picture \"pack-index.txt\" 10x10\n", 1, "reserved"},
        BadLine{"pattern \"Hint.png\" 1..3 10x10\n", 1, "needs exactly one %d"},
        BadLine{"pattern \"Hint_%d.png\" 3..1 10x10\n", 1, "must count up"},
        BadLine{"pattern \"Hint_%d.png\" 1-3 10x10\n", 1, "range must be FIRST..LAST"},
        BadLine{"picture \"a.png\" 1x1\n  slot head\n", 2, "must follow a skeleton line"},
        BadLine{"skeleton \"a.json\"\n  slot head box=1,2,3\n", 2, "\"box\" takes 4 values"},
        BadLine{"skeleton \"a.json\"\n  slot head box=0,0,-5,10\n", 2, "must be above 0"},
        BadLine{"skeleton \"a.json\"\n  slot head\n\n  slot head\n", 4, "slot \"head\" listed twice"},
        BadLine{"skeleton \"a.json\"\n  slot \"arm:left\"\n", 2, "no colon"},
        BadLine{"skeleton \"a.json\"\n  animation idle 0\n", 2, "duration \"0\" out of range"},
        BadLine{"skeleton \"a.json\" animations=idle,idle\n", 1, "animation \"idle\" listed twice"},
        BadLine{"skeleton \"a.json\" page=\"a.jpg\"\n", 1, "page picture name \"a.jpg\" must end in .png"},
        BadLine{"particle \"a.plist\" swirl\n", 1, "gravity or radial"},
        BadLine{"particle \"a.plist\" radial speed=10\n", 1, "\"speed\" is for gravity emitters"},
        BadLine{"particle \"a.plist\" gravity radius=10\n", 1, "\"radius\" is for radial emitters"},
        BadLine{"particle \"a.plist\" gravity duration=0\n", 1, "-1 for endless"},
        BadLine{"particle \"a.plist\" gravity max=2.5\n", 1, "whole number"},
        BadLine{"particle \"a.plist\" gravity at=10\n", 1, "\"at\" takes 2 values"},
        BadLine{"particle \"a.plist\" gravity life=abc\n", 1, "life must be a number, got \"abc\""},
        BadLine{"particle \"a.plist\" gravity texture=a.png\n", 1, "quoted picture file name"},
        BadLine{"music \"a.mp3\" 0.5\n", 1, "music length \"0.5\" out of range 1..60"},
        BadLine{"effect \"a.mp3\" 9\n", 1, "effect length \"9\" out of range"},
        BadLine{"voice \"a.mp3\" 3\n", 1, "unexpected \"3\""},
        BadLine{"font \"Arial Rounded MT Bold\"\n", 1, "must end in .ttf"}));

TEST(ManifestParser, KeepsGoingAfterAnErrorAndCountsEveryLine) {
    const ParseResult r = parseManifest("picture \"a.png\" 1x\npicture \"b.png\" 2x2\r\nbogus\n", "m.manifest");
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].where.line, 1);
    EXPECT_EQ(r.errors[1].where.line, 3);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].name, "b.png");
}

TEST(PackPlan, SameNameTwiceIsFineOnlyWithTheSameContent) {
    std::vector<Entry> entries;
    // std::pair turns the literals into const char*, so texts of different length still form one
    // list. The extra spaces around a.png in the second text must not make it different content.
    for (const auto& [text, file] : {std::pair{"picture \"a.png\" 10x10\nskeleton \"s.json\"\n", "one.manifest"},
                                     std::pair{"picture  \"a.png\"  10x10\npicture \"b.png\" 5x5\n", "two.manifest"},
                                     std::pair{"\npicture \"b.png\" 6x6\npicture \"s.png\" 5x5\n", "three.manifest"}}) {
        ParseResult r = parseManifest(text, file);
        ASSERT_TRUE(r.errors.empty());
        entries.insert(entries.end(), r.entries.begin(), r.entries.end());
    }
    const PackPlan plan = planPack(entries);
    ASSERT_EQ(plan.errors.size(), 2u);
    EXPECT_EQ(plan.errors[0].toString(), "three.manifest:2: \"b.png\" is already declared at two.manifest:2 with different content");
    // No manifest line declares s.png before this one, but it is the default page of s.json. The
    // check therefore covers every file an entry makes and not only its name.
    EXPECT_EQ(plan.errors[1].toString(), "three.manifest:3: \"s.png\" is already declared at one.manifest:2 with different content");
    EXPECT_EQ(plan.entries.size(), 3u);   // a.png once, s.json, b.png
}

TEST(PackPlan, ParticleTextureMustBeDeclared) {
    ParseResult r = parseManifest("particle \"p.plist\" gravity texture=\"dot.png\"\n", "fx.manifest");
    // The parser still returns the entry; the missing texture only shows here, where the entries
    // of all manifests would be together.
    const PackPlan plan = planPack(r.entries);
    ASSERT_EQ(plan.errors.size(), 1u);
    EXPECT_EQ(plan.errors[0].toString(), "fx.manifest:1: texture \"dot.png\" is not declared in any manifest");
}

}  // namespace
}  // namespace assetgen
