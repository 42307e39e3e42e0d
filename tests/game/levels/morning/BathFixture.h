// Level 2's bath on stage, with what its tests do to it: the opening waited out, the tub filled, the
// dish and the gel poured in, and the tools moved so that their tips land on the checkpoints over
// the girl's face and hair. Points of the bath are in its layer's own space (where its checkpoints
// stand); the fixture takes them onto the screen, through the tall layout's squash.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/DesignPlace.h"
#include "game/levels/morning/BathCare.h"
#include "game/levels/morning/Bath_view2.h"
#include "harness/LevelFixture.h"
#include "harness/LogCapture.h"

namespace game::test {

class BathFixture : public LevelFixture {
protected:
    using Tool = bath::Tool;
    using Treatment = bath::Treatment;

    void SetUp() override;
    void TearDown() override;

    Bath_view2* bootBath();
    Bath_view2* bath() const { return level<Bath_view2>(); }

    stage::Sprite* picture(const std::string& file) const { return dynamic_cast<stage::Sprite*>(findByFile(file)); }
    stage::SkeletonNode* tubGirl() const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(bath::kTubGirlJson));
    }
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }
    // The tool at rest on the panel, and the picture the hand holds (the bottle itself for the shampoo).
    stage::Sprite* tool(Tool tool) const { return tools_[static_cast<std::size_t>(tool)]; }
    stage::Sprite* heldPicture(Tool tool) const;
    bool inHand(Tool tool) const { return this->tool(tool)->getOpacity() == bath::kInHand; }
    float slotAlpha(const std::string& slot) const;
    // Whether the first play of the effect loops.
    bool playedLooping(const std::string& file) const;

    // A point of the bath's layer on the screen; touches there.
    stage::Vec2 onScreen(const stage::Vec2& layerPoint) const;
    void downAt(const stage::Vec2& layerPoint);
    void moveTo(const stage::Vec2& layerPoint);
    void upAt(const stage::Vec2& layerPoint);
    void tapAt(const stage::Vec2& layerPoint);

    // The opening waited out to its end; the faucet tapped and the 8 s without touches over.
    void openBath();
    void fillTub();
    // The item dragged from the panel to the tub, and its pour over.
    void pourIn(stage::Sprite* item, const bath::PanelItem& row);
    // Both items poured in: the girl in the tub with the brush free.
    void pourPanel();
    // All of the above.
    void toSecondView();

    // Down on the tool at rest (it goes into the hand when it is free), and up where the finger is.
    void pick(Tool tool);
    void release();
    // Moves the finger so that the held tool's stroke box is centred on the layer point (the shampoo
    // bottle's centre; the finger itself when nothing is held).
    void strokeAt(Tool tool, const stage::Vec2& layerPoint);
    void fingerAt(const stage::Vec2& layerPoint) { moveTo(layerPoint); }
    // `moves` moves over the points in turn, from the first again when they run out: of the held
    // tool's stroke box, or of the finger.
    void strokeOver(Tool tool, const std::vector<stage::Vec2>& points, int moves);
    void fingerOver(const std::vector<stage::Vec2>& points, int moves);
    // The strokes counted so far in the treatment, as the scene logs them; -1 before any.
    int strokes() const;

    // Plays the treatment from its start to its end with the counted moves it needs (the lather
    // after the shampoo's pour); and every treatment before the one given, so that it comes next.
    void playTreatment(Treatment treatment);
    void playUpTo(Treatment treatment);
    // The bottle taken to the top of her head, and the 2 s without touches while it pours.
    void pourShampoo();

    // Where the strokes of a treatment go: the checkpoints it counts over, in layer space.
    static std::vector<stage::Vec2> hairPoints(int first, int count);
    static std::vector<stage::Vec2> facePoints(int first, int count);
    static stage::Vec2 hairPoint(int index) { return fitted(bath::kHairCheckpoints[static_cast<std::size_t>(index)]); }
    static stage::Vec2 facePoint(int index) { return fitted(bath::kFaceCheckpoints[static_cast<std::size_t>(index)]); }
    static stage::Vec2 centreOf(const stage::Rect& rect) { return {rect.getMidX(), rect.getMidY()}; }

private:
    // A phase of touch 0 at the layer point, and a frame.
    void touchAt(void (BathFixture::*phase)(float, float), const stage::Vec2& layerPoint);
    // The held tool's stroke box centre less the finger, both in layer space.
    stage::Vec2 strokeOffset(Tool tool) const;

    std::optional<stage::test::LogCapture> log_;
    std::array<stage::Sprite*, bath::kToolCount> tools_{};
    stage::Vec2 finger_;  // in layer space
};

}  // namespace game::test
