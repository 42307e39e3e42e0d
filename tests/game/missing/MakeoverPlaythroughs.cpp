// The makeover levels played as a child plays them.
#include "LevelPlaythroughs.h"
#include "engine/base/Log.h"

namespace game::test {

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
