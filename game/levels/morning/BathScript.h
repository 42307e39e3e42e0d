// Level 2's bath before the girl gets in: where every node of the bathroom stands, the thoughts she
// speaks first, the tub filling, the petals and the gel poured in, the hints, the reminders, and the
// drain and clock that hand over to the get-ready scene. Times of a step are seconds after its tap.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ThinkBubble.h"

namespace game::bath {

// The bathroom, in the order the scene adds it.
inline constexpr const char* kBackground = "bath_bg-1.png";
inline constexpr const char* kCoverPicture = "EP_Transparent_Bg.png";
inline constexpr const char* kTubBackPicture = "bath_tub_back_part.png";
inline constexpr const char* kTubFrontPicture = "bath_tub_up_part.png";
inline constexpr const char* kTablePicture = "bath_table.png";
inline constexpr const char* kFaucetPicture = "bath_faucet.png";
inline constexpr const char* kDrainPicture = "bath_tub_greenbutton.png";
inline constexpr const char* kDrainOpenPicture = "bath_tub_redbutton.png";
inline constexpr const char* kWatchStandPicture = "bath_watch_stand.png";
inline constexpr const char* kSkipPicture = "Setting_Skip.png";

inline constexpr DesignPlace kTubPlace{612.0f, 37.0f};  // the tub's back, front and both waters
inline constexpr DesignPlace kFaucetPlace{636.0f, 362.0f};
inline constexpr DesignPlace kSurfacePlace{477.85f, 217.48f};
inline constexpr DesignPlace kColouredSurfacePlace{477.85f, 219.48f};
inline constexpr DesignPlace kDrainPlace{134.0f, 192.0f};
inline constexpr DesignPlace kTablePlace{69.0f, 156.0f};
inline constexpr DesignPlace kCoverPlace{384.0f, 512.0f};
inline constexpr DesignPlace kSkipPlace{690.5f, 960.25f, 1.0f};
inline constexpr DesignPlace kBubblePlace{.x = 335.2f, .y = 898.0f, .addX = 15.0f};
// The watch waits left of the window until the drain is opened.
inline constexpr DesignPlace kWatchStandPlace{73.51f, 710.64f};
inline constexpr DesignPlace kWatchPlace{71.51f, 825.49f};
inline constexpr float kWatchAside = -500.0f;

inline constexpr int kCoverZ = 1000;
inline constexpr int kStandingGirlZ = 1000;
inline constexpr int kBubbleZ = 1000;
inline constexpr int kSkipZ = 1000000;
inline constexpr int kParticlesZ = 10000;
inline constexpr int kArrowZ = 500;
inline constexpr int kHandZ = 101;
inline constexpr int kHeldZ = 100;  // an item or tool in the player's hand
inline constexpr int kRestZ = 1;    // back on the panel

// Opacity is the state of everything that can be tapped or dragged.
inline constexpr uint8_t kFree = 255;
inline constexpr uint8_t kInHand = 254;
inline constexpr uint8_t kBusy = 253;
inline constexpr uint8_t kUsed = 150;
inline constexpr uint8_t kLockedGel = 100;

// The girl standing in the bathroom before the bath; the same skeleton dresses in the get-ready scene.
inline constexpr const char* kStandingGirlJson = "Stand_Bath_View.json";
inline constexpr const char* kStandingGirlAtlas = "Stand_Bath_View.atlas";
inline constexpr DesignPlace kGirlPlace{252.22f, 141.61f};  // standing, and later in the tub
inline constexpr std::array<const char*, 7> kStandingGirlHiddenSlots = {"1_1", "1_2", "2", "3_1", "3_2", "4", "27"};
// The panel's arrival walks her (already parked) further away.
inline constexpr DesignPlace kStandingGirlAway{-1000000.0f, 141.0f};
inline constexpr float kStandingGirlAwayTime = 0.5f;

// The think bubble over her head; its text hangs from its top left corner.
inline constexpr const char* kBubblePicture = "First_Thinking_popup 1.png";
inline constexpr ThoughtStyle kThoughtStyle{
    .font = "Arial Rounded MT Bold",
    .systemFont = true,
    .size = 29.0f,
    .box = {200.0f, 150.0f},
    .anchor = {0.0f, 1.0f},
    .place = {64.97f, 269.88f},
};

inline constexpr int kGirlTrack = 1;
inline constexpr const char* kIdleAnimation = "Idle";
inline constexpr const char* kToThinkAnimation = "Idle_To_Think";
inline constexpr const char* kThinkAnimation = "Think";
inline constexpr const char* kFromThinkAnimation = "Think_To_Idle";

// The opening: a line a second in, then her three thoughts in the bubble, then the first prompt.
// The bubble runs the thoughts, so that Skip can stop what is left of them; times from creation.
inline constexpr const char* kOpeningVoice = "She needs to take a refreshing.mp3";
inline constexpr std::array<const char*, 3> kThoughtTexts = {
    "On my first day, will I be able to make friends?",
    "I should look super fresh and energetic.",
    "Oh no! I don't want be late, let me take bath first.",
};
inline constexpr const char* kFillTubVoice = "Fill the bath tub with the warm water.mp3";

enum OpeningCast : int { kStandingGirlCast, kBubbleCast };
enum OpeningCall : int { kFirstThought, kSecondThought, kThirdThought, kOpeningEnd };

inline constexpr Beat kThoughts[] = {
    Beat::setAnimation(6.0f, kStandingGirlCast, kToThinkAnimation, kGirlTrack),
    Beat::queueAnimation(6.0f, kStandingGirlCast, kThinkAnimation, kGirlTrack, true),
    Beat::show(6.0f, kBubbleCast),
    Beat::say(6.0f, "On my first day, will I be able to make friends_.mp3"),
    Beat::call(6.0f, kFirstThought),
    Beat::say(9.25f, "I should look super fresh and energetic.mp3"),
    Beat::call(9.25f, kSecondThought),
    Beat::say(12.25f, "Oh no I dont want be late let me take bath first.mp3"),
    Beat::call(12.25f, kThirdThought),
    Beat::setAnimation(17.25f, kStandingGirlCast, kFromThinkAnimation, kGirlTrack),
    Beat::queueAnimation(17.25f, kStandingGirlCast, kIdleAnimation, kGirlTrack, true),
    Beat::hide(17.25f, kBubbleCast),
    Beat::call(17.25f, kOpeningEnd),
    Beat::effect(17.25f, kFillTubVoice),
};
inline constexpr float kThoughtsEnd = 17.25f;

// Skip: the button's press, then touches and the first prompt come back this much later.
inline constexpr float kSkipPressScale = 0.9f;
inline constexpr float kSkipPressStep = 0.2f;
inline constexpr float kAfterSkip = 2.0f;

// Step 1: the faucet fills the tub.
inline constexpr const char* kWaterPourSound = "water pour in bath tub.mp3";
inline constexpr float kFaucetTouchesOff = 8.0f;
inline constexpr float kPanelAfterFaucet = 6.0f;
inline constexpr const char* kTapWaterFirst = "bath_tap_water_1.png";
inline constexpr const char* kTubWaterFirst = "bath_watter_1.png";
inline constexpr const char* kColouredWaterFirst = "bath_color_water1.png";
inline constexpr DesignPlace kFilledParticlePlace{367.03f, 304.34f};
inline constexpr float kFilledParticleDelay = 0.1f;

// A picture shown for a time, as ImageChange steps.
struct Frame {
    const char* picture = "";
    float time = 0.0f;
};

// The stream from the faucet; the tub water shows when it ends (1.2 s after the tap).
inline constexpr std::array<Frame, 8> kTapWaterFrames = {{
    {"bath_tap_water_1.png", 0.1f},
    {"bath_tap_water_2.png", 0.1f},
    {"bath_tap_water_3.png", 0.1f},
    {"bath_tap_water_4.png", 0.1f},
    {"bath_tap_water_4.png", 0.2f},
    {"bath_tap_water_4.png", 0.2f},
    {"bath_tap_water_4.png", 0.2f},
    {"bath_tap_water_4.png", 0.2f},
}};
// The rising water after a first wait; the tub is full when it ends (2.6 s after the tap).
inline constexpr float kTubWaterWait = 0.5f;
inline constexpr std::array<Frame, 9> kTubWaterFrames = {{
    {"bath_watter_1.png", 0.1f},
    {"bath_watter_2.png", 0.1f},
    {"bath_watter_3.png", 0.1f},
    {"bath_watter_4.png", 0.3f},
    {"bath_watter_5.png", 0.3f},
    {"bath_watter_6.png", 0.3f},
    {"bath_watter_7.png", 0.3f},
    {"bath_watter_8.png", 0.3f},
    {"bath_watter_9.png", 0.3f},
}};

// The two water surfaces, looping for ever.
inline constexpr std::array<const char*, 6> kSurfaceFrames = {
    "BV_water_anim_1.png",  "BV_water_anim_5.png",  "BV_water_anim_9.png",
    "BV_water_anim_13.png", "BV_water_anim_17.png", "BV_water_anim_20.png",
};
inline constexpr float kSurfaceFrameTime = 0.1f;
inline constexpr std::array<const char*, 6> kColouredSurfaceFrames = {
    "BV_water_anim_2_1.png",  "BV_water_anim_2_5.png",  "BV_water_anim_2_9.png",
    "BV_water_anim_2_13.png", "BV_water_anim_2_17.png", "BV_water_anim_2_20.png",
};
inline constexpr float kColouredSurfaceFrameTime = 0.2f;

// The gel colours the water before the coloured surface takes over.
inline constexpr std::array<Frame, 5> kColouredWaterFrames = {{
    {"bath_color_water1.png", 0.1f},
    {"bath_color_water2.png", 0.1f},
    {"bath_color_water3.png", 0.1f},
    {"bath_color_water4.png", 0.1f},
    {"bath_color_water5.png", 0.1f},
}};

// The panel with the dish of petals and the gel.
inline constexpr const char* kPanelPicture = "bath_pannel.png";
inline constexpr DesignPlace kPanelPlace{658.0f, 512.0f};
inline constexpr const char* kBottleDropPicture = "Dinner_bottledrop.png";
inline constexpr DesignPlace kBottleDropPlace{503.28f, 358.21f};
inline constexpr float kBottleDropFade = 0.5f;
inline constexpr float kPetalsPromptDelay = 1.0f;
inline constexpr const char* kPetalsVoice = "Add some flowers petals into the bathtub.mp3";
inline constexpr const char* kGelVoice = "Add the shower gel into tub.mp3";

// Steps 2 and 3: the dish and the gel share their rules; the rows give their values.
struct PanelItem {
    const char* restPicture = "";
    const char* heldPicture = "";
    DesignPlace rest;
    // The tub: the item drops when its box meets this rectangle during a move.
    DesignPlace target;
    stage::Size targetSize;
    DesignPlace dropped;
    float pourAngle = 0.0f;
    DesignPlace awayAfterUse;  // out of the window once the gel is in
};

inline constexpr stage::Vec2 kHeldItemLift{0.0f, 60.0f};  // above the finger
inline constexpr float kItemReturnTime = 0.2f;

inline constexpr PanelItem kFlowerDish{
    .restPicture = "bath_flower-dish-shadow.png",
    .heldPicture = "bath_flower-dish.png",
    .rest = {676.0f, 650.0f},
    .target = {.x = 385.0f, .y = 350.22f, .addX = 100.05f},
    .targetSize = {50.0f, 50.0f},
    .dropped = {.x = 385.05f, .y = 350.22f, .addX = 30.0f},
    .pourAngle = -30.0f,
    .awayAfterUse = {1676.0f, 650.0f},
};
inline constexpr PanelItem kShowerGel{
    .restPicture = "bath_watter-shampoo-shadow.png",
    .heldPicture = "bath_watterUSEshampoo.png",
    .rest = {673.0f, 486.0f},
    .target = {385.05f, 350.22f},
    .targetSize = {50.0f, 50.0f},
    .dropped = {.x = 385.0f, .y = 380.22f, .addX = 50.0f},
    .pourAngle = 50.0f,
    .awayAfterUse = {1673.0f, 486.0f},
};
inline constexpr const char* kEmptyDishPicture = "bath_flower-dish_empty.png";

// After the drop: a wait, the tilt, the pour, a wait, back upright and home, a wait, the end.
inline constexpr float kBeforeTilt = 1.0f;
inline constexpr float kTiltTime = 0.5f;
inline constexpr float kPouring = 2.0f;
inline constexpr float kUprightTime = 0.2f;
inline constexpr float kHomeTime = 0.5f;
inline constexpr float kAfterHome = 2.0f;
inline constexpr DesignPlace kTubParticlePlace{435.91f, 284.37f};
inline constexpr float kTubParticleDelay = 0.5f;

// The petals: eight of each kind float from the dish to their places on the water.
inline constexpr const char* kPetalA = "bath_flower.png";
inline constexpr const char* kPetalB = "bath_flower1.png";
inline constexpr int kPetalCount = 8;
inline constexpr DesignPlace kPetalStart{351.05f, 379.22f};
inline constexpr std::array<DesignPlace, kPetalCount> kPetalTargetsA = {{
    {512.0f, 184.0f}, {522.0f, 227.0f}, {453.0f, 227.0f}, {388.0f, 235.0f},
    {536.0f, 277.0f}, {527.0f, 326.0f}, {340.0f, 293.0f}, {428.0f, 309.0f},
}};
inline constexpr std::array<DesignPlace, kPetalCount> kPetalTargetsB = {{
    {507.0f, 140.0f}, {445.0f, 180.0f}, {383.0f, 194.0f}, {476.0f, 273.0f},
    {420.0f, 285.0f}, {362.0f, 198.0f}, {333.0f, 244.0f}, {375.0f, 270.0f},
}};
inline constexpr float kPetalMoveStep = 0.1f;  // petal i floats for (i + 1) steps
// Each petal bobs for ever after its own first wait.
inline constexpr float kPetalBobWaitMin = 0.2f;
inline constexpr float kPetalTiltAngle = -1.0f;
inline constexpr float kPetalTiltTime = 0.2f;
inline constexpr float kPetalBackAngle = 2.0f;
inline constexpr float kPetalBackTime = 0.1f;

// The foam on the water.
inline constexpr const char* kBubble3 = "bath_bubble_3.png";
inline constexpr const char* kPinkBubble = "bath_pink_bubble_1.png";
inline constexpr const char* kBubble2 = "bath_bubble_2.png";
inline constexpr DesignPlace kBubble3Place{550.0f, 369.0f};
inline constexpr DesignPlace kBubble2Place{376.0f, 138.0f};
inline constexpr DesignPlace kPinkBubblePlace{306.0f, 268.0f};

// The hints: a hand that blinks or drags from a start to an end, or the arrow that blinks.
inline constexpr const char* kHandPicture = "HandIndication.png";
inline constexpr const char* kArrowPicture = "ArrowIndication.png";
inline constexpr stage::Vec2 kHandAnchor{0.0f, 1.0f};  // the hand hangs right and down from its point

enum class HintForm : uint8_t { None, HandBlink, HandDrag, ArrowBlink };

struct Hint {
    HintForm form = HintForm::None;
    DesignPlace from;
    DesignPlace to;  // drags only
};

// By step; steps 3 and 9 are asked for by nothing.
inline constexpr std::array<Hint, 14> kHints = {{
    {HintForm::None, {}, {}},
    {HintForm::HandBlink, {580.68f, 474.06f}, {}},                   // 1: the faucet
    {HintForm::HandDrag, {661.54f, 666.75f}, {271.18f, 370.23f}},    // 2: dish to tub
    {HintForm::HandDrag, {674.52f, 494.03f}, {271.18f, 370.23f}},    // 3: gel to tub
    {HintForm::HandDrag, {641.58f, 490.04f}, {235.24f, 599.86f}},    // 4: mask brush to face
    {HintForm::HandDrag, {674.52f, 640.79f}, {232.25f, 641.79f}},    // 5: shower to head
    {HintForm::HandDrag, {671.53f, 872.41f}, {219.27f, 784.55f}},    // 6: shampoo to head
    {HintForm::HandBlink, {225.26f, 735.63f}, {}},                   // 7: rub the head
    {HintForm::HandDrag, {695.49f, 287.37f}, {240.24f, 702.69f}},    // 8: dryer to head
    {HintForm::HandDrag, {671.53f, 872.41f}, {219.27f, 784.55f}},    // 9: as 6
    {HintForm::HandBlink, {99.82f, 210.49f}, {}},                    // 10: the drain button
    {HintForm::ArrowBlink, {.x = 385.0f, .y = 350.22f, .addX = 50.05f}, {}},  // 11: the tub
    {HintForm::ArrowBlink, {240.24f, 658.24f}, {}},                  // 12: the face
    {HintForm::ArrowBlink, {.x = 240.24f, .y = 658.24f, .addY = 70.0f}, {}},  // 13: above the head
}};
inline constexpr int kNoHint = 0;
inline constexpr int kFaucetHint = 1;
inline constexpr int kDishHint = 2;
inline constexpr int kBrushHint = 4;
inline constexpr int kShowerHint = 5;
inline constexpr int kShampooHint = 6;
inline constexpr int kRubHint = 7;
inline constexpr int kDryerHint = 8;
inline constexpr int kDrainHint = 10;
inline constexpr int kTubHint = 11;
inline constexpr int kFaceHint = 12;
inline constexpr int kHeadHint = 13;

inline constexpr float kDragShowTime = 0.2f;
inline constexpr float kDragTime = 1.5f;
inline constexpr float kBlinkTime = 0.5f;

// Reminders, one drawn at random every 20 s once the scene has been left alone.
inline constexpr std::array<const char*, 3> kReminderVoices = {
    "We need to use more products, where are you_.mp3",
    "She loves fragrance of the shampoo.mp3",
    "Hey, come back, where are you_.mp3",
};

// The drain: the foam and petals fade, the water settles, the clock turns, and the scene leaves.
inline constexpr const char* kWaitVoice = "Wait for sometime.mp3";
struct Fade {
    uint8_t opacity = 0;
    float time = 0.0f;
};
inline constexpr std::array<Fade, 3> kFoamFades = {{{100, 1.0f}, {150, 0.2f}, {0, 1.0f}}};
inline constexpr float kSurfaceSwapTime = 0.5f;
inline constexpr float kWatchStandTime = 0.2f;
inline constexpr float kWatchTime = 0.3f;
inline constexpr float kWatchTilt = 5.0f;
inline constexpr float kWatchTiltTime = 0.1f;
inline constexpr float kBeforeClock = 1.0f;
inline constexpr std::array<Frame, 9> kClockFrames = {{
    {"bath_watch_1.png", 0.2f},
    {"bath_watch_2.png", 0.2f},
    {"bath_watch_3.png", 0.2f},
    {"bath_watch_4.png", 0.2f},
    {"bath_watch_5.png", 0.2f},
    {"bath_watch_6.png", 0.2f},
    {"bath_watch_7.png", 0.2f},
    {"bath_watch_8.png", 0.8f},
    {"bath_watch_9.png", 0.2f},
}};
inline constexpr const char* kWatchFirst = "bath_watch_1.png";

// The hidden think bubble keeps the time from the drain tap to the scene's end.
enum DrainCall : int { kThanksBurst, kLeave };
inline constexpr const char* kThanksVoice = "Wow! she feels so fresh after this bath. Thank you so much.mp3";
inline constexpr Beat kAfterDrain[] = {
    Beat::effect(6.0f, kThanksVoice),
    Beat::call(6.0f, kThanksBurst),
    Beat::call(13.0f, kLeave),
};
inline constexpr float kThanksParticleDelay = 0.2f;  // a phase burst, at the top of the window
inline constexpr float kLeaveFade = 1.0f;

}  // namespace game::bath
