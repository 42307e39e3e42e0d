#include "LevelPlaythroughs.h"

#include "engine/base/Log.h"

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

namespace {

// The first tap takes the start hint away, the narration takes the next ones until it has gone.
std::optional<stage::Vec2> nextButtonOf(Player& player) {
    return player.onScreen(player.nodeDrawnFrom("next_btn use.png"));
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

bool playMakeup(Player& player) {
    auto tapOn = [&](const std::string& file) {
        if (std::optional<stage::Vec2> point = player.onScreen(player.nodeDrawnFrom(file))) player.tap(*point);
    };
    player.advance(1.0f);
    tapOn("Setting_Skip.png");
    player.advance(1.0f);
    // Two category buttons a page: the next page before buttons 3, 5, 7 and 9. Touches are off for
    // 0.5 s after each button; praise holds back for 2 s, which the level does not need.
    for (int category = 1; category <= 9; ++category) {
        if (category > 1 && category % 2 == 1) {
            tapOn("spa_next-button.png");
            player.advance(0.6f);
        }
        if (category > 1) {
            tapOn(stage::formatString("Makeupview_MainPanelThumb%d.png", category));
            player.advance(0.6f);
        }
        tapOn(stage::formatString("Makeup_Thumb_%d_1.png", category));
        player.advance(0.3f);
    }
    return tapUntilLevelComplete(
        player, [&] { return player.onScreen(player.nodeDrawnFrom("Setting_Right.png")); }, 1.0f, 5.0f);
}

}  // namespace game::test
