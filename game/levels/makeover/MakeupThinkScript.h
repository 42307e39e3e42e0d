// What the thinking overlay shows and says: where its nodes stand and the two monologues, the
// make-up scene's and the spa's, as timed rows. Times are seconds after the overlay was built.
#pragma once

#include <cstdint>
#include <span>

namespace game::makeover {

// One beat of a monologue, run by the thought bubble. Thinking in and out turn the girl towards her
// thought and back and show or hide the bubble; a line plays its voice without stopping the one
// before and puts its text into the bubble.
enum class ThinkBeat : uint8_t { ThinkIn, Line, ThinkOut };

struct ThinkRow {
    float time = 0.0f;
    ThinkBeat beat = ThinkBeat::Line;
    const char* voice = "";
    const char* text = "";
};

struct ThinkScript {
    std::span<const ThinkRow> rows;
    float removeAt = 0.0f;  // the overlay takes itself away
};

inline constexpr ThinkRow kMakeupThoughts[] = {
    {2.0f, ThinkBeat::ThinkIn},
    {2.0f, ThinkBeat::Line, "Its necessary for me to look beautiful.mp3",
     "It's necessary for me to look beautiful on the date."},
    {9.5f, ThinkBeat::Line, "After all first impression is the last impression.mp3",
     "After all first impression is the last impression."},
    {13.5f, ThinkBeat::Line, "I think make up is.mp3", "I think make up is the perfect solution for that."},
    {17.2f, ThinkBeat::ThinkOut},
};

inline constexpr ThinkRow kSpaThoughts[] = {
    {2.0f, ThinkBeat::ThinkIn},
    {2.0f, ThinkBeat::Line, "Today is a special day .I want to look perfect for this day.mp3",
     "Today is a special day .I want to look perfect for this day."},
    {6.6f, ThinkBeat::Line, "I should take a spa treatment.mp3", "I should take a spa treatment."},
    {9.4f, ThinkBeat::ThinkOut},
};

inline constexpr ThinkScript kMakeupScript{kMakeupThoughts, 21.0f};
inline constexpr ThinkScript kSpaScript{kSpaThoughts, 11.0f};

// Nodes. Design places are fitted to the window; the skip button's y takes I5_Width after fitting.
inline constexpr const char* kThinkBackdrop = "EP_Transparent_Bg.png";
inline constexpr const char* kThinkGirlJson = "Stand_Bath_View.json";
inline constexpr const char* kThinkGirlAtlas = "Stand_Bath_View.atlas";
inline constexpr float kThinkGirlX = 252.22f;
inline constexpr float kThinkGirlY = 141.61f;
inline constexpr int kThinkTrack = 1;
inline constexpr const char* kIdleAnimation = "Idle";
inline constexpr const char* kIdleToThinkAnimation = "Idle_To_Think";
inline constexpr const char* kThinkAnimation = "Think";
inline constexpr const char* kThinkToIdleAnimation = "Think_To_Idle";
// Of her outfit slots only "27" shows.
inline constexpr const char* kShownSlot = "27";
inline constexpr const char* kHiddenSlots[] = {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"};

inline constexpr const char* kThinkBubble = "First_Thinking_popup 1.png";
inline constexpr float kBubbleX = 193.44f;
inline constexpr float kBubbleY = 674.37f;
inline constexpr float kBubbleScale = 1.1f;
inline constexpr float kTallBubbleScale = 1.35f;

// The thought, centred in a box inside the bubble; its place is fitted axis by axis.
inline constexpr const char* kThinkFont = "Arial Rounded MT Bold";
inline constexpr float kThinkTextSize = 25.0f;
inline constexpr float kThinkTextWidth = 190.0f;
inline constexpr float kThinkTextHeight = 400.0f;
inline constexpr float kThinkTextX = 160.37f;
inline constexpr float kThinkTextY = 196.52f;

inline constexpr const char* kSkipButton = "Setting_Skip.png";
inline constexpr float kSkipX = 690.5f;
inline constexpr float kSkipY = 960.25f;
inline constexpr int kSkipZ = 100;
// The Skip press: down and back up, then the overlay goes.
inline constexpr float kSkipPressTime = 0.2f;
inline constexpr float kSkipPressScale = 0.9f;

inline constexpr float kKeyBackDelay = 1.0f;
inline constexpr float kStartVocalDelay = 1.0f;

}  // namespace game::makeover
