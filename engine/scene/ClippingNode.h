// Children that show only where a stencil node draws (or only where it does not, inverted), through
// the stencil buffer. With an alpha threshold below 1, only the stencil's fragments with more alpha
// than the threshold count, so a picture's transparent parts clip too.
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool initWithStencil(Node* stencil);

    // The stencil is drawn in this node's space. It may stand elsewhere in the scene too (a picture
    // shown and used as the mask): it is then only borrowed, not entered or exited here.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // 1 (the default): the stencil's whole geometry counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    // Draws the stencil and then the children, each grouped by global z on its own, as one item of
    // its parent's drawing.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    bool drawsChildrenItself() const override { return true; }
    void onEnter() override;
    void onExit() override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    // A stencil with no parent is ours alone and follows this node on and off the stage.
    bool ownsStencil() const { return stencil_ && !stencil_->getParent(); }

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace stage
