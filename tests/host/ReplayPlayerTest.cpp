/*
 * Plays short replay texts against a running Director and checks which touches arrive, where and
 * at what game time. load() parses a text into a ReplayPlayer, play() drives frames around it, and
 * listeners on the scenes' layers fill the one seen list that the tests compare. The order within
 * a frame is fixed: beforeFrame() sends input, step() ticks the game, afterDraw() follows. The
 * tapon tests add scaled, hidden and transparent sprites to that scene to check which node is
 * picked and where the tap lands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"
#include "host/ReplayPlayer.h"
#include "host/TouchInput.h"

namespace {

using stage::Director;
using stage::Vec2;

struct Seen {
    char phase;  // d, m, u
    Vec2 at;
    double time;
};

// Records every touch it is given, with the game time.
void listen(stage::Node* node, std::vector<Seen>& seen) {
    auto* listener = stage::EventListenerTouchOneByOne::create();
    // Holds the vector by reference, so it must outlive the node. The fixture's seen member is
    // shared by both layers' listeners, which puts their touches in one list.
    auto record = [&seen](char phase, stage::Touch* touch) {
        seen.push_back({phase, touch->getLocation(), Director::getInstance()->getElapsedTime()});
    };
    // The comma records the touch first and then returns true, which claims it so that its moves
    // and its release are delivered too.
    listener->onTouchBegan = [record](stage::Touch* t, stage::Event*) { return record('d', t), true; };
    listener->onTouchMoved = [record](stage::Touch* t, stage::Event*) { record('m', t); };
    listener->onTouchEnded = [record](stage::Touch* t, stage::Event*) { record('u', t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

// A class of its own because wait-scene finds a scene by its layer's class name. FirstLayer is
// there for the same reason: the timeout message names it as the scene showing.
class SecondLayer : public stage::Layer {
public:
    static SecondLayer* create() { return stage::createInitialised<SecondLayer>([](SecondLayer& l) { return l.init(); }); }
};

class FirstLayer : public stage::Layer {
public:
    static FirstLayer* create() { return stage::createInitialised<FirstLayer>([](FirstLayer& l) { return l.init(); }); }
};

stage::Scene* sceneWith(stage::Layer* layer) {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(layer);
    return scene;
}

class ReplayPlayerTest : public stage::test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        FirstLayer* first = FirstLayer::create();
        // Listening starts before boot(), so no touch of the first frame can be missed.
        listen(first, seen);
        boot(sceneWith(first));
    }

    // Replaces the player but not the clock or the scene. A second script in the same test
    // therefore starts late, and its lines with past times are due at once. Empty shots means that
    // no folder was given.
    host::ReplayPlayer& load(const std::string& text, const std::string& shots = "") {
        host::ReplayParseResult parsed = host::parseReplay(text, "play.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        player = std::make_unique<host::ReplayPlayer>(parsed.commands, "play.txt", input, shots);
        return *player;
    }

    // The program's frame: the replay's input, the tick, the replay's screenshots.
    void play(double seconds) {
        // Rounds instead of cutting off, since a product such as 60.4 * 60 may come out just under
        // the whole number and lose a frame.
        int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames && !player->failed(); ++i) {
            // Gets the time before the tick, so a line for 0.5 s goes out in the frame that starts
            // at 0.5 s, and its touch is recorded with that time.
            player->beforeFrame(Director::getInstance()->getElapsedTime());
            step();
            player->afterDraw();
        }
    }

    std::vector<Seen> seen;
    host::TouchInput input{nullptr};
    std::unique_ptr<host::ReplayPlayer> player;
};

// Far below a frame's 1/60 s, so an event one frame off still fails.
constexpr double kNear = 1e-3;

TEST_F(ReplayPlayerTest, RelativeTimesFollowThePreviousLineAndTheSceneThatAppeared) {
    load("0.5 tap 10 20\n"
         "+0.25 down 30 40\n"
         "+0 up 30 40\n"
         "1 wait-scene SecondLayer\n"
         "+0.5 drag 0 0 60 120 0.05\n"
         "+0.5 tap 70 80\n");
    // The second scene shows at 2 s; its layer records from then on.
    Director::getInstance()->getRunningScene()->scheduleOnce(
        [this](float) {
            SecondLayer* second = SecondLayer::create();
            listen(second, seen);
            Director::getInstance()->replaceScene(sceneWith(second));
        },
        2.0f, "next");
    // Taken from the observer, since a replaced scene may show a frame after the request. The
    // expected times after the wait build on this measured value.
    double sceneShown = 0.0;
    Director::getInstance()->setSceneChangedObserver(
        [&](stage::Scene*) { sceneShown = Director::getInstance()->getElapsedTime(); });
    play(4.0);
    ASSERT_TRUE(player->finished()) << player->position() << " " << player->error();
    // Two for each tap, two for the down and up lines and five for the drag make 11. It must hold
    // before the loop, which indexes expected by the size of seen.
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_NEAR(sceneShown, 2.0 + kFrame, kFrame + kNear);
    struct Expect {
        char phase;
        double time;
        Vec2 at;
    };
    const Expect expected[] = {
        {'d', 0.5, {10, 20}},       {'u', 0.5 + kFrame, {10, 20}},
        {'d', 0.75, {30, 40}},      {'u', 0.75, {30, 40}},
        {'d', sceneShown + 0.5, {0, 0}},
        {'m', sceneShown + 0.5 + kFrame, {20, 40}},
        {'m', sceneShown + 0.5 + 2 * kFrame, {40, 80}},
        {'m', sceneShown + 0.5 + 3 * kFrame, {60, 120}},
        {'u', sceneShown + 0.5 + 3 * kFrame, {60, 120}},
        // +S counts from when the drag started.
        {'d', sceneShown + 1.0, {70, 80}},  {'u', sceneShown + 1.0 + kFrame, {70, 80}},
    };
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].phase, expected[i].phase) << i;
        EXPECT_NEAR(seen[i].time, expected[i].time, kNear) << i;
        EXPECT_NEAR(seen[i].at.x, expected[i].at.x, kNear) << i;
        EXPECT_NEAR(seen[i].at.y, expected[i].at.y, kNear) << i;
    }
}

TEST_F(ReplayPlayerTest, AWaitSceneThatNeverComesFailsAfterSixtySecondsNamingTheLine) {
    load("# nothing changes\n0.5 wait-scene SecondLayer\n+1 tap 1 1\n");
    // The wait starts at 0.5 s, so its 60 seconds run out at 60.5 s: 60.4 s is just short of that,
    // and 0.2 s more passes it.
    play(60.4);
    EXPECT_FALSE(player->failed());
    play(0.2);
    EXPECT_EQ(player->error(), "play.txt:2: wait-scene SecondLayer: not shown within 60 game seconds (showing FirstLayer)");
    // The tap after the failed wait must not be sent.
    EXPECT_TRUE(seen.empty());
}

TEST_F(ReplayPlayerTest, AScreenshotNeedsPixels) {
    load("0.1 shot start\n", testing::TempDir() + "replay-shots");
    play(0.5);
    EXPECT_EQ(player->error(), "play.txt:1: shot start: this run has no pixels to save (OpenGL did not start)");
    // The clock already stands past 0.1 s, so this shot runs at once. The absent folder is
    // reported ahead of the absent pixels.
    load("0.1 shot start\n");
    play(0.5);
    EXPECT_EQ(player->error(), "play.txt:1: shot needs --shots DIR");
}

TEST_F(ReplayPlayerTest, AHostLineRunsOnAnotherThreadAndTakesEffectOnTheNextFrame) {
    load("0.5 host PauseView\n1 host ResumeView\n");
    play(0.5);
    // Called by hand to look between the two halves of a frame: the callback has been sent but
    // must not act until the tick.
    player->beforeFrame(Director::getInstance()->getElapsedTime());
    EXPECT_FALSE(Director::getInstance()->isPaused());
    step();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    // The second line can only come due if game time goes on while the Director is paused.
    play(0.6);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(player->finished());
}

// Three pictures from the same file in a scene squashed as the game squashes it for the banner: the
// tap must land inside the chosen node's own box, through every ancestor's transform.
class TapOnTest : public ReplayPlayerTest {
protected:
    void SetUp() override {
        ReplayPlayerTest::SetUp();
        stage::Scene* scene = Director::getInstance()->getRunningScene();
        // With the anchor at the bottom centre, the squash pulls everything down towards the
        // bottom edge, so a tap that left out the scene's transform would be off in height.
        scene->setAnchorPoint({0.5f, 0.0f});
        scene->setScaleY(0.91f);
        stage::Node* layer = scene->getChildren().front();
        const Vec2 places[] = {{100, 900}, {400, 500}, {650, 120}, {300, 300}};
        for (const Vec2& at : places) {
            stage::Sprite* sprite = stage::Sprite::create("tapon-box.png");
            sprite->setPosition(at);
            sprite->setScale(0.5f, 1.5f);
            layer->addChild(sprite, 1);
            boxes.push_back(sprite);
        }
        // The third is hidden through its parent: it does not count, its opacity would not matter.
        stage::Node* hider = stage::Node::create();
        layer->addChild(hider, 2);
        // The parent's reference goes away on removal; the extra one keeps the sprite alive until
        // its new parent holds it.
        boxes[2]->retain();
        boxes[2]->removeFromParentAndCleanup(false);
        hider->addChild(boxes[2]);
        boxes[2]->release();
        hider->setVisible(false);
        // Zero opacity still counts as visible, so this box keeps its place in the numbering.
        boxes[3]->setOpacity(0);
        boxes[3]->setLocalZOrder(0);  // drawn first
    }

    // Which of the boxes holds the point the layer saw.
    int hit(const Seen& touch) const {
        // Goes back from the touched point through every ancestor's transform into each box's own
        // coordinates, and gives -1 when no box holds it.
        for (size_t i = 0; i < boxes.size(); ++i) {
            Vec2 local = boxes[i]->convertToNodeSpace(touch.at);
            if (stage::Rect(Vec2::ZERO, boxes[i]->getContentSize()).containsPoint(local)) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<stage::Sprite*> boxes;
};

TEST_F(TapOnTest, TapsTheFrontMostOrTheNthVisibleNodeInsideItsOnScreenBox) {
    load("0.1 tapon tapon-box.png\n"
         "0.2 tapon tapon-box.png 1\n"
         "0.3 tapon tapon-box.png 3\n");
    play(0.5);
    ASSERT_TRUE(player->finished()) << player->error();
    // Each tap records a down and an up, so the three taps start at 0, 2 and 4. The numbering runs
    // boxes[3], boxes[0], boxes[1]: number 1 is boxes[3], and number 3 is boxes[1], the same as
    // with no number.
    ASSERT_EQ(seen.size(), 6u);
    // Back to front: the transparent one (z 0), then the first two; the hidden one is not counted.
    EXPECT_EQ(hit(seen[0]), 1);
    EXPECT_EQ(hit(seen[2]), 3);
    EXPECT_EQ(hit(seen[4]), 1);
    EXPECT_EQ(seen[4].at.x, seen[0].at.x);
}

TEST_F(TapOnTest, NoSuchNodeIsAnErrorNamingTheLineAndTheFile) {
    load("0.1 tapon tapon-box.png 4\n");
    play(0.3);
    EXPECT_EQ(player->error(), "play.txt:1: tapon \"tapon-box.png\" 4: only 3 visible nodes are drawn from it");
    load("\n0.1 tapon \"not here.png\"\n");
    play(0.3);
    EXPECT_EQ(player->error(), "play.txt:2: tapon \"not here.png\": no visible node is drawn from it");
    EXPECT_TRUE(seen.empty());
}

}  // namespace
