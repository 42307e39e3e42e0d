// Level 2's first scene: the girl thinks aloud in the bathroom, the player fills the tub, pours in
// the petals and the gel, then gives her, in the tub, a face mask and a hair wash with four tools in
// a fixed order; the drain and a clock hand over to the get-ready scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/morning/BathCare.h"

namespace stage {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class Bath_view2 : public LevelScene {
public:
    static stage::Scene* createScene();
    static Bath_view2* create();

    Bath_view2() : LevelScene(LevelClass::Bath_view2) {}

    // The opening line, a second in.
    void Start_Vocal() override;
    // Places the hint of a step of both views (0: none).
    void setindication(int step);
    // The panel with the dish and the gel, 6 s after the faucet.
    void firstViewCreate();
    // The girl in the tub with the four tools, once the gel is in.
    void seconViewCreate();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these.
    void HideUI();
    void emptyWater() {}

protected:
    void createContent() override;
    NameList reminderLines() const override { return bath::kReminderVoices; }
    NameList idleVoicePrefixes() const override { return bath::kTubGirlVoicePrefixes; }
    void everyTouchBegan() override;
    bool pauseCheck() override;

private:
    // Bath_view2.cpp: the bathroom, the opening, Skip and the faucet.
    void createTub();
    void createStandingGirl();
    void createPetals();
    void createTubGirl();
    void createWatch();
    BeatCast openingCast();
    void think(int thought);
    void leaveOpening();
    bool trySkip();
    void skip();
    void openFaucet();
    void fillTub();
    void playToolSound(const char* file, bool loop);

    // BathPanel.cpp: the dish of petals and the gel.
    bool pickPanelItem();
    void movePanelItem();
    void returnPanelItem();
    void dropPanelItem(stage::Sprite* item, const bath::PanelItem& row);
    void pourPetals();
    void petalsPoured();
    void pourGel();
    void gelPoured();

    // BathCare.cpp: the tools, their strokes and the end.
    void createCheckpoints();
    void createTools();
    void createHeldTool(bath::Tool tool, const char* particles, const stage::Vec2& particlesShift, bool stopped);
    void pickTools();
    void pickTool(bath::Tool tool);
    void moveTools();
    void moveShower();
    void returnTools();
    void returnHeld(stage::Sprite* held);
    stage::Rect strokeBox(bath::Tool tool) const;
    void tryStroke(bath::Treatment treatment, const stage::Rect& box);
    void tryLather();
    void countStroke(const bath::TreatmentRow& row, int checkpoint);
    void complete(const bath::TreatmentRow& row);
    void restTool(bath::Tool tool, uint8_t opacity);
    void pourShampoo();
    void setStrokes(int strokes);
    void careParticle();
    void toolBurst(const DesignPlace& place, float delay);
    void reactWith(const char* animation);
    void tagHair(int first, int last, int tag, float foamAlpha);
    bool tryDrain();
    void drain();
    void leave();

    stage::Sprite* tool(bath::Tool tool) const { return tools_[static_cast<std::size_t>(tool)]; }
    stage::Sprite* held(bath::Tool tool) const { return held_[static_cast<std::size_t>(tool)]; }
    bool inHand(bath::Tool tool) const;

    bool touchAccepted_ = false;  // this touch came after the opening
    unsigned toolSoundId_ = 0;

    stage::Sprite* background_ = nullptr;
    stage::Sprite* cover_ = nullptr;
    stage::Sprite* faucet_ = nullptr;
    stage::Sprite* tapWater_ = nullptr;
    stage::Sprite* tubWater_ = nullptr;
    stage::Sprite* surface_ = nullptr;
    stage::Sprite* colouredWater_ = nullptr;
    stage::Sprite* colouredSurface_ = nullptr;
    stage::Sprite* drain_ = nullptr;
    stage::Sprite* skip_ = nullptr;
    stage::Sprite* arrowHint_ = nullptr;
    stage::Sprite* handHint_ = nullptr;
    stage::SkeletonNode* standingGirl_ = nullptr;
    stage::SkeletonNode* tubGirl_ = nullptr;
    ThinkBubble thinkBubble_;
    std::array<stage::Sprite*, bath::kPetalCount> petalsA_{};
    std::array<stage::Sprite*, bath::kPetalCount> petalsB_{};
    std::array<stage::Sprite*, 3> bubbles_{};  // "bath_bubble_3.png", the pink one, "bath_bubble_2.png"
    stage::Sprite* watchStand_ = nullptr;
    stage::Sprite* watch_ = nullptr;

    // The first view's panel.
    bool firstViewActive_ = false;
    stage::Sprite* dish_ = nullptr;
    stage::Sprite* gel_ = nullptr;
    stage::Sprite* bottleDrop_ = nullptr;

    // The second view.
    bool secondViewActive_ = false;
    std::array<stage::Sprite*, bath::kToolCount> tools_{};
    std::array<stage::Sprite*, bath::kToolCount> held_{};  // none for the shampoo: the bottle itself
    std::array<stage::Sprite*, bath::kToolCount> tips_{};
    stage::Sprite* creamBowl_ = nullptr;
    std::array<stage::ParticleSystem*, bath::kToolCount> particles_{};  // the shower's and the dryer's
    stage::Sprite* shampooBlob_ = nullptr;
    std::array<stage::Sprite*, bath::kCheckpointCount> hairCheckpoints_{};
    std::array<stage::Sprite*, bath::kCheckpointCount> faceCheckpoints_{};
    int strokes_ = 0;
    bool maskOn_ = false;
    bool lathering_ = false;
    bool shampooRinse_ = false;
    bool drainArmed_ = false;
};

}  // namespace game
