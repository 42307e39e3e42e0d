// What the three fight scenes say and when: the talk before the fight line by line, the fight's and
// the scolding's timelines, the idle lists, and where each node stands. Times of a timeline are
// seconds after the scene was made.
#pragma once

#include <array>

#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"

namespace game::fight {

inline constexpr const char* kBackground = "Story_Bg_Ipad_1.png";
inline constexpr const char* kMusic = "FIghting view.mp3";
// Every fight skeleton stands here, its origin below the window.
inline constexpr DesignPlace kSkeletonPlace{410.96f, -1.16f, -1.0f};
inline constexpr int kTrack = 1;

// --- The talk (Fight_view) ---

inline constexpr const char* kCoupleJson = "Class_Out_side_handshake.json";
inline constexpr const char* kCoupleAtlas = "Class_Out_side_handshake.atlas";
inline constexpr const char* kNextButton = "next_btn use.png";
inline constexpr DesignPlace kNextPlace{384.0f, 512.0f};

inline constexpr const char* kUpset = "Upset";
// "Upset" once and three more times, then looping.
inline constexpr int kUpsetPlaysBeforeLoop = 4;
inline constexpr std::array<const char*, 1> kCoupleIdles = {kUpset};
inline constexpr std::array<const char*, 1> kCoupleVoicePrefixes = {"bath View_"};

struct TalkLine {
    const char* mouth;  // the lip animation of the speaker
    const char* voice;
    float seconds;      // how long the mouth moves
};
inline constexpr const char* kJohnMouth = "Lipsing_Boy";
inline constexpr const char* kLisaMouth = "Lipsing_girl";
inline constexpr std::array<TalkLine, 6> kTalk = {{
    {kJohnMouth, "Hey Lisa.mp3", 1.22f},
    {kLisaMouth, "Hey.mp3", 1.15f},
    {kJohnMouth, "You look upset.mp3", 2.3f},
    {kLisaMouth, "John, classmates are teasing me.mp3", 5.11f},
    {kJohnMouth, "How dare they_.mp3", 1.44f},
    {kJohnMouth, "Its totally uncool. I am not gonna leave them.mp3", 3.35f},
}};
// A line keeps Next busy this much longer than its mouth moves.
inline constexpr float kTalkAfterMouth = 0.5f;
// From the start of the last line to the fade into the fight.
inline constexpr float kTalkToFight = 4.0f;
inline constexpr float kTalkFadeTime = 1.0f;

// --- The fight (Fight_view2) ---

inline constexpr const char* kFightJson = "fight view new.json";
inline constexpr const char* kFightAtlas = "fight view new.atlas";
inline constexpr std::array<const char*, 2> kFightIdles = {"Idle", "Idle_EB"};
inline constexpr std::array<const char*, 1> kFightVoicePrefixes = {"pose_1_"};
inline constexpr const char* kNarration = "Somebody teased Lisa and John is really annoyed.mp3";

enum FightCast : int { kFighters };
enum FightCall : int { kToScolding };
inline constexpr Beat kFight[] = {
    Beat::effect(5.0f, "Hey! How dare you teased Lisa.mp3"),
    Beat::setAnimation(5.0f, kFighters, "Lipsing_Jhon", kTrack),
    Beat::effect(8.0f, "Whats your problem dude_.mp3"),
    Beat::setAnimation(8.0f, kFighters, "Lipsing_Guy", kTrack),
    Beat::setAnimation(10.0f, kFighters, "Fight", kTrack, true),
    Beat::call(12.0f, kToScolding),
};
inline constexpr float kFightFadeTime = 0.5f;

// --- The scolding (Fight_view3) ---

inline constexpr const char* kScoldingJson = "fight view 2.json";
inline constexpr const char* kScoldingAtlas = "fight view 2.atlas";
inline constexpr std::array<const char*, 2> kScoldingIdles = {"Idle", "Idle_EB"};
inline constexpr std::array<const char*, 1> kScoldingVoicePrefixes = {"Pose_2_"};
inline constexpr const char* kFighting = "Fight";

// Lisa stands at the left, smaller.
inline constexpr DesignPlace kGirlPlace{129.42f, 441.11f};
inline constexpr float kGirlScale = 0.65f;
inline constexpr DesignPlace kGirlShadowPlace{-72.06f, -333.01f};
inline constexpr const char* kGirlMouth = "FV_Lipsing_1";

struct ScoldingLine {
    float time;
    const char* voice;
    float seconds;  // how long her mouth moves
};
inline constexpr std::array<ScoldingLine, 5> kScolding = {{
    {1.2f, "Stop fighting with them John.mp3", 2.38f},
    {4.0f, "John, Why did you do that_.mp3", 2.66f},
    {7.0f, "Look at your condition John.mp3", 2.02f},
    {9.5f, "You could have ignored them, fighting is not a solution.mp3", 3.53f},
    {13.3f, "You are badly injured John. Let me call the ambulance.mp3", 3.71f},
}};
inline constexpr float kScoldingToCall = 17.8f;
inline constexpr float kScoldingFadeTime = 1.0f;

}  // namespace game::fight
