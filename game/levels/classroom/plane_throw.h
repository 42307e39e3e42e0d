// Level 5, the paper-plane game, seen from behind the class. After the story card the plane is
// folded on a desk laid over the classroom (PlaneCreate_view); then the player throws it at the
// student the "HiT" arrow marks while the teacher, turning round at random, is at the board. Ten
// points raise the level; a catch or the end of the clock costs a life (PT_popup). The game never
// ends: it is left through the pause popup.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlaneThrowLayout.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class plane_throw : public LevelScene {
public:
    static stage::Scene* createScene();

    plane_throw() : LevelScene(LevelClass::plane_throw) {}

    // Every frame: the folding desk once the card is gone, and the clock again once a popup that
    // stopped it has gone.
    void update(float dt) override;
    // Every frame: while she is not already turning, the teacher writes for a drawn while, faces the
    // class for 2 s and turns back to the board.
    void teacherFlipd();
    // Marks a new student with the jumping arrow; a new one is marked every 5 s.
    void hitinghint();
    // Every second while the clock runs.
    void timerCounter();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList reminderLines() const override;
    NameList idleVoicePrefixes() const override;

private:
    void createCard();
    void createBags();
    void createTeacher();
    void createStudents();
    void buildIdleLists();
    void createHitBoxes();
    void createHandAndPlane();
    void createArrow();
    void createBoards();
    void startOpening();

    // The teacher and the arrow.
    void faceClass();
    void turnToBoard();
    void hideArrow();
    void showArrow();
    void runTargetChain();

    // The clock and the result popup.
    void startClock();
    void stopClock();
    void openResult();
    template <class Popup>
    bool stands() const;

    // The game touch, the throw, its landing and its judgement (PlaneThrowPlay.cpp).
    void gameTouch();
    void catchThrow();
    void throwAt(int target);
    void playHitSound(int target);
    void land(int target);
    void hideArrowAfterLanding(int target);
    void judge(int target);
    void levelUp();


    bool rulesOpen_ = false;
    bool foldStarted_ = false;
    // A result popup stands, and whether the clock ran when it came.
    bool resultOpen_ = false;
    bool clockRanBeforeResult_ = false;

    stage::Sprite* rulesButton_ = nullptr;
    stage::Sprite* wallLight_ = nullptr;
    std::array<stage::Sprite*, plane::kTargetCount> hitBoxes_{};
    stage::Sprite* hand_ = nullptr;
    stage::Sprite* plane_ = nullptr;
    stage::SkeletonNode* frontTeacher_ = nullptr;
    stage::SkeletonNode* backTeacher_ = nullptr;
    std::array<stage::SkeletonNode*, plane::kStudentCount> students_{};
    // Built once; the idle loops read them for the life of the scene.
    std::array<std::vector<const char*>, plane::kStudentCount> idleLists_;
    stage::Sprite* arrow_ = nullptr;
    stage::Label* hitLabel_ = nullptr;
    int targetIndex_ = 0;
    stage::SkeletonNode* questionMark_ = nullptr;
    plane::CounterBoard scoreBoard_;
    plane::CounterBoard levelBoard_;
    plane::CounterBoard lifeBoard_;
    plane::CounterBoard clockBoard_;
    int teacherWait_ = 0;
};

}  // namespace game
