/*
 * Keeps a tree of retained children sorted by local z and arrival number, and works out from it
 * the draw order, world transforms, cascaded colour and the entering and leaving of whole
 * subtrees. insertChild and detachChild tie together the parent link, the reference, the displayed
 * colour and the running state. Actions, timers and listeners live in the director's managers,
 * keyed by node, and pause, resume and cleanup pass on to them. Handlers may alter the tree during
 * a walk, so life-cycle walks use a copy of the child list and check parent_ before each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"

namespace stage {

namespace {

unsigned nextArrival() {
    // One counter serves all nodes, so arrival numbers can be compared between any two siblings,
    // whatever parents they had before.
    static unsigned counter = 0;
    return ++counter;
}

Node::ChildAddedObserver& childAddedObserver() {
    // A function-local static is built on first use, so an observer can be set during static
    // initialisation without depending on the order of source files.
    static Node::ChildAddedObserver observer;
    return observer;
}

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// Siblings sort by local z, then arrival; global z groups the whole drawing instead.
auto drawKey(const Node* node) { return std::make_pair(node->getLocalZOrder(), node->getOrderOfArrival()); }

bool drawsBeforeParent(const Node* child) { return child->getLocalZOrder() < 0; }

bool byGlobalZ(const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); }

// The subtree in tree order; below the root, a node that draws its own children stands for them.
void appendTreeOrder(Node* node, std::vector<Node*>& order, bool descend) {
    const std::vector<Node*>& children = node->getChildren();
    // Children are sorted, so those with negative z form a prefix. The index carries on from the
    // first loop into the second: children of z -1, 0 and 2 give the -1 child, the node, then the
    // 0 and 2 children.
    std::size_t i = 0;
    // A child that draws its own children is added alone here; forEachInDrawOrder opens it up
    // later as a group of its own.
    auto appendChild = [&](Node* child) { appendTreeOrder(child, order, !child->drawsChildrenItself()); };
    if (descend)
        for (; i < children.size() && drawsBeforeParent(children[i]); ++i) appendChild(children[i]);
    order.push_back(node);
    if (descend)
        for (; i < children.size(); ++i) appendChild(children[i]);
}

// The product is computed as int, so it can't overflow a byte. Scaling by 255 returns the value
// unchanged, which makes 255 the neutral parent value; 128 by 128 gives 16384 / 255, cut down to
// 64.
uint8_t scaleByte(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); }

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() : orderOfArrival_(nextArrival()) {}

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its parent link is cleared before the
        // tree's reference is given up.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The count spares a node without listeners the trip to the director and its dispatcher.
    if (listenerCount_ > 0) dispatcher().removeEventListenersForTarget(this);
    if (userObject_) userObject_->release();
}

// --- Tree ---

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the insertion, so that the child's onEnter and the child-added observer already
    // see the tag.
    if (child) child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    if (child->parent_) {
        Log::warning("scene", "addChild: the node already has a parent; ignored");
        return;
    }
    child->retain();
    // Both sort keys must be final before placeChild, which searches by them.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival();
    child->parent_ = this;
    placeChild(child);
    // Displayed opacity and colour are settled before the child enters, so its onEnter sees the
    // cascaded values.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (running_) enterChild(child);
    if (auto& observer = childAddedObserver()) observer(this, child);
}

void Node::placeChild(Node* child) {
    // Needs children_ sorted already. A fresh arrival number is the highest so far, so the child
    // goes behind its equals: with z values 0, 0 and 5, a new child of z 0 goes in at index 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), child,
                               [](const Node* a, const Node* b) { return drawKey(a) < drawKey(b); });
    children_.insert(at, child);
}

void Node::removeFromChildren(Node* child) { std::erase(children_, child); }

void Node::enterChild(Node* child) {
    child->onEnter();
    // A child that joins after the parent's transition has ended gets both calls in a row. One
    // that joins earlier gets the second call from the parent's onEnterTransitionDidFinish.
    if (transitionFinished_ && child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

std::vector<Node*> Node::childrenSnapshot() const { return children_; }

Node* Node::getChildByTag(int tag) const {
    // If several children share the tag, the first in draw order is returned, so reordering them
    // can change the answer.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child may be released by its own exit handlers' doings otherwise.
    RefPtr<Node> keep(child);
    // Exit calls go only to a running child of a running parent, and come while the child is still
    // linked, so its handlers can still reach the parent and the scene.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // an exit handler moved it already
    removeFromChildren(child);
    child->parent_ = nullptr;
    // Outside the tree nothing dims the child, so it goes back to its own opacity and, below, its
    // own colour. Without this it would keep the old parent's tint until its next update.
    if (cascadeOpacity_) child->updateDisplayedOpacity(255);
    if (cascadeColor_) child->updateDisplayedColor(Color3B::WHITE);
    // Gives back the reference taken in insertChild; keep holds the child until this method
    // returns.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // The child is out of the list while its keys change, so the list placeChild searches stays
    // sorted. The parent link and the reference are untouched and no enter or exit calls are made.
    removeFromChildren(child);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival();
    placeChild(child);
}

void Node::sortAllChildren() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Node* a, const Node* b) { return drawKey(a) < drawKey(b); });
}

Scene* Node::getScene() const {
    // The walk starts at the node itself, so a Scene returns itself.
    for (const Node* node = this; node; node = node->parent_)
        if (auto* scene = dynamic_cast<const Scene*>(node)) return const_cast<Scene*>(scene);
    return nullptr;
}

void Node::forEachInDrawOrder(const std::function<void(Node*)>& visitor) {
    std::vector<Node*> order;
    // The starting node is always opened up, even if it draws its own children; otherwise a call
    // on such a node would list nothing but the node.
    appendTreeOrder(this, order, true);
    // When global z values already ascend, as when all are equal, the sort is skipped. Stability
    // keeps tree order within a group: A at 0, B at 500 and C at 0 come out as A, C, B.
    if (!std::is_sorted(order.begin(), order.end(), byGlobalZ)) std::stable_sort(order.begin(), order.end(), byGlobalZ);
    for (Node* node : order) {
        // Testing for this node stops endless recursion when the walk was started on a node that
        // draws its own children.
        if (node != this && node->drawsChildrenItself())
            node->forEachInDrawOrder(visitor);
        else
            visitor(node);
    }
}

// --- Order ---

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == localZOrder_) return;
    // Under a parent the change must go through reorderChild; writing the field directly would
    // leave the parent's list out of order and break the search in placeChild.
    if (parent_)
        parent_->reorderChild(this, localZOrder);
    else
        localZOrder_ = localZOrder;
}

void Node::setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }

// --- Geometry ---

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    Rect box = getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
    // A zero scale collapses the box; keep it empty rather than a rounding-thin sliver.
    if (scaleX_ == 0.0f || scaleY_ == 0.0f) box.size = Size::ZERO;
    return box;
}

void Node::rebuildTransform() const {
    // Sine and cosine are worked out again only when the angle differs from the cached one. The
    // initial cache, 0 degrees with cosine 1 and sine 0, is already consistent.
    if (rotation_ != rotationCached_) {
        const AffineTransform turn = AffineTransform::rotationClockwise(rotation_);
        rotationCached_ = rotation_;
        rotationCos_ = turn.a;
        rotationSin_ = turn.c;
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // The anchor lands on the position (or, ignoring the anchor, the lower-left corner does);
    // rotation and scale turn about the anchor: translate · rotate · scale · translate(−anchor),
    // multiplied out.
    const Vec2 anchorInParent = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    const float a = rotationCos_ * scaleX_, b = -rotationSin_ * scaleX_;
    const float c = rotationSin_ * scaleY_, d = rotationCos_ * scaleY_;
    transform_ = {a, b, c, d, a * -anchor.x + c * -anchor.y + anchorInParent.x, b * -anchor.x + d * -anchor.y + anchorInParent.y};
    transformDirty_ = false;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last. The product isn't cached, so each call costs a walk to the root.
    for (const Node* node = parent_; node; node = node->parent_) transform = node->getNodeToParentTransform() * transform;
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // For a 100 by 50 node with a middle anchor, the world point over its lower-left corner gives
    // (-50, -25), and the one over its anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// --- Colour ---

uint8_t Node::parentOpacityForCascade() const {
    // Reads the parent's displayed opacity, which already includes the ancestors that cascade, so
    // one step up is enough.
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

Color3B Node::parentColorForCascade() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(parentOpacityForCascade());
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Computed from the real opacity each time, so repeated updates don't pile up rounding: a real
    // 128 under a parent value of 128 shows 64 however often it runs. The descent stops at a node
    // whose own cascade is off.
    displayedOpacity_ = scaleByte(realOpacity_, parentOpacity);
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parentColorForCascade());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {scaleByte(realColor_.r, parentColor.r), scaleByte(realColor_.g, parentColor.g),
                       scaleByte(realColor_.b, parentColor.b)};
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching off passes the neutral 255, which returns the children to their own opacity;
    // switching on applies this node's displayed value at once.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- Life cycle ---

void Node::onEnter() {
    if (running_) return;
    transitionFinished_ = false;
    // Set before the children are visited, so that a child added by a handler during the walk is
    // entered by insertChild. The check on running_ below then keeps a child from entering twice.
    running_ = true;
    resume();
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Stays true through an exit; the next onEnter resets it.
    transitionFinished_ = true;
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    if (!running_) return;
    // Leaving mirrors entering: children go first, and this node is paused and marked as stopped
    // only afterwards. running_ is therefore still true while they leave, so a child removed by a
    // handler still gets its exit calls from detachChild.
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this && child->running_) child->onExit();
    pause();
    running_ = false;
}

void Node::cleanup() {
    // Empties the managers for this node before descending. The tree and running_ stay as they
    // are, so the node can go on being used and given new actions.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    dispatcher().removeEventListenersForTarget(this);
    for (Node* child : childrenSnapshot())
        if (child->parent_ == this) child->cleanup();
}

// --- Actions ---

Action* Node::runAction(Action* action) {
    // Outside a running scene the action is added paused, and the resume in onEnter starts it. The
    // timer methods below pass the same flag.
    if (action) actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions().removeAction(action); }

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

std::size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return actions().getNumberOfRunningActionsInTargetByTag(this, tag);
}

// --- Timers ---

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, !running_); }

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(ScheduleCallback callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(std::move(callback), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// --- Pause ---

void Node::pause() {
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    dispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    dispatcher().resumeEventListenersForTarget(this);
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    DrawList list;
    // Collecting comes first and drawing second, since global z can move a node deep in the tree
    // before or after nodes far from it.
    collectDrawing(list, parentToWorld);
    list.draw(renderer);
}

void Node::collectDrawing(DrawList& list, const AffineTransform& parentToWorld) {
    // A hidden node ends the walk here, so its whole subtree goes undrawn whatever the
    // descendants' own flags say.
    if (!visible_) return;
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    if (children_.empty() || drawsChildrenItself()) {
        list.add(this, nodeToWorld);
        return;
    }
    // Splits the children in the same way as appendTreeOrder. The two must stay in step, or the
    // order touches take would part from what is seen on screen.
    std::size_t i = 0;
    for (; i < children_.size() && drawsBeforeParent(children_[i]); ++i) children_[i]->collectDrawing(list, nodeToWorld);
    list.add(this, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->collectDrawing(list, nodeToWorld);
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A separate list keeps these children's global z from mixing with the surrounding drawing.
    // The node isn't in it, so children of negative z aren't split off around it.
    DrawList list;
    for (Node* child : children_) child->collectDrawing(list, nodeToWorld);
    list.draw(renderer);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- User data ---

void Node::setUserObject(Ref* object) {
    // Retains the new object before releasing the old one, so setting the same object again can't
    // destroy it in between.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// There is one slot for the whole program, so setting an observer replaces the one before it.
void Node::setChildAddedObserver(ChildAddedObserver observer) { childAddedObserver() = std::move(observer); }

}  // namespace stage
