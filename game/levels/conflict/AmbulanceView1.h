// The emergency call: a phone on a popup panel and a voice asking for 911. Only the blinking key takes
// a tap, so the player is led through 9, 1, 1 and the call button one at a time; a small clear spot
// starts the number over. The call rings and the chain fades into the ambulance ride.
#pragma once

#include <array>
#include <string>

#include "game/kit/LevelScene.h"

namespace stage {
class Label;
class Node;
class Sprite;
}  // namespace stage

namespace game {

// The effect id of the call's voice line.
extern unsigned int TagVocal;

class AmbulanceView1 : public LevelScene {
public:
    static stage::Scene* createScene();

    AmbulanceView1() : LevelScene(LevelClass::AmbulanceView1) {}

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these; the last two have empty file names.
    void Tap_Sound();
    void Entry_Sound() {}
    void Start_Vocal() override {}

    // A key or the call button is live while it blinks.
    static bool isBlinking(const stage::Node* node);
    const std::string& getDialledNumber() const { return dialledNumber_; }

protected:
    void createContent() override;

private:
    void addPhone();
    static void startBlink(stage::Node* node);
    static void stopBlink(stage::Node* node);
    // The key under the point (in the phone's space) that blinks, or -1.
    int liveKeyAt(const stage::Vec2& point) const;
    void pressKey(int index);
    void clearNumber();
    void call();
    void showNumber();

    stage::Sprite* storyBackground_ = nullptr;
    stage::Sprite* popupBackground_ = nullptr;
    stage::Sprite* phoneBody_ = nullptr;
    stage::Sprite* dialPicture_ = nullptr;
    stage::Sprite* callButton_ = nullptr;
    std::array<stage::Sprite*, 12> numberKeys_{};
    stage::Label* numberLabel_ = nullptr;
    std::string dialledNumber_;
};

}  // namespace game
