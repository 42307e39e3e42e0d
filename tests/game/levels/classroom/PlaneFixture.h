// The paper-plane game on stage with the stand-in pack, its counters as a fresh process has them and
// its chances scripted: the teacher writes 14 s and the arrow marks student 0 unless a test says
// otherwise. Helpers reach the game past the card and the folding desk, fold the plane and throw.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/levels/classroom/PT_popup.h"
#include "game/levels/classroom/PlaneChances.h"
#include "game/levels/classroom/PlaneCounters.h"
#include "game/levels/classroom/PlaneCreate_view.h"
#include "game/levels/classroom/PlaneFoldSteps.h"
#include "game/levels/classroom/PlaneThrowScript.h"
#include "game/levels/classroom/plane_throw.h"
#include "harness/LevelFixture.h"

namespace game::test {

// Chances a test writes down in advance; once a list runs out, the calm answer.
class ScriptedChances : public plane::PlaneChances {
public:
    static constexpr int kCalmWait = plane::kLongestWait;

    std::deque<int> waits;
    std::deque<int> students;
    std::deque<int> lines;
    int marks = 0;  // students marked so far

    int teacherWait() override { return next(waits, kCalmWait); }
    int markedStudent() override {
        ++marks;
        return next(students, 0);
    }
    int levelUpLine() override { return next(lines, 0); }

private:
    static int next(std::deque<int>& list, int calm) {
        if (list.empty()) return calm;
        int value = list.front();
        list.pop_front();
        return value;
    }
};

class PlaneFixture : public LevelFixture {
protected:
    // The Skip button's press, and one frame for the desk to come.
    static constexpr float kSkipTime = 0.5f;

    void SetUp() override {
        LevelFixture::SetUp();
        level_counter = 1;
        score_counter = 0;
        life_counter = 0;
        timer_counter = 0;
        plane::useChances(&chances_);
    }
    void TearDown() override {
        plane::useChances(nullptr);
        LevelFixture::TearDown();
    }

    // On stage from the next frame, also when it replaces a game of an earlier case.
    plane_throw* bootPlane() {
        bootLevel<plane_throw>();
        step();
        return scene();
    }
    plane_throw* scene() const { return level<plane_throw>(); }

    void skipCard() {
        stage::Node* card = findByTag(plane::kCardTag);
        ASSERT_NE(card, nullptr);
        tapBox(findByFile("Setting_Skip.png", card));
        advance(kSkipTime);
    }
    // Boots the game and takes the card and the desk away: the classroom as the folded plane leaves it.
    plane_throw* bootToGame() {
        plane_throw* game = bootPlane();
        skipCard();
        if (PlaneCreate_view* desk = layerChild<PlaneCreate_view>()) desk->removeFromParent();
        step();
        return game;
    }

    // The classroom's nodes.
    stage::SkeletonNode* skeleton(const char* json) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(json, scene()));
    }
    stage::SkeletonNode* student(int index) const { return skeleton(plane::kStudents[index].json); }
    stage::SkeletonNode* frontTeacher() const { return skeleton(plane::kFrontTeacherJson); }
    stage::SkeletonNode* backTeacher() const { return skeleton(plane::kBackTeacherJson); }
    stage::SkeletonNode* questionMark() const { return skeleton(plane::kQuestionJson); }
    // Hit box i of target i (8 the teacher): the classroom's first nine of its picture.
    stage::Node* hitBox(int target) const {
        return findAllByFile(plane::kHitBoxFile, scene())[static_cast<std::size_t>(target)];
    }
    stage::Node* arrow() const { return findByFile("ArrowIndication.png", scene()); }
    stage::Node* plane() const { return findByFile("PT_plane.png", scene()); }
    // The number on a board of the classroom (or of the popup given).
    std::string number(const char* board, stage::Node* root = nullptr) const {
        stage::Node* found = findByFile(board, root ? root : scene());
        auto* label = found ? dynamic_cast<stage::Label*>(found->getChildren().front()) : nullptr;
        return label ? label->getString() : "<none>";
    }
    std::string clockShown() const { return number(plane::kClockBoardFile); }
    std::string livesShown() const { return number(plane::kLifeBoardFile); }
    std::string scoreShown() const { return number(plane::kScoreBoardFile); }
    std::string levelShown() const { return number(plane::kLevelBoardFile); }
    bool facesClass() const { return frontTeacher()->isVisible(); }
    std::string animationOf(stage::SkeletonNode* skeleton) const {
        stage::TrackEntry* entry = skeleton->getCurrent(plane::kTrack);
        return entry ? entry->getAnimationName() : std::string();
    }
    std::vector<PT_popup*> results() const { return findAll<PT_popup>(scene()); }

    // A touch on the target; the frame it began in.
    int throwAt(int target) {
        int began = now();
        tapBox(hitBox(target));
        return began;
    }
    // A throw that lands: the flight and a frame.
    void throwAndLand(int target) {
        throwAt(target);
        advance(plane::kFlightHalf * 2.0f + kFrame);
    }
    // A tap where no target, button or hand is.
    void tapNowhere() { tap(384.0f, 300.0f); }

    // The folding desk, while it stands.
    static constexpr float kSwipeLength = 100.0f;
    PlaneCreate_view* desk() const { return layerChild<PlaneCreate_view>(); }
    stage::Node* checkpoint(int k) const {
        return findAllByFile(plane::kCheckpointFile, desk())[static_cast<std::size_t>(k)];
    }
    // A swipe that begins on the checkpoint's centre, as the window sees it.
    void swipe(int k, float dx, float dy) {
        stage::Vec2 from = boxOnScreen(checkpoint(k));
        drag(from.x, from.y, from.x + dx, from.y + dy, 0.2f);
        step();
    }
    // The way a swipe must go to fold.
    static stage::Vec2 rightWay(plane::Swipe swipe) {
        return swipe == plane::Swipe::Left    ? stage::Vec2{-kSwipeLength, 0.0f}
               : swipe == plane::Swipe::After ? stage::Vec2{0.0f, kSwipeLength}
                                              : stage::Vec2{kSwipeLength, 0.0f};
    }
    // Folds every step from 2 up to and including `last` (11: the plane is ready).
    void foldTo(int last) {
        for (int s = 2; s <= last; ++s) {
            stage::Vec2 way = rightWay(s == plane::kLastStep ? plane::kLastSwipe : plane::foldStep(s).swipe);
            swipe(s - 2, way.x, way.y);
        }
    }

    ScriptedChances chances_;
};

}  // namespace game::test
