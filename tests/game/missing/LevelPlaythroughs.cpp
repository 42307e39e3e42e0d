#include "LevelPlaythroughs.h"

namespace game::test {

bool tapUntilLevelComplete(Player& player, const std::function<std::optional<stage::Vec2>()>& target, float period,
                           float limit) {
    for (float waited = 0.0f; waited < limit; waited += period) {
        if (player.levelComplete()) return true;
        if (std::optional<stage::Vec2> point = target()) player.tap(*point);
        player.advance(period);
    }
    return player.levelComplete();
}

bool playWakeup(Player& player) {
    // The card (11.4 s), the voice asking for her (6.8 s) and the wake-up (19.2 s), with time to spare.
    return tapUntilLevelComplete(
        player, [&] { return player.onScreen(player.nodeDrawnFrom("Girl_Sleep.json")); }, 1.0f, 60.0f);
}

bool playIntroduction(Player& player) {
    // The sky, where no button is; 21 steps of up to 6 s each after an opening of 8 s.
    return tapUntilLevelComplete(player, [] { return std::optional<stage::Vec2>({384.0f, 700.0f}); }, 0.5f, 240.0f);
}

}  // namespace game::test
