// The conflict and care levels played as a child plays them.
#include <vector>

#include "LevelPlaythroughs.h"
#include "engine/scene/Node.h"
#include "game/levels/conflict/HospitalArrivalScript.h"
#include "game/levels/conflict/TreatmentLayout.h"
#include "game/levels/conflict/TreatmentScript.h"
#include "game/levels/conflict/TreatmentTools.h"

namespace game::test {

namespace {

// The first tap takes the start hint away, the narration takes the next ones until it has gone.
std::optional<stage::Vec2> nextButtonOf(Player& player) {
    return player.onScreen(player.nodeDrawnFrom("next_btn use.png"));
}

using namespace treatment;

// One tool of the treatment: dragged from the panel over each wound in turn for enough moves, then
// let go, and the wait for what it brings (a pluck, a thought, the rest of touches).
struct ToolUse {
    Tool tool;
    std::vector<int> wounds;
    int movesEach;
    float wait;
};

// Where the finger goes for the held tool to act on the wound: its hit area centred on the marker.
stage::Vec2 fingerOver(Player& player, Tool tool, int wound) {
    const ToolSpec& spec = kTools[static_cast<std::size_t>(tool)];
    stage::Node* marker = player.nodesDrawnFrom(kWoundMarker).at(static_cast<std::size_t>(wound - 1));
    stage::Vec2 centre = marker->getBoundingBox().center();
    return player.onScreen(marker->getParent(), {centre.x - spec.held.x - spec.hitOffset.x - spec.hitSize.x / 2.0f,
                                                 centre.y - spec.held.y - spec.hitOffset.y - spec.hitSize.y / 2.0f});
}

bool use(Player& player, const ToolUse& use) {
    std::optional<stage::Vec2> at =
        player.onScreen(player.nodeDrawnFrom(kTools[static_cast<std::size_t>(use.tool)].panelPicture));
    if (!at) return false;
    player.press(*at);
    for (int wound : use.wounds)
        for (int i = 0; i < use.movesEach; ++i) player.slide(*(at = fingerOver(player, use.tool, wound)));
    player.lift(*at);
    player.advance(use.wait);
    return true;
}

}  // namespace

bool playTeasing(Player& player) {
    // The narration (14 s), then the teasing (6 s).
    return tapUntilLevelComplete(player, [&] { return nextButtonOf(player); }, 0.5f, 40.0f);
}

bool playChitchat(Player& player) {
    // The narration (7.5 s), 19 steps of lines typed at 20 bytes a second, and thoughts of 4 to 6 s.
    return tapUntilLevelComplete(player, [&] { return nextButtonOf(player); }, 0.5f, 240.0f);
}

bool playHospital(Player& player) {
    // The hand blinks on the door from 5.2 s on; the treatment follows the unloading (12.5 s) and its
    // round fade, and takes touches once its card and Lisa's first thought are over (11 s).
    player.advance(5.5f);
    std::optional<stage::Vec2> door = player.onScreen(player.nodeDrawnFrom(arrival::kHintHand));
    if (!door) return false;
    player.tap(*door);
    player.advance(14.0f + kFirstThoughtAt + kThoughts[0].hold + 0.5f);

    const ToolUse uses[] = {
        {Tweezers, {2}, 1, 3.0f},
        {Tweezers, {1}, 1, 1.3f + kThoughts[1].hold + 1.0f},
        {Ointment, {1, 3, 5, 4}, 5, kThoughts[2].hold + 0.5f},
        {Cotton, {1, 3, 5, 4, 6}, 6, kTouchRest + 0.2f},
    };
    for (const ToolUse& each : uses)
        if (!use(player, each)) return false;
    std::optional<stage::Vec2> next = player.onScreen(player.nodeDrawnFrom(kNextButton));
    if (!next) return false;
    player.tap(*next);
    player.advance(kTouchRest + 0.2f);
    if (!use(player, {Bandage, {kHandWound, kHeadWound}, 1, kThoughts[3].hold + 0.5f})) return false;
    if (!use(player, {Plaster, {kCastWound}, 1, 0.0f})) return false;
    // The closing talk 4 s after the cast, the popup 23.76 s into it.
    return tapUntilLevelComplete(player, [] { return std::nullopt; }, 1.0f, kClosingAfterCast + kLevelEndTime + 2.0f);
}

}  // namespace game::test
