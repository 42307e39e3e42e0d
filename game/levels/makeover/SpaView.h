// Level 9, the spa: the girl's tired face fills the screen and a seven-page tool panel runs along
// the bottom. A tool is picked by touching it, dragged over her face to do its work and slides back
// when the touch ends. Eighteen treatment steps, each counted once, turn her sad face normal and
// then happy; she thanks the player and the level-complete popup follows.
//
// The scene is one class over several files: its creation and the face (SpaView.cpp), the panel and
// its pages (SpaPanel.cpp), the pick and the release (SpaTouches.cpp), the drags (SpaDrags.cpp) and
// the effects on the face (SpaFaceEffects.cpp).
#pragma once

#include <array>
#include <string>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/levels/makeover/SpaLayout.h"
#include "game/levels/makeover/SpaPanelLayout.h"
#include "game/levels/makeover/SpaScript.h"

namespace stage {
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystem;
class RenderTexture;
class Sprite;
}  // namespace stage

namespace game {

class SpaView : public LevelScene {
public:
    static stage::Scene* createScene() { return createSceneOf<SpaView>(); }

    SpaView() : LevelScene(LevelClass::SpaView) {}

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

    // Her eyes: open with a blink every 2.5 s, or closed with no blinking.
    void openEye();
    void closeEye();
    void EyeBlink();
    // The opening lines, 12 s in.
    void Entry_Sound();

    // Counts a step once, with its sound and burst; every later call only logs it.
    void ToolCompleteFun(int step);
    // The level end, once all eighteen steps are done; never twice.
    void CompleteView();

    // The page arrows' callback, and the panel's reset to rest that every page turn begins with.
    void controlNextPrev(stage::Ref* item);
    void scaleAllPanelItems();

    // Erases the canvas in use along the touch's last move.
    void setSmoothRender(stage::Touch* touch);
    // Marks the cells under the probe covered; true once every cell of the tool's set is.
    bool maskVisibleFun();
    // Every coverage cell bare again.
    void Show_faceDummy();
    void bubbleVisibleFun();
    void Hide_Bubble();
    void waterDrops();
    void Show_Water_Drops();
    void Hide_Water_Drops();
    // One frame of rinsing; true when what was on the face is off.
    bool showerVisibleFun();
    // The shower washes the cucumber slices off her eyes.
    void cucumberVisibleFun();
    // 3 s of steam on her face.
    void steamComplition();

protected:
    void createContent() override;
    std::string backgroundMusic() const override { return spa::kMusic; }
    NameList reminderLines() const override;
    // The first touch the scene takes ends the reminders for good.
    void everyTouchBegan() override;
    // The pause button waits, like every tool, while the scene or the background is busy.
    bool pauseCheck() override;

private:
    // Creation.
    void createCanvases();
    void createFace();
    void createPimples();
    void createMasks();
    void createFaceCover();
    void createCells();
    void createBrowHairs();
    void createPanel();
    void createPanelTools();
    void createPageDots();
    void createParticlesAndProbe();
    void createEyeCucumbers();
    void buildThinkingOverlay();

    // State read from the nodes that keep it.
    int tool() const;
    void setTool(int tool);
    int page() const;
    int mask() const;
    stage::Sprite* maskLayer(int mask) const;
    bool stepDone(int step) const { return toolCompleteVar_[static_cast<std::size_t>(step)]; }
    bool layerBusy() const { return getNumberOfRunningActions() > 0; }
    bool coolingDown() const;
    void coolDown(float seconds);
    // A rub or machine sound, at most one per cool-down; its id goes into `id` when one is given.
    void soundOnce(const char* file, float coolDownTime, unsigned* id = nullptr);
    void hideButtons();
    void showButtons();

    // The pick and the release.
    void takeHand(stage::Touch* touch, stage::Event* event);
    bool pickTool(stage::Touch* touch, stage::Event* event);
    void sayPickVoice(const spa::PickVoice& voice);
    void startMask();
    void startEyes();
    void releaseTool();
    void slideBack(stage::Sprite* tool, const DesignPlace& home, const std::string& restPicture);
    void putCreamJarBack();
    void putSteamBack();

    // The drags; true when the tool's work is done and it goes back at once.
    void dragFoam();
    bool dragTowel();
    void dragShower();
    bool dragBrush(stage::Touch* touch);
    bool dragPimpleRemover();
    bool dragMarkRemover();
    void dragSlice(int tool);
    bool dragDarkCircleRemover(stage::Touch* touch);
    bool dragTweezer();
    bool dragCream(stage::Touch* touch);
    bool dragBlusher();
    void dragSteam();
    // The square around pimple i, in the scene layer's space like the probe.
    stage::Rect pimpleTarget(std::size_t i) const;
    // A pimple squeezed or its mark wiped: its sound and burst.
    void burstPimple(std::size_t i);

    // The effects.
    void drawFaceCopy();
    void drawDarkCircleCopy();
    void rinseFrame();
    void rinseDone();
    // The shower back to the panel in the time given, its loop, rinse and spray stopped.
    void putShowerBack(float moveTime);
    stage::Sprite* panelTool(spa::PanelTool tool) const;

    // The face.
    stage::Sprite* spaBg_ = nullptr;
    stage::RenderTexture* maskTexture_ = nullptr;
    stage::RenderTexture* eyeTexture_ = nullptr;
    stage::RenderTexture* activeTexture_ = nullptr;
    stage::Layer* faceLayer_ = nullptr;
    stage::Sprite* girlFace_ = nullptr;
    stage::Sprite* faceTowel_ = nullptr;
    stage::Sprite* moodFace_ = nullptr;
    stage::Sprite* eyelids_ = nullptr;
    std::array<stage::Sprite*, 10> pimples_{};
    std::array<stage::Sprite*, 10> pimpleRings_{};
    stage::Sprite* greenMask_ = nullptr;
    stage::Sprite* blueMask_ = nullptr;
    stage::Sprite* whiteMask_ = nullptr;
    stage::Sprite* creamLayer_ = nullptr;
    stage::Sprite* eyeDarkPart_ = nullptr;
    std::array<stage::Sprite*, spa::kDirtMasks> dirtMasks_{};
    std::array<stage::Sprite*, spa::kBubblePositions.size()> bubbles_{};
    std::array<stage::Sprite*, spa::kMaskCellPositions.size()> maskCells_{};
    std::array<stage::Sprite*, spa::kEyeCellPositions.size()> eyeCells_{};
    std::array<stage::Sprite*, spa::kDropPositions.size()> drops_{};
    std::array<stage::Sprite*, spa::kBrowHairPositions.size()> browHairs_{};
    stage::ParticleSystem* steamSpray_ = nullptr;
    stage::ParticleSystem* toolParticle_ = nullptr;
    stage::ParticleSystem* phaseParticle_ = nullptr;
    stage::ParticleSystem* pimpleBurst_ = nullptr;
    stage::Sprite* toolProbe_ = nullptr;
    stage::Sprite* leftEyeCucumber_ = nullptr;
    stage::Sprite* rightEyeCucumber_ = nullptr;
    stage::Sprite* hiddenButton_ = nullptr;

    // The panel.
    stage::Layer* panelLayer_ = nullptr;
    stage::Sprite* toolPanel_ = nullptr;  // its tag is the tool in hand
    stage::MenuItemImage* nextArrow_ = nullptr;
    stage::MenuItemImage* prevArrow_ = nullptr;
    stage::Menu* pageMenu_ = nullptr;  // its tag is the page
    stage::Sprite* towel_ = nullptr;
    stage::Sprite* shower_ = nullptr;
    std::array<stage::Sprite*, 3> maskBottle1_{};  // the first's tag is the mask in use
    std::array<stage::Sprite*, 3> maskBrushes_{};
    stage::Sprite* pimpleRemover_ = nullptr;
    stage::Sprite* markRemover_ = nullptr;
    stage::Sprite* darkCircleRemover_ = nullptr;
    stage::Sprite* tweezer_ = nullptr;
    stage::Sprite* cucumberPlate_ = nullptr;
    stage::Sprite* leftCucumber_ = nullptr;
    stage::Sprite* rightCucumber_ = nullptr;
    stage::Sprite* steamThumb_ = nullptr;
    stage::Sprite* creamJar_ = nullptr;
    stage::Sprite* creamDab_ = nullptr;
    stage::Sprite* blusherBox_ = nullptr;
    stage::Sprite* blusher_ = nullptr;
    stage::Sprite* applyHand_ = nullptr;
    stage::ParticleSystem* showerSpray_ = nullptr;
    stage::ParticleSystem* blushSparkle_ = nullptr;
    std::array<stage::Sprite*, spa::kPageCount> pageDots_{};
    std::array<stage::Sprite*, spa::kPageCount> pageHighlights_{};

    // The treatment.
    std::array<bool, spa::kStepCount + 1> toolCompleteVar_{};  // by step, 1 to 18
    int stepCount_ = 0;
    int lastPaintTool_ = 0;  // what a rinse washes off: the foam, a mask, or nothing
    bool steamActive_ = false;
    bool leftCucumberOn_ = false;
    bool rightCucumberOn_ = false;
    unsigned machineSoundId_ = 0;
    unsigned rubSoundId_ = 0;
    unsigned steamSoundId_ = 0;  // the steam's loop, which only the steam stops
};

}  // namespace game
