#include "LevelPlaythroughs.h"

#include <vector>

#include "engine/scene/Node.h"
#include "game/levels/morning/BathCare.h"
#include "game/levels/morning/GetReadyScript.h"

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

bool playBath(Player& player) {
    using namespace bath;
    // The bath's own points, where its checkpoints and targets stand, through its layer to the screen.
    stage::Node* layer = player.nodeDrawnFrom(kBackground)->getParent();
    auto onScreen = [&](const DesignPlace& place, stage::Vec2 shift = {}) {
        return layer->convertToWorldSpace(fitted(place) + shift);
    };
    auto at = [&](const std::string& file) { return player.onScreen(player.nodeDrawnFrom(file)).value_or(stage::Vec2{}); };
    auto drag = [&](const stage::Vec2& from, const std::vector<stage::Vec2>& over) {
        player.press(from);
        for (const stage::Vec2& point : over) player.slide(point);
        player.lift(over.back());
    };
    // A tool's tip lies within a checkpoint of the finger, so the finger scrubs over them.
    auto scrub = [&](const std::string& tool, const auto& checkpoints, int first, int count, int moves) {
        std::vector<stage::Vec2> over;
        for (int i = 0; i < moves; ++i) over.push_back(onScreen(checkpoints[static_cast<std::size_t>(first + i % count)]));
        drag(at(tool), over);
        player.advance(0.5f);
    };
    auto rest = [](Tool tool) { return std::string(kTools[static_cast<std::size_t>(tool)].restPicture); };
    auto centre = [](const DesignPlace& origin, const stage::Size& size) {
        return stage::Vec2{size.width / 2.0f, size.height / 2.0f} + stage::Vec2{origin.addX, origin.addY};
    };

    // Her thoughts, the faucet, the 8 s without touches, then the dish and the gel into the tub.
    player.advance(kThoughtsEnd + 0.5f);
    player.tap(at(kFaucetPicture));
    player.advance(kFaucetTouchesOff + 0.5f);
    for (const PanelItem* item : {&kFlowerDish, &kShowerGel}) {
        DesignPlace target = item->target;
        drag(at(item->restPicture), {onScreen({target.x, target.y}, centre(target, item->targetSize) - kHeldItemLift)});
        player.advance(6.5f);
    }
    // The mask, its rinse, the wetting, the shampoo, the lather, its rinse and the dryer.
    scrub(rest(Tool::Brush), kFaceCheckpoints, 15, 4, 52);
    scrub(rest(Tool::Shower), kFaceCheckpoints, 15, 4, 17);
    scrub(rest(Tool::Shower), kHairCheckpoints, 0, 4, 17);
    drag(at(rest(Tool::Shampoo)), {onScreen({kPourTarget.x, kPourTarget.y}, centre(kPourTarget, kPourTargetSize))});
    player.advance(kPourTouchesOff + 0.5f);
    std::vector<stage::Vec2> hair;
    for (int i = 0; i < 12; ++i) hair.push_back(onScreen(kHairCheckpoints[static_cast<std::size_t>(i)]));
    drag(hair.front(), hair);
    player.advance(0.5f);
    scrub(rest(Tool::Shower), kHairCheckpoints, 0, 12, 12);
    scrub(rest(Tool::Dryer), kHairCheckpoints, 0, 4, 83);
    player.tap(at(kDrainPicture));
    player.advance(14.5f);

    // The get-ready scene: the next button whenever it answers.
    return tapUntilLevelComplete(player, [&] { return player.onScreen(player.nodeDrawnFrom(getready::kNextPicture)); },
                                 1.0f, 40.0f);
}

bool playIntroduction(Player& player) {
    // The sky, where no button is; 21 steps of up to 6 s each after an opening of 8 s.
    return tapUntilLevelComplete(player, [] { return std::optional<stage::Vec2>({384.0f, 700.0f}); }, 0.5f, 240.0f);
}

}  // namespace game::test
