/*
 * Draws a stencil into a mask and then the children through it, in a fixed order: begin the mask,
 * visit the stencil, begin the content, visit the children, end. A stencil without a parent enters
 * and exits along with this node; one that stands elsewhere in the tree is left to that parent.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Factory.h"

namespace stage {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createInitialised<ClippingNode>([&](ClippingNode& node) { return node.initWithStencil(stencil); });
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (ownsStencil() && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // The old stencil exits before the assignment, which may drop the last reference to it. The
    // check after it looks at the new stencil, which has to catch up if this node is already
    // running.
    if (ownsStencil() && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (ownsStencil() && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsStencil()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (ownsStencil() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // No stencil, or a hidden one, masks everything out (and so, inverted, nothing).
    if (!stencil_ || !stencil_->isVisible()) {
        if (inverted_) visitChildren(renderer, nodeToWorld);
        return;
    }
    renderer.beginClipMask(alphaThreshold_, inverted_);
    stencil_->visit(renderer, nodeToWorld);
    renderer.beginClipContent();
    visitChildren(renderer, nodeToWorld);
    renderer.endClip();
}

}  // namespace stage
