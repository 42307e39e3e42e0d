// The classroom levels played as a child plays them.
#include <cmath>
#include <vector>

#include "LevelPlaythroughs.h"
#include "engine/scene/Node.h"
#include "game/levels/classroom/PlaneCounters.h"
#include "game/levels/classroom/PlaneFoldSteps.h"
#include "game/levels/classroom/PlanePopupLayout.h"
#include "game/levels/classroom/PlaneThrowLayout.h"
#include "game/levels/classroom/PlaneThrowScript.h"

namespace game::test {

namespace {

// Until the condition holds, in steps of `period`; false past `limit` seconds.
bool waitUntil(Player& player, const std::function<bool()>& condition, float period, float limit) {
    for (float waited = 0.0f; waited < limit; waited += period) {
        if (condition()) return true;
        player.advance(period);
    }
    return condition();
}

bool shows(Player& player, const std::string& file) {
    stage::Node* node = player.nodeDrawnFrom(file);
    return node && node->isVisible();
}

// The hit box under the arrow: the student the arrow marks. For a while after each landing the
// arrow is out of sight where it jumps on; the player keeps aiming there.
std::optional<stage::Vec2> markedStudent(Player& player) {
    stage::Node* arrow = player.nodeDrawnFrom("ArrowIndication.png");
    if (!arrow || !arrow->isVisible()) return std::nullopt;
    std::optional<stage::Vec2> above = player.onScreen(arrow);
    if (!above) return std::nullopt;
    std::vector<stage::Node*> boxes = player.nodesDrawnFrom(plane::kHitBoxFile);
    std::optional<stage::Vec2> nearest;
    for (int i = 0; i < plane::kStudentCount && i < static_cast<int>(boxes.size()); ++i) {
        std::optional<stage::Vec2> box = player.onScreen(boxes[static_cast<std::size_t>(i)]);
        if (box && (!nearest || std::abs(box->x - above->x) < std::abs(nearest->x - above->x))) nearest = box;
    }
    return nearest;
}

}  // namespace

namespace {

// The front-most node of the file, when it shows and has grown to its size.
stage::Node* shownAtSize(Player& player, const std::string& file) {
    stage::Node* node = player.nodeDrawnFrom(file);
    return node && node->isVisible() && node->getScaleX() >= 0.9f ? node : nullptr;
}

}  // namespace

bool playClassroom(Player& player) {
    // About 80 s in the classroom, 80 s outside and 13 s for the epilogue.
    constexpr float kPeriod = 0.5f;
    for (float waited = 0.0f; waited < 300.0f; waited += kPeriod) {
        if (player.levelComplete()) return true;
        // The open paper holds the checkpoints (and the finger's probe); one stroke through them all
        // traces the letters one after the other, as only the current letter's count.
        std::vector<stage::Node*> checkpoints = player.nodesDrawnFrom("brush_pencile.png");
        std::optional<stage::Vec2> hand;
        if (stage::Node* tapHand = player.nodeDrawnFrom("Common_Indication_Hand.png"); tapHand && tapHand->isVisible())
            hand = player.placeOnScreen(tapHand);
        std::optional<stage::Vec2> next;
        for (const char* button : {"Setting_Next.png", "Setting_Right.png"})
            if (stage::Node* shown = shownAtSize(player, button); shown && !next) next = player.onScreen(shown);
        if (checkpoints.size() > 1) {
            std::vector<stage::Vec2> path;
            for (stage::Node* checkpoint : checkpoints)
                if (std::optional<stage::Vec2> at = player.onScreen(checkpoint)) path.push_back(*at);
            player.stroke(path);
        } else if (next) {
            player.tap(*next);
        } else if (hand) {
            player.tap(*hand);
        } else if (std::optional<stage::Vec2> line = player.onScreen(player.nodeDrawnFrom("next_btn use.png"))) {
            player.tap(*line);
        }
        player.advance(kPeriod);
    }
    return player.levelComplete();
}

void preparePlaneGame() {
    level_counter = 1;
    score_counter = 0;
    life_counter = 0;
    timer_counter = 0;
}

bool playPlaneGame(Player& player) {
    // The card skipped, then the desk's opening lines (3.5 s); each swipe starts on the indicator.
    player.advance(1.0f);
    if (std::optional<stage::Vec2> skip = player.onScreen(player.nodeDrawnFrom("Setting_Skip.png"))) player.tap(*skip);
    if (!waitUntil(player, [&] { return shows(player, plane::kIndicatorFile); }, 0.5f, 20.0f)) return false;
    player.advance(4.0f);
    for (int s = 2; s <= plane::kLastStep; ++s) {
        std::optional<stage::Vec2> from = player.onScreen(player.nodeDrawnFrom(plane::kIndicatorFile));
        if (!from) return false;
        plane::Swipe way = s == plane::kLastStep ? plane::kLastSwipe : plane::foldStep(s).swipe;
        stage::Vec2 to = *from + (way == plane::Swipe::Left    ? stage::Vec2{-100.0f, 0.0f}
                                  : way == plane::Swipe::After ? stage::Vec2{0.0f, 100.0f}
                                                               : stage::Vec2{100.0f, 0.0f});
        player.swipe(*from, to);
        player.advance(0.1f);
    }
    if (!waitUntil(player, [&] { return !player.nodeDrawnFrom(plane::kDeskBackground); }, 0.5f, 8.0f)) return false;

    // Throws at the marked student while the teacher writes; a catch is restarted.
    for (float played = 0.0f; played < 240.0f; played += 0.25f) {
        if (player.nodeDrawnFrom(plane::kLevelUpTitle)) return true;
        if (stage::Node* restart = player.nodeDrawnFrom(plane::kRestartButton)) {
            if (std::optional<stage::Vec2> button = player.onScreen(restart)) player.tap(*button);
        } else if (!shows(player, plane::kFrontTeacherJson)) {
            if (std::optional<stage::Vec2> student = markedStudent(player)) {
                player.tap(*student);
                player.advance(plane::kThrowTouchPause);
            }
        }
        player.advance(0.25f);
    }
    return player.nodeDrawnFrom(plane::kLevelUpTitle) != nullptr;
}

}  // namespace game::test
