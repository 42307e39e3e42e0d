// The 19 steps of the messenger chat between Lisa and John as data. Each Next tap plays one row: a
// line typed into the chat with its voice and lip movement, or thought bubbles with a touch lock,
// after which the reply comes by itself or the bubble goes. The last row ends the level.
#pragma once

#include <array>
#include <cstdint>

namespace game::chitchat {

// The two people: the index of each one's figure at the phone, of its chat face (after the two
// figures) and of its thought bubble.
enum Person : int { Girl = 0, Boy = 1 };
inline constexpr int kNobody = -1;
inline constexpr int kPeople = 2;

// Animations on track 1: the first set once, the others queued once each; nullptr ends the run.
using AnimationRun = std::array<const char*, 6>;

// Which thought bubbles a beat takes down, one bit per person.
using Bubbles = uint8_t;
inline constexpr Bubbles kNoBubble = 0;
constexpr Bubbles bubbleOf(int person) { return static_cast<Bubbles>(1u << person); }
inline constexpr Bubbles kGirlBubble = bubbleOf(Girl);
inline constexpr Bubbles kBoyBubble = bubbleOf(Boy);

// A line: its voice plays, the speaker's chat face shows (the other one goes) and moves its lips,
// the text is typed, and the speaker at the phone plays `phone`.
struct ChatLine {
    int speaker = kNobody;  // kNobody: no line
    const char* voice = "";
    const char* text = "";
    float lipSeconds = 0.0f;
    AnimationRun phone{};
    Bubbles hides = kNoBubble;
};

// A thought: its voice (if any), the thinker's animations and the bubble with the text. The bubble
// stands `bubbleSeconds` and then goes; the step's reply, if it has one, comes at that moment.
struct ChatThought {
    int thinker = kNobody;  // kNobody: no thought
    const char* voice = nullptr;
    AnimationRun animations{};
    const char* text = "";
    float bubbleSeconds = 0.0f;
};

struct ChatStep {
    // Said as the step starts.
    ChatLine line{};
    // Shown as the step starts; the reply follows the first one's bubble.
    std::array<ChatThought, 2> thoughts{};
    ChatLine reply{};
    // Touches stay off this long from the tap (0: not at all).
    float touchLock = 0.0f;
    // A thought step's own changes to the chat: bubbles taken down, a chat face brought up (the other
    // face stays as it is).
    Bubbles thoughtHides = kNoBubble;
    int showsFace = kNobody;
    // The completion burst and then the level-complete popup.
    bool endsLevel = false;
};

inline constexpr AnimationRun kShortChat = {"Chat1", "Chat2", "Chat3"};
inline constexpr AnimationRun kBlushingChat = {"Chat1", "Chat_Blushing", "Chat3"};

// A few lines carry a typographic apostrophe, "’", three bytes long: the typewriter passes through
// two cuts inside it.
inline constexpr std::array<ChatStep, 19> kChatSteps = {{
    // 1
    {.line = {Boy, "Hey!.mp3", "Hey!", 0.86f, kShortChat}},
    // 2
    {.line = {Girl, "Hello John!.mp3", "Hello John!", 1.37f, kShortChat}},
    // 3
    {.line = {Boy, "I am really thankful for today.mp3", "I am really thankful for today.", 2.02f,
              {"Chat1", "Chat2", "Chat2", "Chat2_EB", "Chat3"}}},
    // 4
    {.line = {Girl, "Aww cmon John you dont need to.mp3", "Aww c'mon John, you don't need to thank me for that.",
              3.96f, {"Chat1", "Chat2", "Chat2_EB", "Chat2", "Chat2_EB", "Chat3"}}},
    // 5
    {.line = {Boy, "You really have a caring nature.mp3", "You really have a caring nature.", 2.2f,
              {"Chat1", "Chat2", "Chat2", "Chat2_EB", "Chat3"}}},
    // 6
    {.line = {Girl, "Thanks dear.mp3", "Thanks dear.", 1.04f, kShortChat}},
    // 7
    {.line = {Boy, "You look cute, when you are angry.mp3", "You look cute, when you are angry.", 2.12f,
              {"Chat1", "Chat2", "Chat2", "Chat2_EB", "Chat3"}}},
    // 8
    {.line = {Girl, "Oh! Really_.mp3", "Oh! Really?", 1.96f, kShortChat}},
    // 9: the boy's face comes up beside hers until his reply
    {.thoughts = {{{Boy, "Shall I ask her out for a date_.mp3", {"Think_blushing", "Think_blushing"},
                    "Shall I ask her out for a date?", 4.0f}}},
     .reply = {Boy, "Whats your plan for.mp3", "What's your plan for tomorrow\u2019s evening?", 2.23f,
               {"Chat1", "Chat2", "Chat2", "Chat3"}},
     .touchLock = 4.0f,
     .thoughtHides = kGirlBubble,
     .showsFace = Boy},
    // 10
    {.thoughts = {{{Girl, "Oh my god, I have butterflies in my stomach.mp3",
                    {"Think_blushing", "Think_blushing", "Think_blushing", "Think_blushing"},
                    "Oh my god, I have butterflies in my stomach.", 5.0f}}},
     .reply = {Girl, "As of now, no plans.mp3", "As of now, no plans.", 2.48f, {"Chat1", "Chat2", "Chat2", "Chat3"}},
     .touchLock = 5.0f},
    // 11
    {.line = {Boy, "Okay, so can we go out for dinner _.mp3", "Okay, so can we go out for dinner ?", 2.45f,
              {"Chat1", "Chat2", "Chat2", "Chat2_EB", "Chat3"}, kGirlBubble}},
    // 12
    {.thoughts = {{{Girl, "Finally He gathered the guts to ask me.mp3", {"Think_blushing", "Think_blushing"},
                    "Finally! He gathered the guts to ask me out for a date.", 5.0f}}},
     .reply = {Girl, "Yeah sure.mp3", "Yeah sure.", 1.55f, kBlushingChat},
     .touchLock = 5.0f},
    // 13
    {.line = {Boy, "By the way your smile is amazing.mp3", "By the way your smile is amazing.", 2.74f,
              {"Chat1", "Chat2", "Chat2", "Chat2", "Chat3"}, kGirlBubble}},
    // 14
    {.line = {Girl, "Thanks John.mp3", "Thanks John.", 1.33f, kBlushingChat}},
    // 15
    {.line = {Girl, "I love your dressing sense.mp3", "I love your dressing sense.", 2.34f,
              {"Chat1", "Chat2", "Chat2", "Chat3"}, kBoyBubble}},
    // 16
    {.thoughts = {{{Boy, "Woohoo! I think she likes me too.mp3", {"Woo_Type", "Think", "Think", "Think", "Think"},
                    "Woohoo! I think she likes me too.", 4.0f}}},
     .reply = {Boy, "I am glad you liked it.mp3", "I am glad you liked it.", 1.69f, kShortChat},
     .touchLock = 4.0f},
    // 17
    {.line = {Boy, "Alright then, see you for tomorrow's dinner.mp3", "Alright then, see you for tomorrow's dinner.",
              2.59f, {"Chat1", "Chat2", "Chat2", "Chat2", "Chat3"}, kBoyBubble}},
    // 18: both think at once, nobody speaks; the line of step 17 stays in the chat
    {.thoughts = {{{Boy, nullptr, {"Think_2", "Think_2", "Think_2_EB", "Think_2", "Think_2", "Think_2"},
                    "I am eagerly waiting for tomorrow.", 5.0f},
                   {Girl, nullptr, {"Think_Sad", "Think_Sad_EB", "Think_Sad", "Think_Sad", "Think_Sad", "Think_Sad"},
                    "I don't feel like saying bye, but have to", 5.0f}}},
     .touchLock = 6.0f},
    // 19
    {.line = {Girl, "See you soon.mp3", "See you soon.", 1.48f, kBlushingChat}, .endsLevel = true},
}};

inline constexpr int kChatStepCount = static_cast<int>(kChatSteps.size());

// From the last tap: the completion burst, and the level-complete popup.
inline constexpr float kBurstDelay = 2.2f;
inline constexpr float kLevelEndDelay = 2.6f;

// The row of step 1..19.
constexpr const ChatStep& chatStep(int number) { return kChatSteps[static_cast<std::size_t>(number - 1)]; }

}  // namespace game::chitchat
