// Each level played as a child plays it, from its first scene to its level-complete popup, through
// what a child can do: look at the screen, tap it, drag on it and wait. The placeholder table plays them with
// one asset file gone at a time; a level built later declares its function here, writes it in its
// folder's file (ClassroomPlaythroughs.cpp, …) and adds its row there.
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
    // A finger put down, moved and lifted at design-frame points, each followed by one frame.
    virtual void press(const stage::Vec2& point) = 0;
    virtual void slide(const stage::Vec2& point) = 0;
    virtual void lift(const stage::Vec2& point) = 0;
    // A finger put down at `from` and drawn to `to` in a fifth of a second, in design-frame points.
    virtual void swipe(const stage::Vec2& from, const stage::Vec2& to) = 0;
    // The front-most node drawn from the picture or skeleton file, or nullptr.
    virtual stage::Node* nodeDrawnFrom(const std::string& file) = 0;
    // Every node drawn from the file, back to front.
    virtual std::vector<stage::Node*> nodesDrawnFrom(const std::string& file) = 0;
    // The centre of the node's box on screen, when it lies in the window.
    virtual std::optional<stage::Vec2> onScreen(const stage::Node* node) = 0;
    // A point of the node's own space on screen, through every transform as it stands now.
    virtual stage::Vec2 onScreen(const stage::Node* space, const stage::Vec2& point) = 0;
    // Where the node's anchor stands on screen (a pointing hand's fingertip), when in the window.
    virtual std::optional<stage::Vec2> placeOnScreen(const stage::Node* node) = 0;
    // One finger along the points: down on the first, a move a frame to each, up on the last.
    virtual void stroke(const std::vector<stage::Vec2>& points) = 0;
    virtual bool levelComplete() = 0;
};

// Plays the running level to its level-complete popup (a level without one: to the end its row
// names); false when it does not come in time.
using Playthrough = bool (*)(Player& player);

// Taps where `target` says every `period` seconds (waiting while it says nowhere) until the
// level-complete popup stands; false past `limit` seconds.
bool tapUntilLevelComplete(Player& player, const std::function<std::optional<stage::Vec2>()>& target, float period,
                           float limit);

// Level 1: the girl is tapped until she wakes.
bool playWakeup(Player& player);
// Level 2: the faucet, the dish and the gel dragged into the tub, each tool scrubbed over the girl's
// face or hair in turn, the drain, then the next button until the end.
bool playBath(Player& player);
// Level 3: a tap anywhere whenever the dialogue waits.
bool playIntroduction(Player& player);
// Level 6: a tap on Next until the teasing begins.
bool playTeasing(Player& player);
// Level 8: a tap on Next whenever the chat waits.
bool playChitchat(Player& player);
// Level 9: the eighteen treatment steps, page by page, each tool dragged over the face; and all of
// them but the last (the steam, on the last page, which is left showing).
bool playSpa(Player& player);
void playSpaBeforeTheSteam(Player& player);
// Level 10: Skip, the first item of every category, the done button.
bool playMakeup(Player& player);
// Level 7: a tap where the hand blinks on the ambulance's door, then each tool of the treatment
// dragged from the panel over its wounds, in their order.
bool playHospital(Player& player);
// Level 5, which never ends: the plane folded, then thrown at the marked student while the teacher
// writes, up to the first level up. Its counters live on between games, so it starts them afresh.
void preparePlaneGame();
bool playPlaneGame(Player& player);
// Level 4: the paper where the hand points, every message traced in one stroke through all its
// checkpoints, Next, the talk tapped through, Next, the epilogue's Next.
bool playClassroom(Player& player);
// The fight and ambulance chain: Next whenever it shows, 9, 1, 1 and the call round and round on the
// phone (a key that does not blink ignores the tap), the stretcher once it is there.
bool playFightAndAmbulanceChain(Player& player);

}  // namespace game::test
