// Where the classroom's students and table props stand, in the design frame.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace game::classroom {

// The four students in creation order.
enum Student : int { Boy1 = 0, Girl2 = 1, Boy2 = 2, Girl1 = 3 };
inline constexpr int kStudentCount = 4;

struct StudentSetup {
    const char* json = "";
    const char* atlas = "";
    stage::Vec2 place;
    int z = 0;
};

inline constexpr std::array<StudentSetup, kStudentCount> kStudents = {{
    // the writer, front left
    {"Boy_1.json", "Boy_1.atlas", {93, -63}, 10},
    // the two at the back
    {"Girl_2.json", "Girl_2.atlas", {133, -49}, 5},
    {"Boy_2.json", "Boy_2.atlas", {602, -4}, 5},
    // the girl the messages are for, front right
    {"Girl_1.json", "Girl_1.atlas", {654, -71}, 10},
}};

// The writer's slots that hold the three written notes, hidden until he shows one.
inline constexpr std::array<const char*, 3> kNoteSlots = {"I_M_U", "I_K_U", "I_L_U"};

struct PropPlace {
    stage::Vec2 place;
    int z = 0;
};

// One kind of prop, four of them: the picture format takes n = 1 to 4. Pens 1 and 4 stand far
// outside the window.
struct PropKind {
    const char* format = "";
    std::array<PropPlace, 4> props{};
};

inline constexpr std::array<PropKind, 4> kTableProps = {{
    {"class_bag_%d.png", {{{{260, 86}, 11}, {{323, 341}, 6}, {{443, 344}, 6}, {{514, 85}, 11}}}},
    {"class_book_%d_1.png", {{{{5, 267}, 11}, {{191, 465}, 6}, {{551, 464}, 6}, {{701, 265}, 11}}}},
    {"class_book_%d_2.png", {{{{15, 278}, 11}, {{286, 463}, 6}, {{610, 461}, 6}, {{693, 271}, 11}}}},
    {"class_pen_%d.png", {{{{191000, 280}, 12}, {{128, 473}, 6}, {{615, 470}, 6}, {{610000, 281}, 11}}}},
}};

// The paper on the table: the hint hand points at this corner and a tap near the square counts.
inline constexpr stage::Vec2 kPaperCorner{141, 263};
inline constexpr float kPaperSide = 50.0f;
inline constexpr float kPaperTapRadius = 5.0f;

}  // namespace game::classroom
