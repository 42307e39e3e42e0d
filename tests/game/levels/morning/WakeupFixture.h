// Level 1 on stage, with what its tests do to it: the card skipped, the girl tapped, and where its
// nodes are found.
#pragma once

#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "game/levels/morning/WakeupScript.h"
#include "game/levels/morning/Wakeup_View.h"
#include "harness/LevelFixture.h"

namespace game::test {

class WakeupFixture : public LevelFixture {
protected:
    Wakeup_View* bootWakeup() { return bootLevel<Wakeup_View>(); }
    Wakeup_View* scene() const { return level<Wakeup_View>(); }

    stage::SkeletonNode* sleepingGirl() const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile("Girl_Sleep.json"));
    }
    stage::SkeletonNode* awakeGirl() const { return dynamic_cast<stage::SkeletonNode*>(findByFile("Wakeup.json")); }
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }
    stage::Node* card() const { return findByTag(wakeup::kCardTag); }
    // The frame the touch began in.
    int tapGirl() {
        int began = now();
        tapBox(sleepingGirl());
        return began;
    }
    void skipCard() {
        stage::Node* skip = findByFile("Setting_Skip.png", card());
        ASSERT_NE(skip, nullptr);
        tapBox(skip);
    }
    bool woken() const { return sleepingGirl()->getTag() == wakeup::kWokenTag; }
};

}  // namespace game::test
