// Where everything of the paper-plane classroom stands: the students and the teacher, the places the
// plane can hit, the bags, the hand, the counters' boards and the buttons. Design-frame points.
#pragma once

#include <array>

#include "game/kit/DesignPlace.h"

namespace game::plane {

// A student at a desk, back to the player. The index is the student's number in every table here;
// the plane hits a girl or a boy, and so sounds.
struct Student {
    const char* json = "";
    const char* atlas = "";
    DesignPlace position;
    const char* voicePrefix = "";
    bool girl = false;
};

inline constexpr int kStudentCount = 8;
inline constexpr std::array<Student, kStudentCount> kStudents = {{
    {"PT_Girl_2.json", "PT_Girl_2.atlas", {119.12f, 237.96f}, "Girl_2_", true},
    {"Plane_Boy_1.json", "Plane_Boy_1.atlas", {-42.3f, 83.93f}, "Boy_1_", false},
    {"Boy_3.json", "Boy_3.atlas", {134.09f, 365.75f}, "Boy_3_", false},
    {"Girl_4.json", "Girl_4.atlas", {119.11f, 550.45f}, "Girl_4_", true},
    {"Boy_5.json", "Boy_5.atlas", {492.51f, 444.61f}, "Boy_5_", false},
    {"Girl_6.json", "Girl_6.atlas", {470.54f, 413.67f}, "Girl_6_", true},
    {"Boy_7.json", "Boy_7.atlas", {589.35f, 191.04f}, "Boy_7_", false},
    {"Girl_8.json", "Girl_8.atlas", {711.15f, 67.24f}, "Girl_8_", true},
}};
// Back to front: the students nearer the board are added first.
inline constexpr std::array<int, kStudentCount> kStudentAddOrder = {3, 2, 0, 1, 4, 5, 6, 7};

// The teacher: two skeletons at one point, facing the class or writing at the board.
inline constexpr DesignPlace kTeacherPlace{241.92f, 577.4f};
inline constexpr const char* kFrontTeacherJson = "Teacher.json";
inline constexpr const char* kFrontTeacherAtlas = "Teacher.atlas";
inline constexpr const char* kBackTeacherJson = "Back_Teacher.json";
inline constexpr const char* kBackTeacherAtlas = "Back_Teacher.atlas";

// Targets 0 to 7 are the students, 8 the teacher; each has an invisible hit box at its hit point.
inline constexpr int kTeacherTarget = 8;
inline constexpr int kTargetCount = 9;
inline constexpr std::array<DesignPlace, kTargetCount> kHitPoints = {{
    {126.42f, 582.74f},
    {60.53f, 449.95f},
    {182.33f, 683.57f},
    {234.25f, 706.53f},
    {553.72f, 727.5f},
    {603.64f, 660.61f},
    {643.57f, 594.72f},
    {709.47f, 421.0f},
    {316.11f, 855.29f},
}};
inline constexpr const char* kHitBoxFile = "Setting_menu.png";
inline constexpr float kHitBoxScale = 0.8f;
// The target arrow jumps this far above a hit point.
inline constexpr float kArrowRise = 90.0f;

// Where the question mark shows over a student hit by mistake; the teacher has none.
inline constexpr std::array<DesignPlace, kStudentCount> kQuestionPoints = {{
    {120.97f, 516.32f},
    {46.09f, 405.5f},
    {172.88f, 641.11f},
    {219.8f, 671.06f},
    {539.28f, 688.03f},
    {582.21f, 628.13f},
    {630.13f, 547.27f},
    {699.02f, 377.54f},
}};

// Bag k+1 ("PT_bag_%d.png") stands at point k; every bag is drawn under and again over the students.
inline constexpr std::array<DesignPlace, kStudentCount> kBagPoints = {{
    {263.0f, 191.0f},
    {282.0f, 378.0f},
    {318.0f, 515.0f},
    {337.0f, 622.0f},
    {426.0f, 620.0f},
    {448.0f, 513.0f},
    {492.0f, 381.0f},
    {518.0f, 194.0f},
}};
inline constexpr const char* kBagFormat = "PT_bag_%d.png";

inline constexpr DesignPlace kBackgroundPlace{384.0f, 512.0f};
inline constexpr DesignPlace kWallLightPlace{384.0f, 933.0f};
inline constexpr float kTallWallLightScale = 1.3f;

// The hand rises from below the window, anchored at its wrist; the plane rests in it until the
// first throw, and after each landing a little higher.
inline constexpr DesignPlace kHandPlace{433.97f, -99.29f, -1.0f};
inline constexpr DesignPlace kPlaneStartPlace{398.97f, 80.71f, -1.0f};
inline constexpr DesignPlace kPlaneRestPlace{398.97f, 220.71f};

// The counters' boards in the top row; each number hangs from its board's point. The result
// popup shows the same boards, with a clock board of its own.
inline constexpr const char* kScoreBoardFile = "CT_score.png";
inline constexpr const char* kLevelBoardFile = "CT_level.png";
inline constexpr const char* kLifeBoardFile = "CT_life.png";
inline constexpr const char* kClockBoardFile = "PT_timer_bord.png";
inline constexpr DesignPlace kScoreBoardPlace{229.26f, 982.22f, 1.0f};
inline constexpr DesignPlace kLevelBoardPlace{420.97f, 982.23f, 1.0f};
inline constexpr DesignPlace kLifeBoardPlace{611.66f, 982.23f, 1.0f};
inline constexpr DesignPlace kClockBoardPlace{73.54f, 973.25f, 1.0f};
inline constexpr DesignPlace kBoardNumberPlace{126.87f, 33.19f};
inline constexpr DesignPlace kClockNumberPlace{10.04f, 50.14f};
inline constexpr float kBoardNumberSize = 20.0f;
inline constexpr float kClockNumberSize = 40.0f;
inline constexpr const char* kClockFont = "StencilStd.otf";

inline constexpr const char* kRulesButtonFile = "PT_hint.png";
inline constexpr DesignPlace kRulesButtonPlace{718.45f, 871.41f, 1.0f};
inline constexpr int kButtonZ = 100;

// The "HiT" label hangs from this point of the arrow.
inline constexpr DesignPlace kHitLabelPlace{10.0f, 100.0f};
inline constexpr float kHitLabelSize = 30.0f;

}  // namespace game::plane
