// What levels 6 and 8 open with before their stories, as their tests find and drive it: the start
// hint, the narration and its Skip button, and the way from the level select's second page.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/Parking.h"
#include "game/kit/StartHint.h"
#include "game/shell/LevelScreen.h"
#include "harness/LevelFixture.h"

namespace game::test {

class OpeningFixture : public LevelFixture {
protected:
    stage::Node* hintLayer() const { return findByFile(StartHint::kHand)->getParent(); }
    bool hintShown() const { return hintLayer()->getPosition() != kParkedPlace; }
    IntroScreen* narration() const { return layerChild<IntroScreen>(); }
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }

    void skipNarration() {
        ASSERT_NE(narration(), nullptr);
        tapBox(narration()->getSkipButton());
        ASSERT_GT(waitFor([&] { return narration() == nullptr; }, 1.0f), -1.0f);
    }

    // From the level select, as a child goes: its second page, where levels 5 to 10 wait, and the
    // level's button. The mark in the timeline where the level's own sounds begin, once it is on.
    template <class Level>
    std::size_t startFromLevelSelect(int level) {
        boot(LevelScreen::createScene());
        advance(3.0f);
        auto* levelSelect = dynamic_cast<LevelScreen*>(runningLayer());
        EXPECT_NE(levelSelect, nullptr);
        if (!levelSelect) return 0;
        tapBox(levelSelect->getNextButton());
        advance(2.0f);
        tapBox(levelSelect->getLevelButton(level));
        std::size_t sceneStart = timeline().size();
        EXPECT_NE(waitForScene<Level>(3.0f), nullptr);
        return sceneStart;
    }
};

}  // namespace game::test
