/*
 * Turns the fraction of an interval into a frame index and sets that frame's file on the sprite.
 * Starting records the current picture, by file name and as a texture; stopping puts it back if
 * the animation asks for that. On a target that is not a Sprite, sprite_ stays null and the action
 * only lets its time pass.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/FrameAnimation.h"
#include "engine/scene/Sprite.h"

namespace stage {

Animate* Animate::create(FrameAnimation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(FrameAnimation* animation) {
    if (!animation) return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFile_ = sprite_ ? sprite_->getFileName() : std::string();
    originalTexture_ = sprite_ ? sprite_->getTexture() : nullptr;
    // Matches no frame, so the first update of each run sets a picture.
    shownFrame_ = -1;
}

void Animate::stop() {
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        if (!originalFile_.empty()) sprite_->setTexture(originalFile_);
        else if (originalTexture_) sprite_->setTexture(originalTexture_.get());
    }
    sprite_ = nullptr;
    originalTexture_.reset();
    IntervalAction::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const long count = static_cast<long>(frames.size());
    // Zero loops count as one. Four frames looped twice make 8 steps: t = 0.7 reaches step 5,
    // which is frame 1 of the second loop.
    const long total = count * static_cast<long>(std::max(1u, animation_->getLoops()));
    // Frame k of the run shows from k/total of the time on; the end shows the last frame.
    const long reached = static_cast<long>(std::floor(t * static_cast<float>(total)));
    // An easing wrapper can pass a t outside [0, 1]; it is held at the first or last step.
    const long step = t >= 1.0f ? total - 1 : std::clamp(reached, 0L, total - 1);
    const long frame = step % count;
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    sprite_->setTexture(frames[static_cast<std::size_t>(frame)]);
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    // Builds a new animation, because clones share the existing one and must keep its order.
    FrameAnimation* backwards = FrameAnimation::create({frames.rbegin(), frames.rend()}, animation_->getDelayPerUnit(),
                                                       animation_->getLoops());
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

}  // namespace stage
