// Plays a FrameAnimation on a sprite by setting its picture file frame by frame. The last frame
// stays unless the animation asks to restore the original picture. Other nodes are left alone.
#pragma once

#include <string>

#include "engine/action/IntervalAction.h"
#include "engine/base/Ref.h"

namespace stage {

class FrameAnimation;
class Sprite;
class Texture2D;

class Animate : public IntervalAction {
public:
    static Animate* create(FrameAnimation* animation);
    bool init(FrameAnimation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;

    FrameAnimation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<FrameAnimation> animation_;
    Sprite* sprite_ = nullptr;
    std::string originalFile_;  // restored by name when the sprite had one, so it reads back the same
    RefPtr<Texture2D> originalTexture_;
    long shownFrame_ = -1;
};

}  // namespace stage
