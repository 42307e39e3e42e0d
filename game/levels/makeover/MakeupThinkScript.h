// What the thinking overlay shows and says: where its nodes stand and the two monologues, the
// make-up scene's and the spa's, as timelines. Times are seconds after the overlay was built.
#pragma once

#include <span>

#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"

namespace game::makeover {

// The nodes a monologue's beats name.
enum ThinkCast : int { kThinkingGirl, kThoughtBubble };

// A thought said aloud: its voice starts without stopping the one before, and its text fills the
// bubble. A monologue's call number n says its line n.
struct ThinkLine {
    const char* voice = "";
    const char* text = "";
};

struct ThinkScript {
    std::span<const Beat> beats;  // run by the bubble
    std::span<const ThinkLine> lines;
    float removeAt = 0.0f;  // the overlay takes itself away
};

inline constexpr int kThinkTrack = 1;
inline constexpr const char* kIdleAnimation = "Idle";
inline constexpr const char* kIdleToThinkAnimation = "Idle_To_Think";
inline constexpr const char* kThinkAnimation = "Think";
inline constexpr const char* kThinkToIdleAnimation = "Think_To_Idle";

// Thinking in: the girl turns to her thought and the bubble shows. Thinking out: she turns back and
// it hides.
inline constexpr ThinkLine kMakeupLines[] = {
    {"Its necessary for me to look beautiful.mp3", "It's necessary for me to look beautiful on the date."},
    {"After all first impression is the last impression.mp3", "After all first impression is the last impression."},
    {"I think make up is.mp3", "I think make up is the perfect solution for that."},
};
inline constexpr Beat kMakeupBeats[] = {
    Beat::setAnimation(2.0f, kThinkingGirl, kIdleToThinkAnimation, kThinkTrack),
    Beat::queueAnimation(2.0f, kThinkingGirl, kThinkAnimation, kThinkTrack, true),
    Beat::show(2.0f, kThoughtBubble),
    Beat::call(2.0f, 0),
    Beat::call(9.5f, 1),
    Beat::call(13.5f, 2),
    Beat::setAnimation(17.2f, kThinkingGirl, kThinkToIdleAnimation, kThinkTrack),
    Beat::queueAnimation(17.2f, kThinkingGirl, kIdleAnimation, kThinkTrack, true),
    Beat::hide(17.2f, kThoughtBubble),
};

inline constexpr ThinkLine kSpaLines[] = {
    {"Today is a special day .I want to look perfect for this day.mp3",
     "Today is a special day .I want to look perfect for this day."},
    {"I should take a spa treatment.mp3", "I should take a spa treatment."},
};
inline constexpr Beat kSpaBeats[] = {
    Beat::setAnimation(2.0f, kThinkingGirl, kIdleToThinkAnimation, kThinkTrack),
    Beat::queueAnimation(2.0f, kThinkingGirl, kThinkAnimation, kThinkTrack, true),
    Beat::show(2.0f, kThoughtBubble),
    Beat::call(2.0f, 0),
    Beat::call(6.6f, 1),
    Beat::setAnimation(9.4f, kThinkingGirl, kThinkToIdleAnimation, kThinkTrack),
    Beat::queueAnimation(9.4f, kThinkingGirl, kIdleAnimation, kThinkTrack, true),
    Beat::hide(9.4f, kThoughtBubble),
};

inline constexpr ThinkScript kMakeupScript{kMakeupBeats, kMakeupLines, 21.0f};
inline constexpr ThinkScript kSpaScript{kSpaBeats, kSpaLines, 11.0f};

// Nodes. Design places are fitted to the window; the skip button's y takes I5_Width after fitting.
inline constexpr const char* kThinkBackdrop = "EP_Transparent_Bg.png";
inline constexpr const char* kThinkGirlJson = "Stand_Bath_View.json";
inline constexpr const char* kThinkGirlAtlas = "Stand_Bath_View.atlas";
inline constexpr DesignPlace kThinkGirlPlace{252.22f, 141.61f};
// Of her outfit slots only "27" shows.
inline constexpr const char* kShownSlot = "27";
inline constexpr const char* kHiddenSlots[] = {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"};

inline constexpr const char* kThinkBubble = "First_Thinking_popup 1.png";
inline constexpr DesignPlace kBubblePlace{193.44f, 674.37f};
inline constexpr float kBubbleScale = 1.1f;
inline constexpr float kTallBubbleScale = 1.35f;

// The thought, centred both ways in a box inside the bubble; its place is fitted axis by axis.
inline constexpr const char* kThinkFont = "Arial Rounded MT Bold";
inline constexpr float kThinkTextSize = 25.0f;
inline constexpr float kThinkTextWidth = 190.0f;
inline constexpr float kThinkTextHeight = 400.0f;
inline constexpr DesignPlace kThinkTextPlace{160.37f, 196.52f};

inline constexpr const char* kSkipButton = "Setting_Skip.png";
inline constexpr DesignPlace kSkipPlace{690.5f, 960.25f, 1.0f};
inline constexpr int kSkipZ = 100;
// The Skip press: down and back up, then the overlay goes.
inline constexpr float kSkipPressTime = 0.2f;
inline constexpr float kSkipPressScale = 0.9f;

}  // namespace game::makeover
