// Global z groups a whole drawing: groups of ascending global z, each in tree order, the touch order
// its reverse; clipping nodes and render textures group what they draw within themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace stage;

namespace {

using Names = std::vector<std::string>;

// A node that notes its name when drawn.
class Marker : public Node {
public:
    // The log is borrowed and must outlive the node, which writes to it whenever it is drawn.
    static Marker* create(const std::string& name, Names* log) {
        auto* marker = createAutoreleased<Marker>();
        marker->setName(name);
        marker->log_ = log;
        return marker;
    }
    void draw(Renderer&, const AffineTransform&) override { log_->push_back(getName()); }

private:
    Names* log_ = nullptr;
};

// Notes render-target and clip boundaries in the same log, so a test sees what drew inside them.
class BoundaryLog : public NullRenderer {
public:
    // The renderer is handed to the director but writes to a list owned by the fixture, so that
    // list has to outlast it.
    explicit BoundaryLog(Names* log) : log_(log) {}
    void pushRenderTarget(Texture2D*) override { log_->push_back("target{"); }
    void popRenderTarget() override { log_->push_back("}"); }
    void beginClipMask(float, bool) override { log_->push_back("clip{"); }
    void beginClipContent() override { log_->push_back("|"); }
    void endClip() override { log_->push_back("}"); }

private:
    Names* log_;
};

bool isBoundary(const std::string& entry) { return entry == "target{" || entry == "clip{" || entry == "|" || entry == "}"; }

// Takes its argument by value, so erasing leaves the caller's list intact.
Names withoutBoundaries(Names entries) {
    std::erase_if(entries, isBoundary);
    return entries;
}

enum class Holder { Scene, RenderTexture };

struct Spec {
    const char* name;
    // A parent has to be listed before its children, because build() looks it up by name and the
    // lookup throws if it is missing.
    const char* parent;  // nullptr: the holder's root
    int localZ = 0;
    float globalZ = 0.0f;
    bool clips = false;  // a clipping node (with a visible stencil) instead of a marker
};

struct Case {
    const char* what;
    std::vector<Spec> tree;  // in order of addition
    // For a clipping node, the stencil is drawn between "clip{" and "|" and the content between
    // "|" and "}".
    Names drawn;             // markers and boundaries, back to front
    Holder holder = Holder::Scene;
};

class GlobalZOrderTest : public test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // Both lists are cleared here because one test calls SetUp again for each of its cases, on
        // the same fixture object.
        log.clear();
        touched.clear();
        Director::getInstance()->setRenderer(std::make_unique<BoundaryLog>(&log));
    }

    // Builds the tree under root; marker names get a touch listener that notes them and lets the
    // touch go on.
    void build(Node* root, const std::vector<Spec>& tree) {
        std::map<std::string, Node*> made;
        for (const Spec& spec : tree) {
            // The stencil is a plain node that draws nothing, so no name appears between the
            // opening of a clip and its content.
            Node* node = spec.clips ? static_cast<Node*>(ClippingNode::create(Node::create())) : Marker::create(spec.name, &log);
            node->setName(spec.name);
            node->setGlobalZOrder(spec.globalZ);
            (spec.parent ? made.at(spec.parent) : root)->addChild(node, spec.localZ);
            made[spec.name] = node;
            // Clipping nodes get no listener, which keeps the touch list comparable with the
            // markers alone.
            if (spec.clips) continue;
            auto* listener = EventListenerTouchOneByOne::create();
            // The name is copied into a string of its own, and declining the touch lets every
            // marker behind this one hear it too.
            listener->onTouchBegan = [this, name = std::string(spec.name)](Touch*, Event*) {
                touched.push_back(name);
                return false;
            };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        }
    }

    Names log;
    Names touched;
};

TEST_F(GlobalZOrderTest, DrawAndTouchOrderOfSmallTrees) {
    // Take the case of equal global z. Under the root, local z and arrival give x, z, w, y, with
    // x1 before its parent x because its local z is -1. Only z is in group 0, so it is drawn
    // first, and group 5 then keeps the tree order: x1, x, w, y.
    const Case cases[] = {
        {"a node of global z 500 draws above the whole 0 group, later parents included",
         {{"a", nullptr}, {"a1", "a", 0, 500}, {"b", nullptr}, {"b1", "b"}},
         {"a", "b", "b1", "a1"}},
        {"children of default global z under a parent of 500 stay in the 0 group",
         {{"p", nullptr, 0, 500}, {"p1", "p"}, {"p2", "p", -1}, {"q", nullptr}},
         {"p2", "p1", "q", "p"}},
        {"equal global z keeps tree order: local z, then arrival",
         {{"x", nullptr, 0, 5}, {"x1", "x", -1, 5}, {"y", nullptr, 2, 5}, {"z", nullptr, 1}, {"w", nullptr, 1, 5}},
         {"z", "x1", "x", "w", "y"}},
        {"a negative global z goes below the 0 group whatever its local z",
         {{"m", nullptr, 5}, {"n", nullptr, 9, -1}, {"n1", "n"}},
         {"n", "m", "n1"}},
        {"inside a clipping node the groups stay within its content",
         {{"clip", nullptr, 0, 0, true}, {"k1", "clip", 0, 500}, {"k2", "clip"}, {"s", nullptr}, {"t", nullptr, 0, 100}},
         {"clip{", "|", "k2", "k1", "}", "s", "t"}},
        {"a clipping node takes its place by its own global z",
         {{"clip", nullptr, 0, 50, true}, {"k", "clip"}, {"u", nullptr}},
         {"u", "clip{", "|", "k", "}"}},
        {"a render texture groups what it draws",
         {{"a", nullptr}, {"a1", "a", 0, 500}, {"b", nullptr}, {"b1", "b"}},
         {"target{", "a", "b", "b1", "a1", "}"},
         Holder::RenderTexture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh stage and renderer, so nodes, listeners and log entries of
        // the previous one cannot leak into it.
        TearDown();
        SetUp();
        Scene* scene = boot(Scene::create());
        if (c.holder == Holder::RenderTexture) {
            // This root is not on stage, so the test holds the reference that keeps it alive.
            RefPtr<Node> root = Node::create();
            build(root.get(), c.tree);
            RenderTexture* texture = RenderTexture::create(8, 8);
            ASSERT_NE(texture, nullptr);
            // The drawing happens within this call, so no frame is stepped. The walk and touch
            // checks are skipped because the tree is not part of the running scene.
            texture->drawNode(root.get());
            EXPECT_EQ(log, c.drawn);
            continue;
        }
        build(scene, c.tree);
        step();
        EXPECT_EQ(log, c.drawn);

        Names walked;
        // The walk also visits nodes that log nothing when drawn, such as the scene and clipping
        // nodes, so only markers are collected.
        scene->forEachInDrawOrder([&](Node* node) {
            if (dynamic_cast<Marker*>(node)) walked.push_back(node->getName());
        });
        EXPECT_EQ(walked, withoutBoundaries(c.drawn)) << "the walk tests and taps use";

        tap(10, 10);
        Names frontToBack = withoutBoundaries(c.drawn);
        // What is drawn last lies in front and must hear the touch first. No marker claims it, so
        // the whole reversed list is expected.
        std::reverse(frontToBack.begin(), frontToBack.end());
        EXPECT_EQ(touched, frontToBack) << "touch order";
    }
}

TEST_F(GlobalZOrderTest, ChangingGlobalZRegroupsTheNextFrameOnly) {
    Scene* scene = boot(Scene::create());
    build(scene, {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}});
    step();
    EXPECT_EQ(log, (Names{"a", "b", "c"}));

    scene->getChildByName("a")->setGlobalZOrder(1);
    // The log grows with every frame, so it is emptied to show the next one alone.
    log.clear();
    step();
    EXPECT_EQ(log, (Names{"b", "c", "a"}));
    // Siblings keep their tree order: a is still the first child.
    EXPECT_EQ(scene->getChildren().front()->getName(), "a");

    // Back in group 0, the node returns to first place, since its position among the children did
    // not change.
    scene->getChildByName("a")->setGlobalZOrder(0);
    log.clear();
    step();
    EXPECT_EQ(log, (Names{"a", "b", "c"}));
}

}  // namespace
