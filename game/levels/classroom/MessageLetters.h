// The three messages the player writes in the classroom, letter by letter: where each letter's
// checkpoints lie, where its guide picture stands and inside which bounds the finger draws ink.
// Design-frame points; the popup fits them to the window.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace game::classroom {

inline constexpr int kMessageCount = 3;
inline constexpr int kLettersPerMessage = 8;

// The list a letter's checkpoints come from: the I that starts every message, the middle word, or
// the closing "you".
enum class CheckpointRun : uint8_t { FirstLetter, Word, You };

// Ink shows only while the test point lies strictly inside these bounds; the I bounds only y.
struct InkZone {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool anyX = false;

    constexpr bool contains(const stage::Vec2& point) const {
        bool insideX = anyX || (point.x > left && point.x < right);
        return insideX && point.y > bottom && point.y < top;
    }
};

struct TracedLetter {
    CheckpointRun run = CheckpointRun::FirstLetter;
    int first = 0;  // index of its first checkpoint in its run
    int count = 0;
    stage::Vec2 guide;
    InkZone zone;
};

// Checkpoints lie 10 to 25 apart along a letter's lines, with a jump where the pen starts a new line;
// the order within a letter does not matter to the tracing.
inline constexpr std::array<stage::Vec2, 11> kFirstLetterCheckpoints = {{
    // I, straight down
    {378, 920}, {377, 900}, {377, 879}, {378, 859}, {378, 836}, {378, 816}, {379, 795}, {379, 773}, {378, 754},
    {379, 739}, {379, 725}
}};

inline constexpr std::array<stage::Vec2, 60> kMissCheckpoints = {{
    // m: the left stem, then the two arches
    {156, 564}, {156, 545}, {157, 527}, {157, 509}, {157, 491}, {158, 472}, {158, 454}, {177, 552}, {197, 561},
    {217, 561}, {233, 545}, {239, 522}, {240, 498}, {240, 476}, {240, 456}, {253, 549}, {271, 561}, {287, 562},
    {304, 549}, {313, 527}, {317, 502}, {316, 477}, {315, 453},
    // i: down the stem, then the dot
    {388, 563}, {388, 546}, {388, 529}, {389, 512}, {388, 494}, {386, 477}, {388, 460}, {387, 617},
    // s
    {506, 545}, {494, 559}, {476, 566}, {457, 562}, {443, 549}, {443, 532}, {455, 518}, {473, 512}, {492, 505},
    {504, 491}, {504, 474}, {490, 461}, {471, 457}, {453, 464}, {441, 478},
    // s
    {613, 544}, {600, 559}, {580, 564}, {560, 558}, {547, 543}, {553, 526}, {570, 515}, {590, 509}, {607, 498},
    {613, 481}, {600, 466}, {580, 460}, {560, 465}, {547, 480}
}};

inline constexpr std::array<stage::Vec2, 67> kKissCheckpoints = {{
    // k: the stem, the upper arm, the leg
    {192, 630}, {192, 612}, {192, 593}, {192, 575}, {192, 556}, {192, 538}, {192, 519}, {192, 501}, {192, 482},
    {192, 464}, {267, 567}, {254, 555}, {240, 544}, {226, 533}, {211, 523}, {196, 514}, {216, 527}, {230, 512},
    {244, 496}, {258, 480}, {271, 464},
    // i: down the stem, then the dot
    {342, 562}, {340, 545}, {338, 528}, {335, 510}, {332, 493}, {329, 476}, {326, 459}, {336, 611},
    // s
    {447, 549}, {438, 561}, {424, 569}, {408, 569}, {394, 560}, {387, 547}, {391, 533}, {401, 522}, {417, 517},
    {433, 512}, {443, 501}, {447, 487}, {440, 474}, {426, 465}, {410, 465}, {396, 473}, {387, 485},
    // s
    {552, 548}, {544, 558}, {533, 566}, {519, 568}, {505, 566}, {493, 559}, {485, 549}, {486, 537}, {493, 526},
    {504, 519}, {518, 516}, {532, 512}, {543, 505}, {550, 494}, {551, 482}, {543, 472}, {531, 465}, {517, 463},
    {503, 465}, {492, 473}, {484, 483}
}};

inline constexpr std::array<stage::Vec2, 76> kLoveCheckpoints = {{
    // l: down the stem into its tail
    {143, 632}, {143, 617}, {144, 603}, {144, 588}, {145, 573}, {145, 559}, {146, 544}, {147, 529}, {148, 515},
    {149, 500}, {151, 486}, {156, 472}, {168, 465}, {183, 466}, {197, 470}, {211, 475},
    // o: from the top, anticlockwise
    {310, 562}, {295, 561}, {280, 554}, {269, 544}, {261, 529}, {258, 513}, {260, 497}, {267, 482}, {278, 471},
    {292, 464}, {308, 462}, {323, 466}, {336, 475}, {346, 487}, {351, 503}, {352, 519}, {347, 535}, {338, 548},
    {325, 558},
    // v
    {401, 563}, {405, 550}, {410, 537}, {414, 524}, {418, 511}, {422, 499}, {427, 486}, {432, 473}, {440, 462},
    {450, 462}, {458, 473}, {463, 486}, {468, 499}, {472, 511}, {476, 524}, {480, 537}, {485, 550}, {489, 563},
    // e: the bar, then round
    {540, 513}, {557, 514}, {574, 514}, {591, 515}, {608, 517}, {624, 519}, {633, 531}, {626, 546}, {615, 558},
    {599, 564}, {582, 564}, {566, 559}, {552, 550}, {542, 537}, {537, 521}, {536, 504}, {540, 488}, {549, 473},
    {563, 465}, {580, 462}, {596, 465}, {612, 471}, {627, 477}
}};

inline constexpr std::array<stage::Vec2, 48> kYouCheckpoints = {{
    // y: the short stroke, then the long one
    {213, 276}, {221, 254}, {229, 232}, {237, 210}, {246, 188}, {256, 167}, {299, 276}, {292, 256}, {285, 235},
    {279, 215}, {272, 195}, {265, 175}, {258, 154}, {252, 134}, {244, 114}, {226, 105},
    // o
    {397, 276}, {376, 271}, {358, 258}, {348, 238}, {347, 216}, {355, 196}, {371, 181}, {392, 174}, {414, 177},
    {433, 189}, {445, 207}, {448, 229}, {442, 250}, {427, 266}, {407, 275},
    // u: down, round and up, then the stem
    {509, 277}, {509, 256}, {509, 235}, {511, 214}, {516, 194}, {529, 179}, {550, 176}, {570, 183}, {581, 200},
    {586, 220}, {588, 241}, {589, 262}, {595, 277}, {595, 252}, {595, 226}, {595, 201}, {595, 176}
}};

inline constexpr std::array<stage::Vec2, 60> kLargeYouCheckpoints = {{
    // y: the short stroke, then the long one
    {192, 293}, {198, 277}, {203, 261}, {209, 245}, {215, 229}, {222, 213}, {229, 198}, {236, 182}, {280, 293},
    {274, 276}, {269, 259}, {263, 243}, {257, 226}, {252, 209}, {246, 192}, {240, 175}, {235, 159}, {229, 142},
    {221, 126}, {205, 120},
    // o
    {379, 294}, {364, 291}, {350, 284}, {340, 273}, {333, 259}, {330, 244}, {332, 229}, {337, 215}, {347, 203},
    {359, 194}, {374, 190}, {389, 191}, {403, 197}, {415, 207}, {423, 220}, {427, 235}, {427, 250}, {422, 265},
    {414, 278}, {402, 287}, {388, 293},
    // u: down, round and up, then the stem
    {488, 295}, {488, 275}, {488, 255}, {489, 235}, {492, 215}, {500, 197}, {517, 187}, {537, 189}, {553, 200},
    {560, 219}, {564, 239}, {566, 259}, {566, 279}, {572, 295}, {572, 273}, {572, 252}, {572, 230}, {572, 209},
    {572, 187}
}};

struct MessageLetters {
    const char* picture = "";
    std::span<const stage::Vec2> word{};
    std::span<const stage::Vec2> you{};
    // The first message tests the ink zone at the previous point of a move, the others at the
    // current point.
    bool inkAtPreviousPoint = false;
    std::array<TracedLetter, kLettersPerMessage> letters{};
};

namespace letters {

using enum CheckpointRun;

constexpr InkZone firstLetterZone{.bottom = 700, .top = 952, .anyX = true};
constexpr InkZone zone(float left, float right, float bottom, float top) { return {left, right, bottom, top, false}; }

}  // namespace letters

inline constexpr std::array<MessageLetters, kMessageCount> kMessages = {{
    {.picture = "class_imissyouText.png",
     .word = kMissCheckpoints,
     .you = kYouCheckpoints,
     .inkAtPreviousPoint = true,
     .letters = {{
         {letters::FirstLetter, 0, 11, {378, 834}, letters::firstLetterZone},
         {letters::Word, 0, 23, {235, 513}, letters::zone(119, 348, 393, 650)},
         {letters::Word, 23, 8, {388, 535}, letters::zone(348, 416, 393, 650)},
         {letters::Word, 31, 15, {477, 509}, letters::zone(420, 530, 393, 650)},
         {letters::Word, 46, 14, {582, 511}, letters::zone(532, 647, 393, 650)},
         {letters::You, 0, 16, {255, 187}, letters::zone(165, 323, 80, 321)},
         {letters::You, 16, 15, {397, 225}, letters::zone(325, 476, 80, 321)},
         {letters::You, 31, 17, {552, 225}, letters::zone(479, 638, 80, 321)},
     }}},
    {.picture = "class_ikissyouText.png",
     .word = kKissCheckpoints,
     .you = kYouCheckpoints,
     .letters = {{
         {letters::FirstLetter, 0, 11, {378, 834}, letters::firstLetterZone},
         {letters::Word, 0, 21, {229, 552}, letters::zone(160, 302, 360, 657)},
         {letters::Word, 21, 8, {332, 536}, letters::zone(304, 363, 360, 657)},
         {letters::Word, 29, 17, {417, 513}, letters::zone(365, 470, 360, 657)},
         {letters::Word, 46, 21, {521, 514}, letters::zone(473, 580, 360, 657)},
         {letters::You, 0, 16, {255, 187}, letters::zone(165, 323, 80, 321)},
         {letters::You, 16, 15, {397, 225}, letters::zone(325, 476, 80, 321)},
         {letters::You, 31, 17, {552, 225}, letters::zone(479, 638, 80, 321)},
     }}},
    {.picture = "class_iloveyouText.png",
     .word = kLoveCheckpoints,
     .you = kLargeYouCheckpoints,
     .letters = {{
         {letters::FirstLetter, 0, 11, {378, 826}, letters::firstLetterZone},
         {letters::Word, 0, 16, {176, 546}, letters::zone(110, 233, 406, 657)},
         {letters::Word, 16, 19, {306, 510}, letters::zone(232, 377, 406, 657)},
         {letters::Word, 35, 18, {447, 515}, letters::zone(378, 515, 406, 657)},
         {letters::Word, 53, 23, {581, 510}, letters::zone(515, 649, 406, 657)},
         {letters::You, 0, 20, {236, 203}, letters::zone(148, 306, 95, 338)},
         {letters::You, 20, 21, {377, 239}, letters::zone(304, 458, 95, 338)},
         {letters::You, 41, 19, {532, 240}, letters::zone(462, 611, 95, 338)},
     }}},
}};

// Message 1, 2 or 3.
constexpr const MessageLetters& messageLetters(int message) { return kMessages[static_cast<std::size_t>(message - 1)]; }

// Whether a move from `previous` to `current` (design points) draws ink for the letter: the test
// point lies strictly inside the letter's zone.
constexpr bool drawsInk(const MessageLetters& message, const TracedLetter& letter, const stage::Vec2& previous,
                        const stage::Vec2& current) {
    return letter.zone.contains(message.inkAtPreviousPoint ? previous : current);
}

// The checkpoints of letter 1..8 of a message.
constexpr std::span<const stage::Vec2> letterCheckpoints(const MessageLetters& message, const TracedLetter& letter) {
    std::span<const stage::Vec2> run = kFirstLetterCheckpoints;
    if (letter.run == CheckpointRun::Word) run = message.word;
    if (letter.run == CheckpointRun::You) run = message.you;
    return run.subspan(static_cast<std::size_t>(letter.first), static_cast<std::size_t>(letter.count));
}

}  // namespace game::classroom
