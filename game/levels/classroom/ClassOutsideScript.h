// The talk outside the class as data: 26 lines, each with its speaker, the text the bubble types,
// the voice, and what the characters play. Lines 1 to 4 move the girl and the boy skeletons; from
// line 5 on one skeleton holds both and each line moves its lips.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game::outside {

// The speaker's bubble and text: 1 the girl, 2 the boy.
enum Speaker : int { Girl = 1, Boy = 2 };

// Which skeleton a move is for, and how: set on track 1 (replacing what it holds), queued behind
// it, or queued looping.
enum class Mover : uint8_t { GirlSkeleton, BoySkeleton };
enum class Move : uint8_t { Set, Queue, QueueLooping };

struct LineMove {
    Mover who = Mover::GirlSkeleton;
    Move how = Move::Set;
    const char* animation = "";
};

struct DialogueLine {
    Speaker speaker = Girl;
    const char* text = "";
    const char* voice = "";
    // Lines 1 to 4: the separate characters' moves, in order.
    std::span<const LineMove> moves{};
    // From line 5: the couple's mouth, for this many seconds.
    const char* lipSync = nullptr;
    float lipSyncSeconds = 0.0f;
    // Line 5: the couple shows and the two separate characters hide before the bubbles change.
    bool coupleTakesOver = false;
    // Line 8: touches are off for a while and the two shake hands after the lip movement starts.
    bool handshake = false;
};

inline constexpr std::array<LineMove, 7> kLine1Moves = {{
    {Mover::GirlSkeleton, Move::Set, "John what was that"},
    {Mover::BoySkeleton, Move::Set, "Think"},
    {Mover::BoySkeleton, Move::Queue, "Think"},
    {Mover::BoySkeleton, Move::Queue, "Think"},
    {Mover::BoySkeleton, Move::Queue, "Think"},
    {Mover::GirlSkeleton, Move::Queue, "Angry"},
    {Mover::GirlSkeleton, Move::QueueLooping, "Angry_EB"},
}};
inline constexpr std::array<LineMove, 3> kLine2Moves = {{
    {Mover::BoySkeleton, Move::Set, "I am sorry Lisa"},
    {Mover::GirlSkeleton, Move::Set, "Angry"},
    {Mover::GirlSkeleton, Move::QueueLooping, "Angry"},
}};
inline constexpr std::array<LineMove, 3> kLine3Moves = {{
    {Mover::BoySkeleton, Move::Set, "Will never do it again"},
    {Mover::GirlSkeleton, Move::Set, "Rendom"},
    {Mover::BoySkeleton, Move::Queue, "Think2"},
}};
// The separate characters' idle loop ends with this line.
inline constexpr std::array<LineMove, 4> kLine4Moves = {{
    {Mover::GirlSkeleton, Move::Set, "That's_Okay"},
    {Mover::BoySkeleton, Move::Set, "Smile"},
    {Mover::BoySkeleton, Move::Queue, "Smile_EB"},
    {Mover::BoySkeleton, Move::QueueLooping, "Happy"},
}};
inline constexpr int kLastSeparateLine = 4;

inline constexpr std::array<DialogueLine, 26> kDialogue = {{
    {.speaker = Girl, .text = "John what was that?", .voice = "John what was that_.mp3", .moves = kLine1Moves},
    {.speaker = Boy, .text = "I am sorry Lisa, if you felt bad.", .voice = "I am sorry Lisa, if you felt bad.mp3",
     .moves = kLine2Moves},
    {.speaker = Boy, .text = "Will never do it again.", .voice = "Will never do it again.mp3", .moves = kLine3Moves},
    {.speaker = Girl, .text = "That's okay", .voice = "That's okay.mp3", .moves = kLine4Moves},
    {.speaker = Boy, .text = "Can we become friends?", .voice = "Can we become friends_.mp3",
     .lipSync = "Lipsing_Boy", .lipSyncSeconds = 1.98f, .coupleTakesOver = true},
    {.speaker = Girl, .text = "It's too early.", .voice = "Its too early.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 1.62f},
    {.speaker = Boy, .text = "Hey, don't do this to me, I said sorry.",
     .voice = "Hey, dont do this to me, I said sorry.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 3.78f},
    {.speaker = Girl, .text = "Fine, but don't repeat this again.", .voice = "Finebut dont repeat this again.mp3",
     .lipSync = "Lipsing_girl", .lipSyncSeconds = 2.72f, .handshake = true},
    {.speaker = Boy, .text = "I won't.", .voice = "I wont.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 1.15f},
    {.speaker = Boy, .text = "By the way, what's your favourite hobby?",
     .voice = "By the way, what's your favourite hobby_.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 2.52f},
    {.speaker = Girl, .text = "Hmm... I like dancing and I am also interested in sports.",
     .voice = "Hmm... I like dancing and I am also interested in sports.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 4.61f},
    {.speaker = Boy, .text = "I am sports lover too. Which games do you play?",
     .voice = "I am sports lover too. Which games do you play_.mp3", .lipSync = "Lipsing_Boy",
     .lipSyncSeconds = 3.38f},
    {.speaker = Girl, .text = "I like playing Volleyball, but sometimes I also play Basketball.",
     .voice = "I like playing Volleyball, but sometimes I also play Basketball.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 4.57f},
    {.speaker = Boy, .text = "I was state champion in Volleyball.", .voice = "I was state champion in Volleyball.mp3",
     .lipSync = "Lipsing_Boy", .lipSyncSeconds = 2.59f},
    {.speaker = Girl, .text = "Really? That sounds interesting.", .voice = "Really_ That sounds interesting.mp3",
     .lipSync = "Lipsing_girl", .lipSyncSeconds = 2.63f},
    {.speaker = Boy, .text = "Would you like to join today's session?", .voice = "Would you like to join.mp3",
     .lipSync = "Lipsing_Boy", .lipSyncSeconds = 2.02f},
    {.speaker = Girl, .text = "Of Volleyball?", .voice = "Of Volleyball_.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 1.33f},
    {.speaker = Boy, .text = "Yeah.", .voice = "Yeah.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 0.99f},
    {.speaker = Girl, .text = "Yeah sure why not.", .voice = "Yeah sure why not.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 2.05f},
    {.speaker = Boy, .text = "Lisa...", .voice = "Lisa.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 0.94f},
    {.speaker = Girl, .text = "Yeah say", .voice = "Yeah say.mp3", .lipSync = "Lipsing_girl",
     .lipSyncSeconds = 1.55f},
    {.speaker = Boy, .text = "Can I have your number please?", .voice = "Can I have your number please_.mp3",
     .lipSync = "Lipsing_Boy", .lipSyncSeconds = 1.87f},
    {.speaker = Girl, .text = "Sure", .voice = "Sure.mp3", .lipSync = "Lipsing_girl", .lipSyncSeconds = 1.08f},
    {.speaker = Girl, .text = "Okay,I will catch you.", .voice = "Okay,I will catch you.mp3",
     .lipSync = "Lipsing_girl", .lipSyncSeconds = 1.87f},
    {.speaker = Boy, .text = "Bye Lisa, I'll wait for you in evening session.",
     .voice = "Bye Lisa, Ill wait for you in evening session.mp3", .lipSync = "Lipsing_Boy", .lipSyncSeconds = 3.46f},
    {.speaker = Girl, .text = "Yeah I'll be there, see you.", .voice = "Yeah Ill be there, see you.mp3",
     .lipSync = "Lipsing_girl", .lipSyncSeconds = 2.38f},
}};

inline constexpr int kLineCount = static_cast<int>(kDialogue.size());

// The handshake of line 8, set right after the lip movement.
inline constexpr std::array<const char*, 4> kHandshake = {"Idle_To_Handshek", "Handshake", "Handshake_EB",
                                                          "Handshek_To_Idle"};
inline constexpr float kHandshakeTouchLock = 5.0f;

// Line 1..26.
constexpr const DialogueLine& dialogueLine(int number) { return kDialogue[static_cast<std::size_t>(number - 1)]; }

}  // namespace game::outside
