// Level 1 on stage, as start-up leaves the game (tall-screen layout on), with a timeline of every
// sound effect asked for and the frame it was asked for in.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/LevelRegistry.h"
#include "game/core/ScreenFit.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/IntroScreen.h"
#include "game/levels/morning/MorningLevels.h"
#include "game/levels/morning/Wakeup_View.h"
#include "harness/GameFixture.h"

namespace game::test {

class WakeupFixture : public GameFixture {
protected:
    static constexpr float kFramesPerSecond = 60.0f;

    struct Played {
        std::string file;
        int frame = 0;
        unsigned id = 0;
    };

    void SetUp() override {
        GameFixture::SetUp();
        frame_ = 0;
        seen_ = 0;
        timeline_.clear();
        setDeviceClassGlobals(director().getWinSize());
        morning::registerLevels(LevelRegistry::instance());
    }
    void TearDown() override {
        LevelRegistry::instance().clear();
        GameFixture::TearDown();
    }

    Wakeup_View* bootWakeup() {
        boot(Wakeup_View::createScene());
        return scene();
    }
    Wakeup_View* scene() const { return dynamic_cast<Wakeup_View*>(runningLayer()); }

    // Frames one by one, noting every effect asked for.
    void run(float seconds) {
        for (int i = 0, n = framesIn(seconds); i < n; ++i) {
            step();
            ++frame_;
            collect();
        }
    }
    // Until the effect has been asked for `count` times, or the time is up.
    bool runUntilPlayed(const std::string& file, float maxSeconds, int count = 1) {
        for (int i = 0, n = framesIn(maxSeconds); i < n && timesPlayed(file) < count; ++i) run(1.0f / kFramesPerSecond);
        return timesPlayed(file) >= count;
    }
    void tapAndCollect(const stage::Node* node) {
        tapAndCollect(onScreen(node));
    }
    void tapAndCollect(const stage::Vec2& point) { tapAndCollect(point.x, point.y); }
    void tapAndCollect(float x, float y) {
        tap(x, y);
        ++frame_;
        collect();
    }
    // The frame the touch began in (tap() presses, runs one frame, releases).
    int tapGirl() {
        int began = frame_;
        tapAndCollect(scene()->getSleepingGirl());
        return began;
    }
    void skipCard() {
        auto* card = dynamic_cast<IntroScreen*>(scene()->getChildByTag(1010));
        ASSERT_NE(card, nullptr);
        tapAndCollect(card->getSkipButton());
    }
    bool woken() const { return scene()->getSleepingGirl()->getTag() == 50; }

    const std::vector<Played>& timeline() const { return timeline_; }
    std::vector<Played> plays(const std::string& file) const {
        std::vector<Played> found;
        for (const Played& played : timeline_)
            if (played.file == file) found.push_back(played);
        return found;
    }
    int timesPlayed(const std::string& file) const { return static_cast<int>(plays(file).size()); }
    // The frame of the first request, or -1.
    int frameOf(const std::string& file) const {
        std::vector<Played> found = plays(file);
        return found.empty() ? -1 : found.front().frame;
    }
    bool stopped(unsigned id) const {
        for (const stage::AudioCall& call : audio().calls())
            if (call.op == stage::AudioCall::Op::StopEffect && call.id == id) return true;
        return false;
    }
    std::vector<std::string> filesPlayed() const {
        std::vector<std::string> files;
        for (const Played& played : timeline_) files.push_back(played.file);
        return files;
    }

    template <class Popup>
    Popup* popup() const {
        for (stage::Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<Popup*>(child)) return found;
        return nullptr;
    }

    // The centre of the node's box on screen; a skeleton's box is its pose's, not its content size.
    static stage::Vec2 onScreen(const stage::Node* node) {
        return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox()).center();
    }
    static int framesIn(float seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5f); }
    int now() const { return frame_; }

private:
    void collect() {
        const std::vector<stage::AudioCall>& calls = audio().calls();
        for (; seen_ < calls.size(); ++seen_) {
            const stage::AudioCall& call = calls[seen_];
            if (call.op == stage::AudioCall::Op::PlayEffect) timeline_.push_back({call.file, frame_, call.id});
            if (call.op == stage::AudioCall::Op::StopAllEffects) timeline_.push_back({"<stop all>", frame_, 0});
        }
    }

    int frame_ = 0;
    std::size_t seen_ = 0;
    std::vector<Played> timeline_;
};

}  // namespace game::test
