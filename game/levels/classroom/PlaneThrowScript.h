// What the paper-plane game says and when: the story card, the opening, the teacher's turns, the
// target arrow, the clock, the flight of a throw and the lines of its judgement. Seconds.
#pragma once

#include <array>

namespace game::plane {

inline constexpr const char* kMusic = "making plane music.mp3";

// Story card: the text at once, the line after 1 s, the card gone 6 s after the line's 5.6 s.
inline constexpr float kCardVoiceDelay = 1.0f;
inline constexpr float kCardDuration = 5.6f;
inline constexpr float kCardLinger = 6.0f;
inline constexpr const char* kCardText =
    "Don't you think everybody in the classroom is too serious, Let's do some naughty fun.";
inline constexpr const char* kCardVoice = "Dont you think everybody in the classroom is too.mp3";
inline constexpr int kCardZ = 10000;
inline constexpr int kCardTag = 1010;

// The opening, on the layer: the teacher turns to the board, and later the arrow starts.
inline constexpr float kOpeningToBoard = 5.0f;
inline constexpr float kBoardToArrow = 10.0f;

// The teacher writes 1 to 14 whole seconds, then faces the class for 2 s.
inline constexpr int kLongestWait = 14;
inline constexpr float kFacingTime = 2.0f;
// After a hit on her she faces the class this long.
inline constexpr float kHitTeacherFacing = 5.0f;

// The arrow marks one of the students 0 to 6 and jumps over them for 5 s before the next is drawn.
inline constexpr int kMarkableStudents = 7;
inline constexpr float kArrowJumpTime = 5.0f;
inline constexpr float kArrowJumpHeight = 20.0f;
inline constexpr int kArrowJumps = 5;
// After a landing on a student the arrow is out of sight for this long.
inline constexpr float kArrowHiddenAfterLanding = 3.0f;

// The clock: 120 s a level, ticking once a second from the first game touch.
inline constexpr int kClockStart = 120;
inline constexpr float kClockTick = 1.0f;
inline constexpr int kFreshLives = 5;
inline constexpr int kLevelUpScore = 10;

// A throw: touches off for 1.5 s; the plane flies 0.5 s to just below the target, then falls
// 0.5 s, shrinking, fading and turning, and is judged where it lands.
inline constexpr float kThrowTouchPause = 1.5f;
inline constexpr float kFlightHalf = 0.5f;
inline constexpr float kFlightScale = 0.5f;
inline constexpr float kFlightDrop = 40.0f;
inline constexpr float kFallScale = 0.1f;
inline constexpr float kFallTurn = 720.0f;
inline constexpr float kFallDrop = 300.0f;
// Plane and hand tilt towards the half of the window the touch is in.
inline constexpr float kTilt = 15.0f;
inline constexpr float kWindowMiddle = 384.0f;
inline constexpr const char* kHandIdle = "CT_hand_1.png";
inline constexpr const char* kHandThrowing = "CT_hand_2.png";
inline constexpr int kHandIdleTag = 1;
inline constexpr int kHandAimingTag = 10;

// Sounds of a throw and its judgement.
inline constexpr const char* kThrowSound = "plane throw.mp3";
inline constexpr const char* kGirlHitSound = "girl hit.mp3";
inline constexpr const char* kBoyHitSound = "boy hit.mp3";
inline constexpr const char* kCaughtVoice = "Oh no! You caught by the teacher. try again.mp3";
inline constexpr const char* kWrongHitVoice = "Oops! It hit the wrong guy.mp3";
// Drawn by a random number modulo 8 at a level up; the empty ones say nothing.
inline constexpr std::array<const char*, 8> kLevelUpVoices = {
    "",
    "Yeahhh! Totally enjoying it.mp3",
    "Lets do it one more time.mp3",
    "Lets double the fun by doing it again.mp3",
    "Woohoo Is so much fun.mp3",
    "",
    "",
    "",
};

// Animations.
inline constexpr int kTrack = 1;
inline constexpr const char* kStudentIdle = "Back_Idle";
inline constexpr const char* kStudentTurns = "Front_Idle";
inline constexpr const char* kStudentTurnsBack = "Front_Idle_EB";
inline constexpr const char* kTeacherTalks = "Lipsing";
inline constexpr const char* kTeacherAngry = "Angry";
inline constexpr const char* kTeacherWrites = "Writing";
inline constexpr const char* kQuestionAnimation = "animation";
inline constexpr const char* kQuestionJson = "Question_skeleton.json";
inline constexpr const char* kQuestionAtlas = "Question_skeleton.atlas";

// Each student's idle list: runs of "Back_Idle" between the bored looks. A run holds 3 to 6 entries.
inline constexpr std::array<const char*, 3> kBoredLooks = {"Back_Bored", "Back_Bored2", "Back_Bored3"};
inline constexpr int kShortestRun = 3;
inline constexpr int kRunSpread = 4;

// Reminders, of the classroom and of the folding desk alike.
inline constexpr std::array<const char*, 3> kReminderVoices = {
    "Lets have some more fun, please come back.mp3",
    "We are not yet done making an air plane, where are you_.mp3",
    "Making an air plane is a fun activity, where are you_.mp3",
};

// The rules button's press.
inline constexpr float kRulesPressTime = 0.3f;
inline constexpr float kRulesPressScale = 1.1f;

// Popups of the game stand here over the classroom, without a tag; the folding layer above all.
inline constexpr int kPopupZ = 10000;
inline constexpr int kFoldingZ = 100000;

}  // namespace game::plane
