// Each level played as a child plays it, from its first scene to its level-complete popup, through
// what a child can do: look at the screen, tap it and wait. The placeholder table plays them with
// one asset file gone at a time; a level built later adds its function here and its row there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace stage {
class Node;
}

namespace game::test {

class Player {
public:
    virtual ~Player() = default;
    virtual void advance(float seconds) = 0;
    // A tap in design-frame points.
    virtual void tap(const stage::Vec2& point) = 0;
    // A finger put down, moved and lifted, in design-frame points; each takes no time.
    virtual void press(const stage::Vec2& point) = 0;
    virtual void moveTo(const stage::Vec2& point) = 0;
    virtual void lift(const stage::Vec2& point) = 0;
    // The front-most node drawn from the picture or skeleton file, or nullptr.
    virtual stage::Node* nodeDrawnFrom(const std::string& file) = 0;
    // Every node drawn from the file, back to front.
    virtual std::vector<stage::Node*> nodesDrawnFrom(const std::string& file) = 0;
    // The centre of the node's box on screen, when it lies in the window.
    virtual std::optional<stage::Vec2> onScreen(const stage::Node* node) = 0;
    virtual bool levelComplete() = 0;
};

// Plays the running level to its level-complete popup; false when it does not come in time.
using Playthrough = bool (*)(Player& player);

// Taps where `target` says every `period` seconds (waiting while it says nowhere) until the
// level-complete popup stands; false past `limit` seconds.
bool tapUntilLevelComplete(Player& player, const std::function<std::optional<stage::Vec2>()>& target, float period,
                           float limit);

// Level 1: the girl is tapped until she wakes.
bool playWakeup(Player& player);
// Level 3: a tap anywhere whenever the dialogue waits.
bool playIntroduction(Player& player);
// Level 9: the eighteen treatment steps, page by page, each tool dragged over the face; and all of
// them but the last (the steam, on the last page, which is left showing).
bool playSpa(Player& player);
void playSpaBeforeTheSteam(Player& player);

}  // namespace game::test
