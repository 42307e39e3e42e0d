// The scene-graph node: tree, z order, geometry, colour, life cycle, actions, timers and drawing.
// Every screen, sprite, label, skeleton and particle system is a Node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace stage {

class Action;
class DrawList;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

// Repeat count that runs for the life of the node (timers and Repeat actions).
constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    using ScheduleCallback = std::function<void(float dt)>;
    using ChildAddedObserver = std::function<void(Node* parent, Node* child)>;

    static Node* create();
    virtual bool init();
    // Public so that createAutoreleased can build any node; use the create() factories.
    Node();
    ~Node() override;

    // --- Tree. A parent retains its children. Children are kept sorted for drawing by local z, then
    // order of arrival. Changing a child's local z gives it a new arrival, so it goes last among equal z.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Removal with cleanup stops the child's actions, timers and listeners, recursively.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Sets the child's local z and always gives it a new arrival (to the front of its equals).
    virtual void reorderChild(Node* child, int localZOrder);
    // Children are always kept sorted; kept for callers that ask for it.
    void sortAllChildren();
    // The scene this node stands in, or nullptr.
    Scene* getScene() const;
    // This node and its descendants, back to front as they draw (visible or not): the order touches
    // take, reversed.
    void forEachInDrawOrder(const std::function<void(Node*)>& visitor);

    // --- Order. Setting the local z it already has changes nothing. Global z (default 0) is
    // scene-wide and not inherited: a drawing goes in groups of ascending global z, each group in tree
    // order, so a node of global z 500 draws above every node of global z 0 wherever it stands, and
    // its own children of global z 0 draw with the 0 group.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setGlobalZOrder(float globalZOrder);
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    // --- Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- Geometry. Position is the anchor point's place in the parent (the lower-left corner for
    // nodes that ignore the anchor for position: layers and scenes). Rotation is clockwise degrees.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    // The content rectangle under the node's transform, as an axis-aligned box in the parent's space.
    // A hidden node keeps its box; a node at scale 0 has an empty box.
    virtual Rect getBoundingBox() const;

    // --- Transforms and conversions. World space is the design frame of the running scene's parent
    // (the director's screen); every ancestor's transform counts, scene squash included.
    // Cached; rebuilt only after the geometry changed. (Inline: drawing asks it of every node each frame.)
    const AffineTransform& getNodeToParentTransform() const {
        if (transformDirty_) rebuildTransform();
        return transform_;
    }
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- Visibility and colour. Opacity is exact integer state (0–255); cascading is off by default.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- Life cycle. onEnter runs when the node joins a running scene (recursively), onExit when it
    // leaves. Entering resumes the node's timers, actions and listeners, leaving pauses them, so
    // timers and actions added before entering start counting on enter.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    bool isTransitionFinished() const { return transitionFinished_; }

    // --- Actions (through the director's action manager).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // The actions the manager holds for this node; the game's "busy" test.
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfRunningActionsByTag(int tag) const;

    // --- Timers (through the director's scheduler), keyed by name per node. Re-scheduling a key
    // replaces the timer.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(ScheduleCallback callback, const std::string& key);  // every frame
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- Pause: the actions, timers, update and touch listeners this node has now (not its children).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // --- Drawing. visit draws this node and what stands under it now, grouped by global z; the tree
    // order is children with local z < 0, the node itself, then the rest. draw submits this node's own
    // triangles with its node-to-world transform.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Adds the visible part of this node's subtree to the list, in tree order.
    virtual void collectDrawing(DrawList& list, const AffineTransform& parentToWorld);
    // A node whose draw draws its children too (inside a stencil, say) is one item of its parent's
    // drawing: its children are grouped by global z among themselves, within it.
    virtual bool drawsChildrenItself() const { return false; }

    // --- User data.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // The picture or skeleton file this node shows, as the game named it ("" for none). Tests and
    // the replay's tapon find nodes by it.
    virtual std::string getSourceFileName() const { return {}; }

    // Sees every addChild anywhere (the program's trace and the tests use it). Pass {} to clear.
    static void setChildAddedObserver(ChildAddedObserver observer);

protected:
    // Called when this node's transform-relevant state changes.
    void markTransformDirty() { transformDirty_ = true; }
    void insertChild(Node* child, int localZOrder);
    // For nodes that draw their children themselves: the children's subtrees, grouped by global z.
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld);

private:
    friend class EventDispatcher;  // keeps listenerCount_

    void rebuildTransform() const;
    void detachChild(Node* child, bool cleanup);
    void placeChild(Node* child);
    void removeFromChildren(Node* child);
    void enterChild(Node* child);
    std::vector<Node*> childrenSnapshot() const;
    Color3B parentColorForCascade() const;
    uint8_t parentOpacityForCascade() const;

    // Ordered so that what drawing and the actions touch every frame sits in the first 128 bytes:
    // tree and flags, then geometry and the cached transform; the rest after.
    int localZOrder_ = 0;  // fills the padding after Ref's count
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    float globalZOrder_ = 0.0f;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool cascadeOpacity_ = false;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    // cos and sin of rotationCached_: most transforms are rebuilt for a move or a scale, not a turn.
    mutable float rotationCached_ = 0.0f;
    mutable float rotationCos_ = 1.0f;
    mutable float rotationSin_ = 0.0f;
    mutable AffineTransform transform_;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    unsigned orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    int listenerCount_ = 0;  // scene-graph listeners the dispatcher holds for this node
    std::string name_;

    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
};

}  // namespace stage
