// Level 9 on stage, with what its tests do to it: the opening waited out, tools picked and dragged
// in the scene layer's space, pages turned, and the steps counted from the scene's own log lines.
// As a Player it plays the whole treatment (tests/game/missing/MakeoverPlaythroughs.cpp).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/NodeHelpers.h"
#include "game/levels/makeover/SpaLayout.h"
#include "game/levels/makeover/SpaPanelLayout.h"
#include "game/levels/makeover/SpaScript.h"
#include "game/levels/makeover/SpaView.h"
#include "game/missing/FixturePlayer.h"
#include "harness/LevelFixture.h"
#include "harness/LogCapture.h"

namespace game::test {

class SpaFixture : public FixturePlayer<LevelFixture> {
protected:
    // Past the thinking overlay and the opening lines: the scene takes touches from 17.5 s on.
    static constexpr float kOpening = 18.0f;
    // Long enough for any rub sound's cool-down and a tool's slide back.
    static constexpr float kRest = 1.8f;

    void SetUp() override {
        FixturePlayer<LevelFixture>::SetUp();
        log_.emplace(spa::kLogTag);
    }
    void TearDown() override {
        log_.reset();
        FixturePlayer<LevelFixture>::TearDown();
    }

    // A fresh process's state, for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    SpaView* bootSpa() { return bootLevel<SpaView>(); }
    SpaView* scene() const { return level<SpaView>(); }
    SpaView* bootPastOpening() {
        SpaView* spa = bootSpa();
        advance(kOpening);
        return spa;
    }

    // Nodes by the pictures they show (the first drawn, or the n-th).
    stage::Sprite* sprite(const std::string& file, std::size_t n = 0) const {
        std::vector<stage::Node*> all = findAllByFile(file);
        return n < all.size() ? dynamic_cast<stage::Sprite*>(all[n]) : nullptr;
    }
    std::vector<stage::Sprite*> sprites(const std::string& file) const {
        std::vector<stage::Sprite*> found;
        for (stage::Node* node : findAllByFile(file))
            if (auto* s = dynamic_cast<stage::Sprite*>(node)) found.push_back(s);
        return found;
    }
    stage::Node* panel() const { return findByFile(spa::kPanel); }
    int toolInHand() const { return panel()->getTag(); }
    stage::Menu* pageMenu() const { return findFirst<stage::Menu>(); }
    int pageNumber() const { return pageMenu()->getTag(); }
    stage::Sprite* probe() const { return sprite(spa::kProbe); }
    // The 19 cells over the face come first, the 14 around the eyes after them.
    std::vector<stage::Sprite*> maskCells() const {
        std::vector<stage::Sprite*> all = sprites(spa::kCell);
        return {all.begin(), all.begin() + static_cast<long>(spa::kMaskCellPositions.size())};
    }
    std::vector<stage::Sprite*> eyeCells() const {
        std::vector<stage::Sprite*> all = sprites(spa::kCell);
        return {all.begin() + static_cast<long>(spa::kMaskCellPositions.size()), all.end()};
    }

    // A point of the scene layer's space, on screen.
    stage::Vec2 screenOf(const stage::Vec2& layerPoint) const { return scene()->convertToWorldSpace(layerPoint); }
    // The finger where the probe's centre stands over the layer point, from where the probe is now.
    stage::Vec2 fingerFor(const stage::Vec2& layerPoint) const {
        return screenOf(layerPoint) + (finger_ - screenOf(probe()->getPosition()));
    }

    // The finger put down on the node's box on screen, moved to a screen point and lifted, each
    // followed by a frame.
    void fingerDown(const stage::Node* node) { fingerDown(boxOnScreen(node)); }
    void fingerDown(const stage::Vec2& point) {
        finger_ = point;
        press(point);
    }
    void fingerTo(const stage::Vec2& point) {
        finger_ = point;
        slide(point);
    }
    void fingerUp() { lift(finger_); }
    // The probe moved over a layer point (two moves: the first finds where the tool holds it).
    void probeOver(const stage::Vec2& layerPoint) {
        fingerTo(fingerFor(layerPoint));
        fingerTo(fingerFor(layerPoint));
    }

    void nextPage() {
        tapBox(findByFile(spa::kNextArrow));
        advance(0.6f);
    }
    void prevPage() {
        tapBox(findByFile(spa::kPrevArrow));
        advance(0.6f);
    }
    void turnTo(int page) {
        while (pageNumber() < page) nextPage();
    }

    // The steps the scene has counted, from its log lines, in the order they were counted.
    std::vector<int> stepsCounted() const {
        std::vector<int> steps;
        for (const std::string& line : log_->lines()) {
            int step = 0, flag = 0;
            if (std::sscanf(line.c_str(), spa::kStepLogFormat, &step, &flag) == 2 && flag == 0) steps.push_back(step);
        }
        return steps;
    }
    bool counted(int step) const {
        std::vector<int> steps = stepsCounted();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    const stage::test::LogCapture& log() const { return *log_; }

    stage::Vec2 finger_;

private:
    std::optional<stage::test::LogCapture> log_;
};

}  // namespace game::test
