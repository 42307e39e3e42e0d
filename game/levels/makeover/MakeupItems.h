// What each make-up category puts on the face and what the scene says: the pictures of the items,
// the instruction and praise lines, the reminders and the bursts.
#pragma once

#include "engine/base/Math.h"
#include "game/core/GameState.h"
#include "game/levels/makeover/MakeupLayout.h"

namespace game::makeover {

enum Category : int {
    NoCategory,
    HairCategory,
    EyeLensCategory,
    EyebrowCategory,
    EyelashCategory,
    EyeShadowCategory,
    LipstickCategory,
    BlusherCategory,
    EarringCategory,
    NecklaceCategory,
};

struct CategoryRow {
    // The look global that keeps the item on (0: none or the default), and the hue global of the
    // categories the slider recolours.
    int* item = nullptr;
    float* hue = nullptr;
    // The face layer an item goes on and its picture by item number (0: the default where the layer
    // has one); the closed-eye picture that follows it, when there is one.
    FaceLayer layer = WhitePart;
    const char* picture = "";
    FaceLayer closedLayer = kFaceLayerCount;
    const char* closedPicture = "";
    // Taking the item off hides the layer rather than showing item 0.
    bool hideWhenOff = false;
    const char* instruction = "";
    // Where the item's burst shows: design place, then lowered by 3t.
    stage::Vec2 burst;
};

// Indexed by category 1..9.
inline constexpr CategoryRow kCategories[] = {
    {},
    {.item = &SetHair,
     .hue = &SetHairColor,
     .layer = Hair,
     .picture = "Makeupview_Hair%d.png",
     .instruction = "Select a suitable hairstyle.mp3",
     .burst = {501.81f, 878.4f}},
    {.item = &SetEyeball,
     .layer = Eyeball,
     .picture = "Makeupview_Eyeball%d.png",
     .instruction = "Select a suitable eye-lenses.mp3",
     .burst = {500.81f, 587.88f}},
    {.item = &SetEyeBrow,
     .layer = Eyebrow,
     .picture = "Makeupview_Eyebrow%d.png",
     .instruction = "Choose the nice shape of the eye brows.mp3",
     .burst = {498.81f, 640.79f}},
    {.item = &SetEyeLashes,
     .layer = Eyelash,
     .picture = "Makeupview_EyeLash%d.png",
     .closedLayer = EyeClosedLash,
     .closedPicture = "makeup_Eyeclose_eyelash_%d.png",
     .instruction = "Select your favourite eye-lash.mp3",
     .burst = {497.81f, 580.89f}},
    {.item = &SetEyeshadow,
     .layer = EyeShadow,
     .picture = "Makeupview_EyeShadow%d.png",
     .closedLayer = EyeClosedShadow,
     .closedPicture = "makeup_Eyeclose_shadow_%d.png",
     .hideWhenOff = true,
     .instruction = "Choose an awesome shade of eye shadow.mp3",
     .burst = {501.81f, 591.87f}},
    {.item = &SetLiptics,
     .layer = Lips,
     .picture = "Makeupview_Lips%d.png",
     .instruction = "Pick a nice shade of the lipstick.mp3",
     .burst = {502.8f, 412.16f}},
    {.item = &SetBlush,
     .layer = Blush,
     .picture = "Makeupview_Blush%d.png",
     .hideWhenOff = true,
     .instruction = "Select a nice shade of blusher.mp3",
     .burst = {498.81f, 512.0f}},
    {.item = &SetEaring,
     .hue = &SetEaringColor,
     .layer = Earrings,
     .picture = "Makeupview_Earing%d.png",
     .hideWhenOff = true,
     .instruction = "Pick a nice pair of earrings.mp3",
     .burst = {499.81f, 455.09f}},
    {.item = &SetNeckless,
     .hue = &SetnecklashColor,
     .layer = Necklace,
     .picture = "Makeupview_Necklash%d.png",
     .hideWhenOff = true,
     .instruction = "Pick a beautiful necklace.mp3",
     .burst = {518.78f, 200.51f}},
};

// The opening line, long after the monologue (the class's row in the variant table says when).
inline constexpr const char* kOpeningVoice = "Make up will enhance her beauty.mp3";

// Reminders before the first touch, one drawn by the two lowest bits of a random draw; the row says
// how often.
inline constexpr const char* kReminderVoices[] = {
    "More shades to try, where are you_.mp3",
    "She is waiting for more trials, are you there_.mp3",
    "She loves make up, come back help her_.mp3",
    "Hey,cant wait for amazing.mp3",
};

// Praise for an item put on, drawn modulo 14; none while the cooldown runs on the sub-panel's up
// arrow.
inline constexpr const char* kPraiseVoices[] = {
    "favourite.mp3",  "it suits me.mp3", "love it.mp3",      "lovely.mp3",  "i love this one.mp3",
    "marvellous.mp3", "perfect.mp3",     "so different.mp3", "stylish.mp3", "that's perfect.mp3",
    "superb.mp3",     "very unique.mp3", "unique.mp3",       "splended.mp3",
};
inline constexpr float kPraiseCooldown = 2.0f;

// Every category used: the finish burst, this line and the done button.
inline constexpr const char* kCompletionVoice = "This makeup looks so cool and she.mp3";
inline constexpr float kFinishBurstDelay = 1.5f;
inline constexpr float kItemBurstDelay = 0.1f;

// States of a category in the completion check, past 0 (unused).
inline constexpr int kUsed = 1;
inline constexpr int kCompleted = 2;

// Touch timings: touches off after a page arrow or a category button; the background's busy delays
// after the done button and a scene arrow; the presses.
inline constexpr float kTouchLockTime = 0.5f;
inline constexpr float kDoneBusyTime = 1.0f;
inline constexpr float kSceneArrowBusyTime = 3.0f;
inline constexpr float kPressTime = 0.3f;
inline constexpr float kPressScale = 1.1f;
inline constexpr float kSpaTransitionTime = 1.0f;
inline constexpr float kSelfTransitionTime = 1.5f;
inline constexpr float kRestartTransitionTime = 1.0f;

}  // namespace game::makeover
