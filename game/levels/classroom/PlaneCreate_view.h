// The folding desk of the paper-plane game, laid over the classroom until the plane is folded: an
// indicator shows where to put the finger and which way to swipe, and ten swipes fold the sheet step
// by step. When the plane is ready the desk says so, bursts the phase particles and goes 5 s later.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/levels/classroom/PlaneFoldSteps.h"

namespace stage {
class Sprite;
}

namespace game {

class PlaneCreate_view : public LevelScene {
public:
    // Nothing makes a scene of it: the classroom lays it over itself.
    static stage::Scene* createScene();

    PlaneCreate_view() : LevelScene(LevelClass::PlaneCreate_view) {}

    // The two opening lines; the indicator shows with the second.
    void Start_Vocal() override;

    // Chooses the swipe's checkpoint; the release judges the swipe.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList reminderLines() const override;
    // Every touch, the pause button's included, ends the reminders for good.
    void everyTouchBegan() override;

private:
    bool swipeHolds(plane::Swipe swipe) const;
    void fold(int step);
    void finish();
    stage::Sprite* line(int number) const;

    stage::Sprite* background_ = nullptr;
    stage::Sprite* paper_ = nullptr;
    std::array<stage::Sprite*, plane::kFoldLines.size()> foldLines_{};
    std::array<stage::Sprite*, plane::kCheckpointCount> checkpoints_{};
    // Where the swipe began: the checkpoint last touched.
    stage::Vec2 swipeStart_;
    int foldStep_ = 0;  // 1 to 11
    stage::Sprite* indicator_ = nullptr;
};

}  // namespace game
