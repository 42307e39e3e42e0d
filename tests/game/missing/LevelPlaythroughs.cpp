#include "LevelPlaythroughs.h"

#include "engine/scene/Node.h"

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

}  // namespace game::test
