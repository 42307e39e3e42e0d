// Level 4 on stage with the stand-in pack: where its nodes are found, and what its tests do to it the
// way a child does: wait for the paper, tap it, trace a letter along its checkpoints; tap through the
// talk outside.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/DesignPlace.h"
#include "game/levels/classroom/ClassLayout.h"
#include "game/levels/classroom/ClassScript.h"
#include "game/levels/classroom/ClassOutsideScript.h"
#include "game/levels/classroom/ClassView.h"
#include "game/levels/classroom/Class_Outside.h"
#include "game/levels/classroom/MessageLetters.h"
#include "harness/LevelFixture.h"

namespace game::test {

class ClassroomFixture : public LevelFixture {
protected:
    static constexpr const char* kTapArea = "next_btn use.png";

    // The opening line at 1 s, step 1 six seconds later, the first paper's voice 11.4 s after that.
    static constexpr float kFirstPaperAt = 18.4f;
    // From the written message to the next paper: the paper closes (1 s), the note step (1 s), the
    // call (13.2 s), the paper step (8.4 s) and its voice (1 s).
    static constexpr float kWrittenToNextPaper = 24.6f;

    ClassView* bootClass() {
        ClassView* scene = bootLevel<ClassView>();
        step();
        return scene;
    }
    ClassView* classView() const { return level<ClassView>(); }

    stage::SkeletonNode* student(int index) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(classroom::kStudents[static_cast<std::size_t>(index)].json));
    }
    stage::Node* paper() const { return findByTag(ClassView::kPaperTag); }
    stage::Node* nextButton() const { return findByFile(classroom::kNextButton); }

    // Where a design point of the scene layer shows in the window.
    stage::Vec2 onScreen(const stage::Vec2& design) const {
        return runningLayer()->convertToWorldSpace(fitted(DesignPlace{design.x, design.y}));
    }
    // The middle of the paper on the table, which the hint hand points at.
    stage::Vec2 paperOnTable() const {
        float half = classroom::kPaperSide / 2.0f;
        return onScreen({classroom::kPaperCorner.x + half, classroom::kPaperCorner.y + half});
    }

    // Runs on until the paper asks for its tap, then taps it: the popup stands.
    void openPaper(float limit) {
        ASSERT_TRUE(runUntilPlayed(classroom::kTapPaperVoice, limit, timesPlayed(classroom::kTapPaperVoice) + 1));
        advance(0.1f);
        tap(paperOnTable());
        ASSERT_NE(paper(), nullptr);
    }

    // The checkpoints of letter 1..8 of message 1..3, in the design frame.
    static std::span<const stage::Vec2> letterPoints(int message, int letter) {
        const classroom::MessageLetters& letters = classroom::messageLetters(message);
        return classroom::letterCheckpoints(letters, letters.letters[static_cast<std::size_t>(letter - 1)]);
    }

    // One touch along the points: down on the first, a move a frame to each, up on the last.
    void stroke(std::span<const stage::Vec2> points) {
        stage::Vec2 first = onScreen(points.front());
        down(first.x, first.y);
        step();
        for (const stage::Vec2& point : points) {
            stage::Vec2 at = onScreen(point);
            move(at.x, at.y);
            step();
        }
        stage::Vec2 last = onScreen(points.back());
        up(last.x, last.y);
        step();
    }
    // One move of the finger between two design points of the layer.
    void moveOnce(const stage::Vec2& from, const stage::Vec2& to) {
        stage::Vec2 a = onScreen(from);
        stage::Vec2 b = onScreen(to);
        down(a.x, a.y);
        step();
        move(b.x, b.y);
        step();
        up(b.x, b.y);
        step();
    }
    void traceLetter(int message, int letter) { stroke(letterPoints(message, letter)); }
    void traceMessage(int message) {
        for (int letter = 1; letter <= classroom::kLettersPerMessage; ++letter) traceLetter(message, letter);
    }

    // Outside the class.
    Class_Outside* outsideScene() const { return level<Class_Outside>(); }
    void tapLine() { tapBox(findByFile(kTapArea)); }
    // Waits until the dialogue takes a tap again.
    void waitForTyping(float limit = 8.0f) {
        ASSERT_GT(waitFor([&] { return outsideScene()->getTypewriterCount() == 0; }, limit), -1.0f);
    }
    // From a fresh scene: the first tap takes the card away and shows line 1; on up to the line.
    void playTo(int number) {
        while (outsideScene()->getLineNumber() < number) {
            waitForTyping();
            tapLine();
        }
    }
    // Seconds from a line's tap until the next tap goes through: one step a character and one more,
    // and the tail.
    static float acceptsAfter(int number) {
        return static_cast<float>(std::string(outside::dialogueLine(number).text).size() + 1) * 0.05f + 1.0f;
    }
};

}  // namespace game::test
