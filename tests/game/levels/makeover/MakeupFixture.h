// The make-up scene on stage with the stand-in pack and the tall layout the game always takes: where
// its nodes are found (by the pictures they show), and helpers that play it the way a child does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/SpriteWithHue.h"
#include "game/levels/makeover/MakeoverFlags.h"
#include "game/levels/makeover/MakeupItems.h"
#include "game/levels/makeover/MakeupPanels.h"
#include "game/levels/makeover/MakeupThinkScript.h"
#include "game/levels/makeover/Makeup_View.h"
#include "game/levels/makeover/Makeup_think.h"
#include "harness/LevelFixture.h"

namespace game::test {

inline bool isPraise(const std::string& file) {
    return std::find(std::begin(makeover::kPraiseVoices), std::end(makeover::kPraiseVoices), file) !=
           std::end(makeover::kPraiseVoices);
}

class MakeupTest : public LevelFixture {
protected:
    // After a page arrow or a category button the scene takes no touch for this long.
    static constexpr float kAfterLock = 0.55f;
    // Longer than the praise line's cooldown.
    static constexpr float kAfterPraise = 2.1f;

    void SetUp() override {
        LevelFixture::SetUp();
        isMakeup = false;
        isSpa = false;
    }
    void TearDown() override {
        isMakeup = false;
        isSpa = false;
        LevelFixture::TearDown();
    }

    // A fresh process's state, for each case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    Makeup_View* bootMakeup() {
        boot(Makeup_View::createScene());
        step();
        return makeup();
    }
    Makeup_View* makeup() const { return level<Makeup_View>(); }
    Makeup_think* overlay() const { return layerChild<Makeup_think>(); }

    // A fresh scene with its monologue skipped and gone.
    Makeup_View* bootPastOverlay() {
        Makeup_View* scene = bootMakeup();
        skipOverlay();
        return scene;
    }
    void skipOverlay() {
        ASSERT_NE(overlay(), nullptr);
        tapBox(findByFile(makeover::kSkipButton));
        advance(0.5f);
        ASSERT_EQ(overlay(), nullptr);
    }

    // The face picture the pattern names, whatever item it shows: the first such sprite of the face
    // (the nose ring and head ornament only borrow a blusher picture, and stand behind the blusher).
    stage::Sprite* faceShowing(const std::string& pattern) const {
        std::string::size_type number = pattern.find("%d");
        std::string before = pattern.substr(0, number), after = pattern.substr(number + 2);
        for (stage::Sprite* sprite : findAll<stage::Sprite>(faceRoot())) {
            const std::string& file = sprite->getFileName();
            if (file.size() > before.size() + after.size() && file.starts_with(before) && file.ends_with(after))
                return sprite;
        }
        return nullptr;
    }
    stage::Node* faceRoot() const { return findByFile(makeover::kFaceLayers[makeover::Face].picture)->getParent(); }
    SpriteWithHue* hueLayer(int category) const {
        return dynamic_cast<SpriteWithHue*>(faceShowing(makeover::kCategories[category].picture));
    }
    stage::Sprite* sprite(const std::string& file) const { return dynamic_cast<stage::Sprite*>(findByFile(file)); }
    stage::Sprite* thumb(int category, int item) const {
        return sprite(stage::formatString(makeover::kThumbPicture, category, item));
    }
    stage::Sprite* categoryButton(int category) const {
        return sprite(stage::formatString(makeover::kCategoryButtonPicture, category));
    }
    stage::Slider* slider() const { return findFirst<stage::Slider>(); }
    stage::Sprite* doneButton() const { return sprite("Setting_Right.png"); }
    stage::Sprite* pagePrev() const { return sprite(makeover::kPagePrev); }
    stage::Sprite* pageNext() const { return sprite(makeover::kPageNext); }
    stage::Sprite* subUp() const { return sprite(makeover::kSubPanelUp); }
    stage::Sprite* subNext() const { return sprite(makeover::kSubPanelNext); }
    stage::Sprite* toggle() const { return sprite(makeover::kPanelToggle); }

    static bool shown(const stage::Node* node) { return node->getScaleX() == 1.0f; }
    static bool busy(const stage::Node* node) { return node->getNumberOfRunningActions() > 0; }
    // The category's items whose thumbnails show, or wiggle.
    std::vector<int> shownItems(int category) const { return itemsWhere(category, shown); }
    std::vector<int> wigglingItems(int category) const { return itemsWhere(category, busy); }
    std::vector<int> itemsWhere(int category, bool (*holds)(const stage::Node*)) const {
        std::vector<int> found;
        for (int k = 1; k <= makeover::kItemCount[category]; ++k)
            if (holds(thumb(category, k))) found.push_back(k);
        return found;
    }

    // The main panel turned to the category's page and its button tapped, as a child does.
    void chooseCategory(int category) {
        int page = (category + 1) / 2;
        for (int tries = 0; tries < makeover::kMainPages && !shown(categoryButton(category)); ++tries) {
            tapBox(page > currentPage() ? pageNext() : pagePrev());
            advance(kAfterLock);
        }
        ASSERT_TRUE(shown(categoryButton(category))) << "category " << category;
        if (busy(categoryButton(category))) return;  // chosen already
        tapBox(categoryButton(category));
        advance(kAfterLock);
    }
    // The page whose buttons show now.
    int currentPage() const {
        for (int c = 1; c <= makeover::kCategoryCount; ++c)
            if (shown(categoryButton(c))) return (c + 1) / 2;
        return 0;
    }
    // The item's thumbnail brought onto the sub-panel and tapped.
    void tapItem(int category, int item) {
        for (int tries = 0; tries < 3 && !shown(thumb(category, item)); ++tries) {
            tapBox(subNext());
            step();
        }
        ASSERT_TRUE(shown(thumb(category, item))) << category << ", " << item;
        tapBox(thumb(category, item));
    }
    void putOn(int category, int item) {
        chooseCategory(category);
        tapItem(category, item);
    }
};

}  // namespace game::test
