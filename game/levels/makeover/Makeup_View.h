// Level 10: make-up on the girl's face, built as a stack of pictures, one per kind of make-up. The
// main panel along the bottom offers nine categories, the sub-panel on the left the items of the
// chosen one; a tapped item goes on the face (or comes off again) and is kept in the look globals,
// from which the face is rebuilt whenever the scene is made again. A hue slider recolours the hair,
// the earrings and the necklace. Once every category was used the done button ends the level.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/levels/makeover/MakeupLayout.h"
#include "game/levels/makeover/MakeupPanels.h"

namespace stage {
class Layer;
class SkeletonNode;
class Slider;
class Sprite;
}  // namespace stage

namespace game {

class ParticleSetup;
class SpriteWithHue;

class Makeup_View : public LevelScene {
public:
    static stage::Scene* createScene() { return createSceneOf<Makeup_View>(); }

    Makeup_View() : LevelScene(LevelClass::Makeup_View) {}

    // The slider, the face with the look put back, the sparkles, the panels, the eye blink.
    void Create_PlayArea();
    // The opening line, when the monologue is long over.
    void Start_Vocal() override;
    // The instruction line of the chosen category: always the first time, then one time in four.
    void InstructionVocal();
    // The closed-eye pictures cover the open eyes for a moment.
    void EyeBlink();

    // Panels: the main panel's page, the sub-panel's page of the category, the thumbnails' places,
    // and the hue slider's value handler.
    void ChangePanel();
    void changeSubpanel();
    void setsubposition();
    void valueChanged(stage::Slider* sender);

    // Items: puts the tapped item of the category on, or takes it off when it is already on.
    void applyItemOnCharacter();
    // Once every one of the nine categories has been used: the burst, the line and the done button.
    void checkViewDone();
    // A praise line, held back while the last one's cooldown runs.
    void appriciation();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;
    // The eyes follow the finger, a little.
    void DoEyeRotation();

    // Nothing in the scene calls these.
    void StopEyeRotation();
    void Touch_Method(float t) { TouchMethod(t); }
    void Touch_End_MovingSprite(stage::Sprite* sprite, const stage::Vec2& position);
    void LevelScreenReplace();
    void Tap_Sound();
    void Entry_Sound();

protected:
    void createContent() override;
    void everyTouchBegan() override;
    bool pauseCheck() override;
    NameList reminderLines() const override;

private:
    void createSceneSparkles();
    void createFaceLayers();
    void createJewelSparkles();
    void createPanels();
    void createThumbnails();
    void putLookBack();
    void putHuesBack();
    stage::SkeletonNode* addSparkle(stage::Node* parent, const stage::Vec2& place, int z, float wait);

    SpriteWithHue* hueLayer(makeover::FaceLayer layer) const;
    stage::Sprite* faceSprite(makeover::FaceLayer layer) const { return faceLayers[layer]; }
    // The item's picture (and closed-eye picture) on the category's layers.
    void showItem(int category, int item);
    void takeOff(int category);
    void putOn(int category, int item);
    // The slider back to its start, which the handler passes on; the layer and its global at hue 0.
    void clearHue(int category);
    void placeJewelSparkles(int category, int item);
    void wiggleItem(int category, int item);
    void stillThumbnails(int category);
    void hideAllThumbnails();

    bool pressSceneArrow(stage::Sprite* arrow, bool toSpa);
    bool turnMainPage();
    void chooseCategory(int chosen);
    void tapThumbnails();
    void togglePanel();
    void finish();

    ParticleSetup* itemParticles = nullptr;
    ParticleSetup* finishParticles = nullptr;
    int panelPage = 1;
    int subPage = 0;
    int category = 1;
    int chosenItem = 0;
    std::array<int, makeover::kTableCategories + 1> itemCount{};
    std::array<int, makeover::kTableCategories + 1> categoryUsed{};
    std::array<bool, makeover::kTableCategories + 1> instructionHeard{};
    float tallOffset = 0.0f;
    float panelLift = 0.0f;

    stage::Sprite* makeupBg = nullptr;
    stage::Sprite* doneButton = nullptr;
    stage::Sprite* nextSceneArrow = nullptr;
    stage::Sprite* prevSceneArrow = nullptr;

    stage::Layer* faceLayer = nullptr;
    // Every face picture by its row; the hue sprites among them are SpriteWithHue.
    std::array<stage::Sprite*, makeover::kFaceLayerCount> faceLayers{};
    stage::Vec2 eyeballRest;
    stage::Slider* hueSlider = nullptr;

    stage::Layer* panelLayer = nullptr;
    stage::Sprite* panelBg = nullptr;
    stage::Sprite* pagePrev = nullptr;
    stage::Sprite* pageNext = nullptr;
    std::array<stage::Sprite*, makeover::kCategoryCount + 1> categoryButtons{};  // 1..9
    std::array<stage::Sprite*, makeover::kMainPages + 1> pageDots{};             // 1..5
    stage::Sprite* panelToggle = nullptr;
    stage::Sprite* subPanelBg = nullptr;
    stage::Sprite* subPanelUp = nullptr;
    stage::Sprite* subPanelNext = nullptr;
    // [category][item], both from 1; only categories 1..9 have thumbnails.
    std::array<std::array<stage::Sprite*, makeover::kThumbSlots>, makeover::kTableCategories + 1> itemThumbs{};

    std::array<stage::SkeletonNode*, 19> buttonSparkles{};
    std::array<stage::SkeletonNode*, 9> sceneSparkles{};
    std::array<stage::SkeletonNode*, 2> earringSparkles{};
    std::array<stage::SkeletonNode*, 2> necklaceSparkles{};
    std::array<stage::SkeletonNode*, 2> tikkaSparkles{};
    std::array<stage::SkeletonNode*, 2> noseRingSparkles{};
};

}  // namespace game
