// The makeover levels played as a child plays them.
//
// Level 9 as a child plays it: the opening listened to, then page by page each tool picked from the
// panel and scrubbed over the part of the face it is for until it goes back by itself, or held there
// while it works. On the pimples' page one pimple is squeezed and its mark wiped before the others
// are squeezed. The last step (the steam) ends with the finger lifted, and the popup follows.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LevelPlaythroughs.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "game/kit/NodeHelpers.h"
#include "game/levels/makeover/SpaLayout.h"
#include "game/levels/makeover/SpaPanelLayout.h"

namespace game::test {

namespace {

using namespace spa;

// The thinking overlay (11 s) and the opening lines, until the scene takes touches (17.5 s).
constexpr float kOpening = 18.0f;
// After a gesture: the longest rub sound's cool-down (1.6 s) and the tool's slide back.
constexpr float kRest = 1.8f;
// After a page turn: the arrow's press and the new tools' growth.
constexpr float kPageTurn = 0.6f;
// The slices are laid a little below the middle of her eyes, where their targets are sure to meet them.
constexpr stage::Vec2 kBelowTheEye{0.0f, -20.0f};

class SpaHand {
public:
    explicit SpaHand(Player& player) : player_(player) {}

    // A finger down on the front-most tool drawn from the file that shows, and one frame.
    bool pick(const std::string& file) {
        std::optional<stage::Vec2> tool;
        for (stage::Node* node : player_.nodesDrawnFrom(file))
            if (std::optional<stage::Vec2> place = at(node)) tool = place;
        if (!tool) return false;
        finger_ = *tool;
        player_.press(finger_);
        // The pick moves the tool once, and with it the probe, if the tool has one.
        probeOffset_.reset();
        if (std::optional<stage::Vec2> probe = at(player_.nodeDrawnFrom(kProbe))) probeOffset_ = finger_ - *probe;
        return true;
    }
    void moveTo(const stage::Vec2& point) {
        finger_ = point;
        player_.slide(point);
    }
    void hold(float seconds) { player_.advance(seconds); }
    void lift() {
        player_.lift(finger_);
        player_.advance(kRest);
    }

    // Moves so that the tool's invisible probe stands over the point. Where it landed after the
    // first guess tells how far from the finger the tool holds it.
    void probeTo(const stage::Vec2& point) {
        moveTo(point + probeOffset_.value_or(stage::Vec2{}));
        std::optional<stage::Vec2> probe = at(player_.nodeDrawnFrom(kProbe));
        if (!probe) return;
        stage::Vec2 miss = point - *probe;
        if (std::abs(miss.x) < 1.0f && std::abs(miss.y) < 1.0f) return;
        probeOffset_ = finger_ + miss - point;
        moveTo(point + *probeOffset_);
    }
    // Whether some node drawn from the file stands in the window.
    bool shows(const std::string& file) {
        for (stage::Node* node : player_.nodesDrawnFrom(file))
            if (at(node)) return true;
        return false;
    }
    // The probe over the node's box on screen, row by row, `step` apart, until the tool in the hand
    // (the picture given) is seen no more: its work done, it went back.
    void scrub(const std::string& file, float step, const std::string& inHand) {
        stage::Node* area = player_.nodeDrawnFrom(file);
        if (!area || !at(area)) return;
        stage::Rect box = area->getParent()->getNodeToWorldTransform().apply(area->getBoundingBox());
        bool rightwards = true;
        for (float y = box.getMinY(); y <= box.getMaxY(); y += step) {
            for (float along = 0.0f; along <= box.size.width; along += step) {
                if (!shows(inHand)) return;
                probeTo({rightwards ? box.getMinX() + along : box.getMaxX() - along, y});
            }
            rightwards = !rightwards;
        }
    }
    // The probe over each node drawn from the file that shows (at most `count` of them), with a few
    // small moves there.
    void visitEach(const std::string& file, int moves, std::size_t count = 1000) {
        for (stage::Node* node : player_.nodesDrawnFrom(file)) {
            std::optional<stage::Vec2> place = at(node);
            if (!place || !node->isVisible()) continue;
            if (count-- == 0) return;
            probeTo(*place);
            for (int i = 1; i < moves; ++i) moveTo(finger_ + stage::Vec2{i % 2 ? 2.0f : -2.0f, 0.0f});
        }
    }
    // The finger on the node (offset on screen), wiggling there for the given number of frames or
    // until the tool in the hand (the picture given) is seen no more.
    void rub(const std::string& file, int frames, const stage::Vec2& offset = {}, const std::string& inHand = "") {
        std::optional<stage::Vec2> place = at(player_.nodeDrawnFrom(file));
        if (!place) return;
        for (int i = 0; i < frames && (inHand.empty() || shows(inHand)); ++i)
            moveTo(*place + offset + stage::Vec2{i % 2 ? 3.0f : -3.0f, 0.0f});
    }

    void nextPage() {
        if (std::optional<stage::Vec2> arrow = at(player_.nodeDrawnFrom(kNextArrow))) player_.tap(*arrow);
        player_.advance(kPageTurn);
    }

private:
    std::optional<stage::Vec2> at(const stage::Node* node) { return player_.onScreen(node); }

    Player& player_;
    stage::Vec2 finger_;
    std::optional<stage::Vec2> probeOffset_;
};

void maskPage(SpaHand& hand, int mask) {
    // The mask painted on until the brush goes back by itself.
    if (hand.pick(getFormatedString(kBrushFormat, mask + 1))) {
        hand.scrub(kGreenMask, 38.0f, getFormatedString(kBrushInUseFormat, mask + 1));
        hand.lift();
    }
    // Rinsed off under the shower, which jumps back once the mask is off.
    if (hand.pick(kShower)) {
        hand.rub(kGreenMask, 1);
        hand.hold(1.0f);
        hand.lift();
    }
    // The drops the rinse left wiped with the towel, one after the other; it goes back with the last.
    if (hand.pick(kTowel)) {
        hand.visitEach(kDrop, 1);
        hand.lift();
    }
}

void pimplePage(SpaHand& hand) {
    // One pimple squeezed and its mark wiped; then the rest, squeezed and wiped.
    for (std::size_t count : {std::size_t{1}, std::size_t{1000}}) {
        if (hand.pick(kPimpleRemover)) {
            hand.visitEach(kPimple, 1, count);
            hand.lift();
        }
        if (hand.pick(kMarkRemover)) {
            hand.visitEach(kPimpleMark, 1);
            hand.lift();
        }
    }
}

void eyesPage(SpaHand& hand) {
    if (hand.pick(kDarkCircleRemover)) {
        hand.scrub(kEyeDarkPart, 20.0f, kDarkCircleRemoverInUse);
        hand.lift();
    }
    // Each stray hair comes out after a few tugs.
    if (hand.pick(kTweezer)) {
        for (int n = 1; n <= static_cast<int>(kBrowHairPositions.size()); ++n)
            hand.visitEach(getFormatedString(kBrowHairFormat, n), 8);
        hand.lift();
    }
}

void cucumberPage(SpaHand& hand) {
    for (const char* eye : {kLeftEyeCucumber, kRightEyeCucumber}) {
        if (!hand.pick(kPanelCucumber)) continue;
        hand.rub(eye, 2, kBelowTheEye);
        hand.lift();
    }
    // The shower over her eyes washes the slices off a second later.
    if (hand.pick(kShower)) {
        hand.rub(kFaceTowel, 1);
        hand.hold(1.5f);
        hand.lift();
    }
}

void finishingTouches(SpaHand& hand) {
    // A hundred rubs in one go.
    if (hand.pick(kBlusher)) {
        hand.rub(kGreenMask, 110, {}, kBlusherInUse);
        hand.lift();
    }
    // The cream goes on with the hand, which goes away once the face is covered.
    if (hand.pick(kCreamJar)) {
        hand.scrub(kGreenMask, 38.0f, kHand);
        hand.lift();
    }
}

}  // namespace

void playSpaBeforeTheSteam(Player& player) {
    SpaHand hand(player);
    player.advance(kOpening);
    for (int mask = 0; mask < 3; ++mask) {
        if (mask > 0) hand.nextPage();
        maskPage(hand, mask);
    }
    hand.nextPage();
    pimplePage(hand);
    hand.nextPage();
    eyesPage(hand);
    hand.nextPage();
    cucumberPage(hand);
    hand.nextPage();
    finishingTouches(hand);
}

bool playSpa(Player& player) {
    playSpaBeforeTheSteam(player);
    // Three seconds of steam on her face; lifting the finger then ends the treatment.
    SpaHand hand(player);
    if (hand.pick(kSteamThumb)) {
        hand.rub(kGreenMask, 2);
        hand.hold(3.5f);
        hand.lift();
    }
    // The level end waits 2 s before the popup.
    for (float waited = 0.0f; waited < 4.0f && !player.levelComplete(); waited += 0.5f) player.advance(0.5f);
    return player.levelComplete();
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
