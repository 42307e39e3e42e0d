// Level 7's treatment, its second and last scene: John lies hurt in a hospital bed with Lisa beside
// him, and the player treats his six wounds with the panel's five tools, in their order (tweezers,
// ointment, cotton, bandage, plaster). Lisa thinks aloud four times meanwhile; once the plaster is
// on, a short talk between the two ends the level. The tools' handling is in Hospital_viewTools.cpp.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/levels/conflict/TreatmentLayout.h"
#include "game/levels/conflict/TreatmentTools.h"
#include "game/levels/conflict/WoundSlots.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class IntroScreen;
class ParticleSetup;

class Hospital_view : public LevelScene {
public:
    static stage::Scene* createScene();

    Hospital_view() : LevelScene(LevelClass::Hospital_view) {}

    bool init() override;

    // The scene's part of a touch (pause aside): reminders end, a bubble on show blocks the rest,
    // then the page arrows and the tool pick.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    // The held tool follows the touch and acts on the wounds it meets.
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

    // Moves the tools to the page pageMove asks for.
    void Nextprev();
    // Lisa's thought n (1 to 4); other numbers do nothing.
    void thinkBubbl(int n);
    // The closing talk and the level's end.
    void endConvertion();
    // The hint hand over the first tool that is open.
    void handindication();

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList reminderLines() const override;
    NameList idleVoicePrefixes() const override;

private:
    using Tool = treatment::Tool;

    void createWard();
    void createWounds();
    void createPanel();
    void createRings();
    void createBubbles();

    void turnPage(const stage::Vec2& point);
    void pickTool(const stage::Vec2& point);
    void showRingsFor(Tool tool);

    void dragTweezers();
    void dragOintment();
    void dragCotton();
    void dragBandage();
    void dragPlaster();
    // After every move of the tool, whether it acted or not; the tweezers have none.
    void checkUsedUp(Tool tool);
    void pluck(const treatment::Thorn& thorn);
    void endPluck(const treatment::Thorn& thorn);
    void wrapHead();
    void endHeadWrap();
    void release();
    void useUpOnRelease(Tool tool);
    // The tool locked for good, the next one opened and the hint hand stopped.
    void useUp(Tool tool);

    // Whether the held tool's hit area, at its place now, meets wound n.
    bool hits(Tool tool, int wound) const;
    bool usedUp(Tool tool) const;
    // Plays the boy's treatment animation: queued behind itself, or set in place of another.
    void playOnBoy(const char* animation);
    void toolBurst(const stage::Vec2& at, float delay);
    void showRing(int ring);
    void hideRing(int ring);
    stage::Sprite* marker(int wound) const { return woundMarkers[static_cast<std::size_t>(wound - 1)]; }
    stage::Sprite* ring(int n) const { return woundIndicators[static_cast<std::size_t>(n - 1)]; }
    stage::Sprite* tool(Tool tool) const { return toolSprites[static_cast<std::size_t>(tool)]; }
    std::optional<Tool> heldTool() const;
    stage::Vec2 panelPlace(Tool tool) const;
    void returnToPanel(Tool tool);
    void restScale();

    IntroScreen* narrationOverlay = nullptr;
    stage::Sprite* wardBg = nullptr;
    stage::Sprite* injuryProp = nullptr;
    stage::Sprite* chair = nullptr;
    stage::SkeletonNode* girlSkeleton = nullptr;
    stage::Sprite* bed = nullptr;
    stage::Sprite* bedLeg = nullptr;
    stage::SkeletonNode* boySkeleton = nullptr;
    std::array<stage::Sprite*, treatment::kWoundCount> woundMarkers{};
    stage::Sprite* bedTop = nullptr;
    stage::Sprite* toolPanel = nullptr;
    stage::Sprite* nextButton = nullptr;
    stage::Sprite* prevButton = nullptr;
    std::array<stage::Sprite*, treatment::kToolCount> toolSprites{};
    std::array<stage::Sprite*, treatment::kWoundCount> woundIndicators{};
    stage::Sprite* thinkBubble1 = nullptr;
    stage::Label* thinkText1 = nullptr;
    stage::Sprite* thinkBubble2 = nullptr;
    stage::Label* thinkText2 = nullptr;
    stage::Sprite* hintHand = nullptr;

    int panelRise = 0;
    int pageMove = 0;
    unsigned rubVoiceId = 0;
    // The boy's treatment slots, and the layer's scale as creation left it, which every tool use
    // comes back to.
    std::optional<treatment::WoundSlots> slots;
    stage::Vec2 restingScale{1.0f, 1.0f};
};

}  // namespace game
