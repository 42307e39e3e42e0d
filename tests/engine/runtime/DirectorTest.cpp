/*
 * Runs the Director frame by frame through scene switches, pausing, coordinate mapping and fades,
 * and checks what each frame leaves behind. Scenes write their life-cycle calls to one log owned
 * by the fixture, so the order of calls across several scenes can be read from a single list. A
 * test asks for a switch and then steps the harness, because the request takes effect when the
 * next frame starts. Counters attached to a scene show whether timers and touches still reach it
 * once it is covered, replaced or in the middle of a fade.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TransitionFade.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

using namespace stage;

namespace {

// A scene that logs its life-cycle calls under its name.
class LoggedScene : public Scene {
public:
    // The log is borrowed and must outlive the scene. It is set here, before the scene can be put
    // on stage, because the hooks below use it without a null check. The scene is autoreleased, so
    // a test that looks at it after it has left the stage must hold a reference of its own.
    static LoggedScene* create(std::vector<std::string>* log, const std::string& name) {
        auto* scene = createAutoreleased<LoggedScene>();
        scene->log_ = log;
        scene->name_ = name;
        return scene;
    }
    // In all four hooks the base class runs first, so a logged line means that the engine's part
    // of that step has returned.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log_->push_back(name_ + ":shown");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log_->push_back(name_ + ":leaving");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + ":exit");
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class DirectorTest : public test::Harness {
protected:
    Director* director() { return Director::getInstance(); }
    LoggedScene* scene(const std::string& name) { return LoggedScene::create(&log_, name); }
    // Counts frames on which the scene's timers run.
    int* countTicks(Node* node) {
        // The closure and keep_ share the counter, so the plain pointer handed back stays valid
        // even after the scene and its timer are destroyed.
        auto ticks = std::make_shared<int>(0);
        node->schedule([ticks](float) { ++*ticks; }, "ticks");
        keep_.push_back(ticks);
        return ticks.get();
    }
    // A claiming listener on the node that counts touches begun.
    int* countTouches(Node* node) {
        auto touches = std::make_shared<int>(0);
        auto* listener = EventListenerTouchOneByOne::create();
        // The raised count is above zero, so one expression both counts the touch and claims it.
        listener->onTouchBegan = [touches](Touch*, Event*) { return ++*touches > 0; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        keep_.push_back(touches);
        return touches.get();
    }

    std::vector<std::string> log_;
    std::vector<std::shared_ptr<int>> keep_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(DirectorTest, ReplacingTakesEffectAtTheStartOfTheNextFrame) {
    RefPtr<LoggedScene> first = scene("a");  // kept to look at after it is gone from the stage
    boot(first.get());
    int* firstTicks = countTicks(first.get());
    step();
    LoggedScene* second = scene("b");
    // The hook runs as the switch happens, while the outgoing scene still runs.
    std::vector<std::pair<Scene*, Scene*>> hooked;
    director()->setSceneReplaceHook([&](Scene* incoming) { hooked.emplace_back(incoming, runningScene()); });
    // The call only queues the switch: until the next step the old scene runs on and the hook
    // stays silent.
    director()->replaceScene(second);
    EXPECT_EQ(runningScene(), first.get());
    EXPECT_TRUE(hooked.empty());
    step();
    EXPECT_EQ(runningScene(), second);
    EXPECT_EQ(hooked, (std::vector<std::pair<Scene*, Scene*>>{{second, first.get()}}));
    // The old scene gets both of its leaving calls before the new one enters, so without a
    // transition the two do not overlap.
    EXPECT_EQ(log_, (Lines{"a:enter", "a:shown", "a:leaving", "a:exit", "b:enter", "b:shown"}));
    // The old scene was cleaned up: its timer ran on the first frame only.
    step(5);
    // The frame that made the switch adds no tick either, since the swap comes before that frame's
    // timers.
    EXPECT_EQ(*firstTicks, 1);
    EXPECT_FALSE(first->isScheduled("ticks"));
}

TEST_F(DirectorTest, APushedSceneSuspendsTheOneBelowUntilPopped) {
    LoggedScene* below = scene("below");
    boot(below);
    int* ticks = countTicks(below);
    int* touches = countTouches(below);
    // Unlike a replaced scene, a covered one is not cleaned up: it exits, but keeps its timer and
    // its listener for its return.
    director()->pushScene(scene("top"));
    step();
    EXPECT_EQ(director()->getSceneCount(), 2u);
    step(5);
    tap(10, 10);
    // The push came before any frame had run, and the switch precedes the timers, so even the
    // first step gives no tick.
    EXPECT_EQ(*ticks, 0);
    EXPECT_EQ(*touches, 0);

    director()->popScene();
    step();
    EXPECT_EQ(runningScene(), below);
    // The scene is back before the timers of the popping frame run, so that frame already counts.
    EXPECT_EQ(*ticks, 1);
    tap(10, 10);
    EXPECT_EQ(*touches, 1);
    EXPECT_EQ(log_, (Lines{"below:enter", "below:shown", "below:leaving", "below:exit", "top:enter", "top:shown",
                           "top:leaving", "top:exit", "below:enter", "below:shown"}));
}

TEST_F(DirectorTest, ReplacingAPushedSceneDropsTheScenesItCovered) {
    for (bool throughTransition : {false, true}) {
        SCOPED_TRACE(throughTransition ? "through a transition" : "directly");
        log_.clear();
        RefPtr<LoggedScene> below = scene("below");  // kept to look at after it is gone
        boot(below.get());
        int* ticks = countTicks(below.get());
        int ran = 0;
        // The closure would run after 30 frames. The test steps 61 after the replacement is asked
        // for, so a surviving action would show up in the count.
        below->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++ran; })));
        director()->pushScene(scene("top"));
        step();
        LoggedScene* next = scene("next");
        // The two branches have sibling pointer types, so one is cast to Scene* to give the
        // conditional a common type.
        director()->replaceScene(throughTransition ? static_cast<Scene*>(TransitionFade::create(0.2f, next)) : next);
        step();
        // The covered scene goes in the switching frame itself, even when a fade has only just
        // begun. The 60 frames that follow outlast the fade, which takes 12.
        EXPECT_EQ(director()->getSceneCount(), 1u);
        step(60);
        EXPECT_EQ(runningScene(), next);
        // Its timer and its closure went with it, never to run.
        EXPECT_EQ(*ticks, 0);
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(below->isScheduled("ticks"));
        EXPECT_EQ(below->getNumberOfRunningActions(), 0u);
        // The one reference left is the RefPtr above, so neither the stage nor the action still
        // holds the scene.
        EXPECT_EQ(below->referenceCount(), 1u);
        // Popping the last scene on the stack changes nothing: it keeps running.
        director()->popScene();
        step();
        EXPECT_EQ(runningScene(), next);
        // The second pass needs a fresh stage, so the harness is taken down and set up again by
        // hand inside the same test.
        TearDown();
        SetUp();
    }
}

TEST_F(DirectorTest, PausingStopsTimersButNotTasksOrDrawing) {
    Scene* running = boot(Scene::create());
    running->addChild(Sprite::create("pictures/box 40x20.png"));
    int* ticks = countTicks(running);
    int tasks = 0;
    director()->pause();
    director()->getScheduler()->runOnFrameThread([&] { ++tasks; });
    step(3);
    EXPECT_EQ(*ticks, 0);
    EXPECT_EQ(tasks, 1);
    // The sprite accounts for the single command; the scene itself draws nothing.
    EXPECT_EQ(director()->getRenderer()->commandsLastFrame(), 1u);
    // The clock keeps running during a pause: three frames of 1/60 s make 0.05 s.
    EXPECT_NEAR(director()->getElapsedTime(), 3 / 60.0, 1e-6);
    director()->resume();
    step();
    EXPECT_EQ(*ticks, 1);
}

TEST_F(DirectorTest, TheDesignFrameStretchesToTheWindow) {
    // The design size stays 768 by 1024, so x is scaled by 2 and y by 1. View pixels count y from
    // the top and design units from the bottom: pixel (1536, 0) becomes (1536 / 2, 1024 - 0) =
    // (768, 1024), and design (384, 256) goes back to (384 * 2, 1024 - 256) = (768, 768).
    director()->setFrameSize(1536, 1024);  // twice as wide, as high
    EXPECT_EQ(director()->getWinSize(), Size(768, 1024));
    Vec2 design = director()->convertToGL({1536, 0});  // top-right pixel corner
    EXPECT_EQ(design, Vec2(768, 1024));
    EXPECT_EQ(director()->convertToUI({384, 256}), Vec2(768, 768));

    // Touches from the host arrive in view pixels.
    boot(Scene::create());
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        seen = {touch->getLocation(), touch->getLocationInView()};
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, runningScene());
    director()->handleTouchBegan(0, {300, 1000});
    // Pixel (300, 1000) is design (150, 24), while the in-view location returns the pixels
    // unchanged.
    EXPECT_EQ(seen, (std::vector<Vec2>{{150, 24}, {300, 1000}}));
}

TEST_F(DirectorTest, ATransitionRunsWithTouchesOffAndHandsOverToTheIncomingScene) {
    auto renderer = std::make_unique<test::RecordingRenderer>();
    // The plain pointer is taken before the move hands ownership to the director, and is good for
    // as long as the director keeps this renderer.
    test::RecordingRenderer* recorder = renderer.get();
    director()->setRenderer(std::move(renderer));
    RefPtr<LoggedScene> outgoing = scene("out");
    boot(outgoing.get());
    // The red values 10 and 20 mark which scene a recorded vertex came from.
    outgoing->addChild(ColorLayer::create(Color4B(10, 0, 0, 255)));
    LoggedScene* incoming = scene("in");
    incoming->addChild(ColorLayer::create(Color4B(20, 0, 0, 255)));
    int* incomingTicks = countTicks(incoming);
    std::vector<Scene*> shown;
    director()->setSceneChangedObserver([&](Scene* scene) { shown.push_back(scene); });
    // The transition replaces the outgoing scene, then hands over to the incoming one the same way.
    using Hooked = std::vector<std::pair<Scene*, Scene*>>;
    Hooked hooked;
    director()->setSceneReplaceHook([&](Scene* scene) { hooked.emplace_back(scene, runningScene()); });

    auto* fade = TransitionFade::create(1.0f, incoming);
    director()->replaceScene(fade);
    step();
    EXPECT_EQ(hooked, (Hooked{{fade, outgoing.get()}}));
    // The incoming scene entered with the transition; its timers count from now.
    EXPECT_EQ(log_, (Lines{"out:enter", "out:shown", "out:leaving", "in:enter"}));
    // The incoming scene entered before this frame's timers ran, so the first frame of the fade
    // already counts.
    EXPECT_EQ(*incomingTicks, 1);
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(runningScene(), fade);

    // First half: the outgoing scene under a darkening cover; second half: the incoming one.
    step(14);
    ASSERT_EQ(recorder->lastFrame().size(), 2u);
    EXPECT_EQ(recorder->lastFrame()[0].vertices[0].color.r, 10);
    // Frame 15 of a 30-frame half gives 15 / 30 * 255 = 127.5, cut to 127. The test repeats the
    // cast so that both sides round the same way.
    EXPECT_EQ(recorder->lastFrame()[1].vertices[0].color.a, static_cast<uint8_t>(15 / 30.0f * 255));
    // This reaches frame 45, past the midpoint at 30, so the layer under the cover is now the
    // incoming scene's.
    step(30);
    EXPECT_EQ(recorder->lastFrame()[0].vertices[0].color.r, 20);

    // Frame 59 is the last one on which the fade is still the running scene.
    step(14);
    EXPECT_EQ(runningScene(), fade);
    step();  // frame 60: one second
    EXPECT_EQ(runningScene(), incoming);
    EXPECT_EQ(hooked, (Hooked{{fade, outgoing.get()}, {incoming, fade}}));
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    // The incoming scene is not entered a second time at the hand-over; it only hears that the
    // transition has finished.
    EXPECT_EQ(log_, (Lines{"out:enter", "out:shown", "out:leaving", "in:enter", "out:exit", "in:shown"}));
    // The observer hears of the incoming scene but not of the fade that carried it.
    EXPECT_EQ(shown, (std::vector<Scene*>{incoming}));
    EXPECT_FALSE(outgoing->isRunning());
    // One tick for each of the 60 frames: the hand-over neither skips nor doubles one.
    EXPECT_EQ(*incomingTicks, 60);
    step();
    // The cover and the outgoing layer are both gone, leaving one command.
    ASSERT_EQ(recorder->lastFrame().size(), 1u);
    EXPECT_EQ(recorder->lastFrame()[0].vertices[0].color.r, 20);
}

TEST_F(DirectorTest, ReplacingDuringATransitionFinishesItFirst) {
    boot(scene("a"));
    LoggedScene* b = scene("b");
    // The scene is inspected after the stage has let go of it, so the test takes a reference here
    // and gives it back at the end.
    b->retain();
    director()->replaceScene(TransitionFade::create(1.0f, b));
    step(10);
    director()->replaceScene(scene("c"));
    step();
    // Although its fade was cut short after 10 of 60 frames, b still gets the full sequence of
    // enter, shown, leaving and exit. Code that pairs set-up with tear-down in these hooks can
    // count on it.
    EXPECT_EQ(log_, (Lines{"a:enter", "a:shown", "a:leaving", "b:enter", "a:exit", "b:shown", "b:leaving", "b:exit",
                           "c:enter", "c:shown"}));
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(b->isRunning());
    b->release();
}

TEST_F(DirectorTest, ResetTearsScenesDownMidTransition) {
    RefPtr<LoggedScene> a = scene("a");
    boot(a.get());
    RefPtr<LoggedScene> b = scene("b");
    director()->replaceScene(TransitionFade::create(1.0f, b.get()));
    step(10);
    // Reset works at once, with no step. Ten frames into the fade both scenes are running, so both
    // have to be stopped, and the touches that the fade switched off must come back on.
    director()->reset();
    EXPECT_EQ(runningScene(), nullptr);
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}
