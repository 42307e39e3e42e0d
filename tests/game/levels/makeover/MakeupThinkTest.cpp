// The thinking overlay: the make-up and spa monologues as timelines, Skip early and late, the flags
// that pick a monologue, and the touches it keeps from the scene beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

struct Line {
    float time = 0.0f;
    const char* voice = "";
    const char* text = "";
};

struct Monologue {
    const char* name = "";
    bool overMakeup = false;  // else over a bare scene, as the spa builds it
    std::vector<Line> lines;
    float thinkIn = 0.0f;
    float thinkOut = 0.0f;
    float removeAt = 0.0f;
};

const std::vector<Monologue>& monologues() {
    static const std::vector<Monologue> all = {
        {"make-up",
         true,
         {{2.0f, "Its necessary for me to look beautiful.mp3", "It's necessary for me to look beautiful on the date."},
          {9.5f, "After all first impression is the last impression.mp3",
           "After all first impression is the last impression."},
          {13.5f, "I think make up is.mp3", "I think make up is the perfect solution for that."}},
         2.0f,
         17.2f,
         21.0f},
        {"spa",
         false,
         {{2.0f, "Today is a special day .I want to look perfect for this day.mp3",
           "Today is a special day .I want to look perfect for this day."},
          {6.6f, "I should take a spa treatment.mp3", "I should take a spa treatment."}},
         2.0f,
         9.4f,
         11.0f},
    };
    return all;
}

class MakeupThinkTest : public MakeupTest {
protected:
    // The overlay over the make-up scene, or over a bare layer whose flag is the spa's.
    void bootMonologue(const Monologue& monologue) {
        if (monologue.overMakeup) {
            bootMakeup();
        } else {
            stage::Scene* scene = stage::Scene::create();
            host_ = stage::Layer::create();
            scene->addChild(host_);
            Makeup_think::buildOver(host_, isSpa);
            boot(scene);
            step();
        }
        start_ = now() - 1;
    }
    // On to `seconds` after the overlay was built.
    void at(float seconds) { runTo(start_, seconds); }
    int frameAfterStart(const std::string& file) const { return frameOf(file) - start_; }

    stage::Sprite* bubble() const { return sprite(makeover::kThinkBubble); }
    std::string thought() const { return findFirst<stage::Label>(bubble())->getString(); }
    stage::SkeletonNode* girl() const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(makeover::kThinkGirlJson));
    }
    // The girl's animation on her track and the one queued behind it.
    std::pair<std::string, std::string> girlTrack() const {
        stage::TrackEntry* current = girl()->getCurrent(makeover::kThinkTrack);
        if (!current) return {};
        return {current->getAnimationName(), current->getNext() ? current->getNext()->getAnimationName() : ""};
    }
    unsigned idOf(const std::string& file) const {
        std::vector<Played> found = plays(file);
        return found.empty() ? 0 : found.front().id;
    }

    stage::Layer* host_ = nullptr;
    int start_ = 0;
};

TEST_F(MakeupThinkTest, EachMonologueSaysItsLinesAtTheirTimesAndTheOverlayLeavesOnTime) {
    for (const Monologue& monologue : monologues()) {
        SCOPED_TRACE(monologue.name);
        restart();
        bootMonologue(monologue);
        ASSERT_NE(overlay(), nullptr);
        EXPECT_FALSE(isMakeup);
        EXPECT_FALSE(isSpa);
        EXPECT_FALSE(bubble()->isVisible());
        EXPECT_EQ(girlTrack().first, "Idle");

        at(monologue.thinkIn + 0.1f);
        EXPECT_TRUE(bubble()->isVisible());
        EXPECT_EQ(girlTrack(), std::make_pair(std::string("Idle_To_Think"), std::string("Think")));
        for (const Line& line : monologue.lines) {
            at(line.time + 0.1f);
            EXPECT_EQ(frameAfterStart(line.voice), framesIn(line.time)) << line.voice;
            EXPECT_EQ(thought(), line.text);
        }
        at(monologue.thinkOut + 0.1f);
        EXPECT_FALSE(bubble()->isVisible());
        EXPECT_EQ(girlTrack(), std::make_pair(std::string("Think_To_Idle"), std::string("Idle")));

        at(monologue.removeAt - 0.05f);
        EXPECT_NE(overlay(), nullptr);
        at(monologue.removeAt + 0.05f);
        EXPECT_EQ(overlay(), nullptr);
        // Each line starts over the one before without stopping it.
        for (const Line& line : monologue.lines) EXPECT_FALSE(stopped(idOf(line.voice))) << line.voice;
    }
}

TEST_F(MakeupThinkTest, SkipStopsTheLineNowSpokenAndNoLaterLineComes) {
    const Monologue& monologue = monologues().front();
    const struct {
        float skipAt;
        int linesBefore;  // lines started before the skip; the last of them is stopped
    } cases[] = {{1.0f, 0}, {10.0f, 2}, {20.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skipAt);
        restart();
        bootMonologue(monologue);
        std::size_t mark = timeline().size();
        at(c.skipAt);
        tapBox(findByFile(makeover::kSkipButton));
        // A second tap during the press finds the overlay's touches off.
        advance(0.1f);
        tapBox(findByFile(makeover::kSkipButton));
        advance(0.2f);
        EXPECT_NE(overlay(), nullptr) << "the press lasts 0.4 s";
        advance(0.15f);
        EXPECT_EQ(overlay(), nullptr);
        at(25.0f);

        std::vector<std::string> expected;
        for (int i = 0; i < c.linesBefore; ++i) expected.push_back(monologue.lines[static_cast<std::size_t>(i)].voice);
        expected.push_back("common pick.mp3");
        EXPECT_EQ(filesPlayed(mark), expected);
        for (int i = 0; i < c.linesBefore; ++i) {
            unsigned id = idOf(monologue.lines[static_cast<std::size_t>(i)].voice);
            EXPECT_EQ(stopped(id), i == c.linesBefore - 1) << "line " << i + 1;
        }
    }
}

TEST_F(MakeupThinkTest, TheMakeupFlagWinsAndWithNeitherTheGirlStandsUntilSkip) {
    // Both up: the make-up monologue, and only its flag is cleared.
    stage::Scene* scene = stage::Scene::create();
    auto* host = stage::Layer::create();
    scene->addChild(host);
    isSpa = true;
    Makeup_think::buildOver(host, isMakeup);
    boot(scene);
    advance(2.5f);
    EXPECT_EQ(timesPlayed("Its necessary for me to look beautiful.mp3"), 1);
    EXPECT_TRUE(isSpa);
    EXPECT_FALSE(isMakeup);

    // Neither up: no line, the bubble never shows, the back key does nothing, Skip still ends it.
    restart();
    scene = stage::Scene::create();
    host = stage::Layer::create();
    scene->addChild(host);
    isSpa = false;
    auto* overlay = stage::createAutoreleased<Makeup_think>();
    ASSERT_NE(overlay, nullptr);
    host->addChild(overlay, kModalZ, kModalTag);
    boot(scene);
    std::size_t mark = timeline().size();
    advance(0.5f);
    back();
    advance(1.0f);
    back();
    advance(30.0f);
    EXPECT_TRUE(filesPlayed(mark).empty());
    EXPECT_FALSE(sprite(makeover::kThinkBubble)->isVisible());
    ASSERT_EQ(layerChild<Makeup_think>(), overlay);
    tapBox(findByFile(makeover::kSkipButton));
    advance(0.5f);
    EXPECT_EQ(layerChild<Makeup_think>(), nullptr);
}

TEST_F(MakeupThinkTest, WhileItStandsNoTouchReachesTheSceneBeneath) {
    bootMakeup();
    advance(5.0f);
    std::size_t mark = timeline().size();
    // The hair thumbnails show through the overlay's backdrop.
    tapBox(thumb(makeover::HairCategory, 2));
    tapBox(categoryButton(2));
    advance(1.0f);
    EXPECT_TRUE(filesPlayed(mark).empty());
    EXPECT_EQ(SetHair, 0);
    // Those touches never began on the scene, so its reminders still come: 40 s after its 31st frame,
    // once the overlay has gone.
    const Played* reminder = nullptr;
    waitFor(
        [&] {
            for (const char* line : makeover::kReminderVoices)
                if ((reminder = lastPlay(line, mark))) return true;
            return false;
        },
        40.0f);
    ASSERT_NE(reminder, nullptr);
    EXPECT_NEAR(static_cast<float>(reminder->frame) / kFramesPerSecond, 40.0f + 31.0f / kFramesPerSecond, 0.1f);
}

}  // namespace
}  // namespace game::test
