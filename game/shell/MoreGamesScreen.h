// The maker's other games as a slideshow in a panel: one dot per picture, Download opens the store
// link of the picture on show, Close and Cancel leave. Pictures and links are the host's more-apps
// lists, read afresh at every slide. Nothing in the game's flow shows it; testers reach it by its
// class name. It takes every touch.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class MoreGamesScreen : public stage::Layer {
public:
    static MoreGamesScreen* create();
    static stage::Scene* createScene();

    bool init() override;
    // The next picture (back to the first after the last) and its dot.
    void RefreshMoreInterstital();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    // The back key does nothing here; its listener comes on a second in.
    void onKeyReleased(stage::KeyCode, stage::Event*) {}
    void EnabledKeyBack();

    stage::EventListenerKeyboard* getKeyListener() const { return keyListener_; }

    stage::Sprite* getPanel() const { return panel_; }
    stage::Sprite* getSlide() const { return slide_; }
    stage::Sprite* getCloseButton() const { return close_; }
    stage::Sprite* getDownloadButton() const { return download_; }
    stage::Sprite* getCancelButton() const { return cancel_; }
    const std::vector<stage::Sprite*>& getDots() const { return dots_; }
    std::size_t getSlideIndex() const { return slideIndex_; }

private:
    bool buildPanel();
    bool addButtons();
    void addDots();
    void markDot();
    // Takes the screen away: out of whatever holds it, or, standing as its own scene, on to the
    // level select.
    void leave();

    // Children, kept by the tree; the listener, by the dispatcher.
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::Layer* container_ = nullptr;
    stage::Sprite* panel_ = nullptr;
    stage::Sprite* close_ = nullptr;
    stage::Sprite* download_ = nullptr;
    stage::Sprite* cancel_ = nullptr;
    stage::Sprite* slide_ = nullptr;
    std::vector<stage::Sprite*> dots_;
    std::size_t slideIndex_ = 0;
};

}  // namespace game
