// The 21 steps of the introduction dialogue as data: who speaks, what the speaker plays, who reacts,
// which line is heard and how long until the player may go on. IntroView plays one row per step.
#pragma once

#include <array>
#include <cstdint>

#include "game/kit/DesignPlace.h"

namespace game::intro {

// The index of each character in the scene. Lisa has two views; at most one of them shows.
enum Character : int { Robin = 0, John = 1, Jack = 2, Ellena = 3, LisaBack = 4, LisaSide = 5 };
inline constexpr int kCharacterCount = 6;
inline constexpr int kNobody = -1;

// Skeleton files and design places of the characters, in character order; the ground lies I5_Width
// lower on the tall layout.
struct CharacterSetup {
    const char* json = "";
    const char* atlas = "";
    DesignPlace place;
    int z = 0;
    bool loop = false;
    bool hidden = false;
};

inline constexpr CharacterSetup kCharacters[kCharacterCount] = {
    {"Robin.json", "Robin.atlas", {441.0f, -44.0f, -1.0f}, 5},
    {"John.json", "John.atlas", {441.0f, -44.0f, -1.0f}, 5},
    {"Jack.json", "Jack.atlas", {268.0f, -18.0f, -1.0f}, 1},
    {"Ellena.json", "Ellena.atlas", {541.0f, -109.0f, -1.0f}, 2},
    {"Lisa_Back.json", "Lisa_Back.atlas", {602.0f, -436.0f, -1.0f}, 5, true, true},
    {"Lisa_Side.json", "Lisa_Side.atlas", {442.0f, -44.0f, -1.0f}, 3},
};
// Shown in place of Robin, John and Lisa while they shake hands.
inline constexpr const char* kHandshakeJson = "Out_side_handshake.json";
inline constexpr const char* kHandshakeAtlas = "Out_side_handshake.atlas";
inline constexpr DesignPlace kHandshakePlace{442.0f, -44.0f, -1.0f};

// The panel of the start hint, and the button whose scale says whether a tap goes on.
inline constexpr const char* kStartHintPanel = "PopUp_Bg.png";
inline constexpr const char* kNextButton = "Setting_Next.png";

enum class StepKind : uint8_t {
    Talk,       // the line, a wait, Next ready
    Handshake,  // the handshake skeleton stands in for Robin, John and Lisa until Next is ready
    Thought,    // the think bubble grows, the thought is spoken, the bubble shrinks, Next ready
    Farewell,   // the line, a wait, the completion burst, a wait, the level-complete popup
};

// What the think bubble shows while a character thinks. The scene builds the bubble from the first.
struct IntroThought {
    DesignPlace place;
    const char* picture = "";
    const char* text = "";
    int textSize = 0;
    bool mirrored = false;
};

struct IntroStep {
    StepKind kind = StepKind::Talk;
    int speaker = kNobody;
    // The first is set on track 0, the others queued behind it; nullptr ends the list.
    std::array<const char*, 3> animations{};
    // When given, a random bit of 0 plays it in place of the second animation.
    const char* secondOnZeroBit = nullptr;
    // The listeners' reactions leave this character out; kNobody: no reactions in this step.
    int reactionsExclude = kNobody;
    // The reactions start before the speaker's animations rather than after.
    bool reactionsFirst = false;
    // Lisa turns her back (her side view hides) before the speaker starts.
    bool lisaTurnsAway = false;
    float lead = 0.0f;  // before the line
    const char* voice = "";
    // Handshakes: the greeting this long after the line, counted into the wait.
    float greetingAfter = 0.0f;
    // After the line (and the greeting) until Next ready; in the farewell, until the burst.
    float wait = 0.0f;
    // Farewell: from the burst to the level-complete popup.
    float burstToEnd = 0.0f;
    // Thoughts: index into kIntroThoughts.
    int thought = -1;
};

inline constexpr const char* kGreetingSound = "hi.mp3";
// The Next button grows in this long once a step is over; only then does a tap go on.
inline constexpr float kNextGrowth = 0.3f;
// The think bubble grows and shrinks in this long.
inline constexpr float kBubbleTurn = 0.3f;

inline constexpr IntroThought kIntroThoughts[] = {
    {.place = {687.0f, 631.0f, -1.0f},
     .picture = "Thinking_popup 1.png",
     .text = "Lisa is so pretty,\nI wanna be\nfriend with her.",
     .textSize = 21},
    {.place = {465.0f, 721.0f, -1.0f},
     .picture = "Thinking_popup 2.png",
     .text = "Wow! John's\noutfit is awesome.",
     .textSize = 23,
     .mirrored = true},
};

// Ellena's look to the left, whose middle differs from run to run.
inline constexpr std::array<const char*, 3> kEllenaLooksLeft = {"Left_Looking_1", "Left_Looking_2_Lipsing",
                                                                "Left_Looking_3"};

inline constexpr std::array<IntroStep, 21> kIntroSteps = {{
    {.speaker = LisaSide, .animations = {"Hello_guys"}, .reactionsExclude = LisaSide,
     .voice = "Hello guys I am Lisa.mp3", .wait = 3.0f},
    {.speaker = Jack, .animations = {"Hi"}, .reactionsExclude = Jack, .lisaTurnsAway = true,
     .voice = "Hi I am Jack I just.mp3", .wait = 3.0f},
    {.speaker = Ellena, .animations = {"Hey"}, .reactionsExclude = Ellena, .voice = "Hey I am Ellena.mp3",
     .wait = 3.0f},
    {.speaker = Jack, .animations = {"Ellena_nice_name"}, .reactionsExclude = Jack, .voice = "Ellena nice name.mp3",
     .wait = 3.0f},
    {.speaker = Ellena, .animations = kEllenaLooksLeft, .reactionsExclude = Ellena, .lead = 1.0f,
     .voice = "Thanks Jack.mp3", .wait = 3.0f},
    {.kind = StepKind::Handshake, .speaker = John, .animations = {"John_Handshek"}, .reactionsExclude = John,
     .voice = "I am John.mp3", .greetingAfter = 1.2f, .wait = 1.8f},
    {.kind = StepKind::Handshake, .speaker = Robin, .animations = {"Robin_Handshek"}, .reactionsExclude = Robin,
     .voice = "I am Robin.mp3", .greetingAfter = 1.0f, .wait = 2.0f},
    {.speaker = LisaSide, .animations = {"Lipsing_Lisa", "Lipsing_Lisa"}, .reactionsExclude = LisaSide,
     .reactionsFirst = true, .voice = "Our college is amazing.mp3", .wait = 4.0f},
    {.speaker = Robin, .animations = {"Yeah_it_is_highly_esteemed_college", "Robin_Lipsing"},
     .reactionsExclude = Robin, .lead = 0.3f, .voice = "Yeah it is highly esteemed.mp3", .wait = 4.0f},
    {.speaker = John, .animations = {"John_Lipsing_2", "John_Lipsing_Step_2", "John_Lipsing_Step_3"},
     .reactionsExclude = John, .voice = "I am sure just like this first day.mp3", .wait = 5.0f},
    {.speaker = LisaSide, .animations = {"Lipsing_Lisa"}, .reactionsExclude = LisaSide,
     .voice = "It would be an adventures.mp3", .wait = 3.0f},
    // The skeletons have no thinking animation for John: his name is kept as the dialogue spells it.
    {.kind = StepKind::Thought, .speaker = John, .animations = {"Jhon_Thinking"}, .reactionsExclude = John,
     .voice = "Lisa is so pretty I wanna be.mp3", .wait = 4.0f, .thought = 0},
    {.kind = StepKind::Thought, .speaker = LisaSide, .animations = {"Lisa_Thinking"},
     .voice = "Wow Johns outfit is awesome.mp3", .wait = 4.0f, .thought = 1},
    {.speaker = Ellena, .animations = {"Lipsing"}, .voice = "I hope faculties are not.mp3", .wait = 4.0f},
    {.speaker = Robin, .animations = {"Robin_Lipsing"}, .reactionsExclude = Robin, .voice = "Hey when is the.mp3",
     .wait = 4.0f},
    {.speaker = Ellena, .animations = kEllenaLooksLeft, .secondOnZeroBit = "Lipsing_Step_2_2",
     .reactionsExclude = Ellena, .lead = 0.5f, .voice = "No clue May be in the.mp3", .wait = 4.0f},
    {.speaker = Jack, .animations = {"Lipsing_3"}, .reactionsExclude = Jack,
     .voice = "I think its time for our class.mp3", .wait = 3.0f},
    {.speaker = John, .animations = {"John_Lipsing_2", "John_Lipsing_Step_3"}, .reactionsExclude = John,
     .voice = "It was amazing meeting.mp3", .wait = 4.0f},
    {.speaker = LisaSide, .animations = {"Lipsing_Lisa"}, .reactionsExclude = LisaSide,
     .voice = "Yeah I dont want to be late.mp3", .wait = 3.0f},
    {.speaker = Robin, .animations = {"Robin_Lipsing"}, .reactionsExclude = Robin, .voice = "catch you guys soon.mp3",
     .wait = 2.0f},
    {.kind = StepKind::Farewell, .speaker = Ellena, .animations = kEllenaLooksLeft,
     .secondOnZeroBit = "Lipsing_Step_2_2", .reactionsExclude = Ellena, .lead = 0.8f, .voice = "Bye Guys.mp3",
     .wait = 3.0f, .burstToEnd = 3.0f},
}};

// A listener's reaction: one animation set, one queued behind it (nullptr: none). Drawn by a random
// number modulo the count.
struct IntroReaction {
    const char* set = "";
    const char* then = nullptr;
};

inline constexpr IntroReaction kReactions[] = {
    {"Happy_2", "Happy_2"}, {"Left", "Happy_2"},  {"Happy2_EB", "Happy_2"}, {"Happy", "Happy"},
    {"Happy_EB", "Happy"},  {"Right", "Happy"},   {"Smile", nullptr},
};

inline constexpr int kStepCount = static_cast<int>(kIntroSteps.size());

// The row of step 1..21.
constexpr const IntroStep& introStep(int number) { return kIntroSteps[static_cast<std::size_t>(number - 1)]; }

}  // namespace game::intro
