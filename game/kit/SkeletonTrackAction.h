// The shape of the zero-time sequence steps that start an animation on track 0 of a skeleton given
// at creation, whatever node the sequence runs on. The skeleton is retained, so a skeleton removed
// from its scene while the step waits is never used after it is gone. In a repeating sequence the
// step acts again on every round.
#pragma once

#include <string>

#include "engine/action/IntervalAction.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

class SkeletonTrackAction : public stage::IntervalAction {
public:
    bool initWithAniamtion(stage::SkeletonNode* skeleton, const std::string& name, bool loop);
    void update(float t) override;

    stage::SkeletonNode* getSkeleton() const { return skeleton_.get(); }
    const std::string& getAnimationName() const { return name_; }
    bool isLoop() const { return loop_; }

protected:
    virtual void play(stage::SkeletonNode& skeleton, const std::string& name, bool loop) = 0;

private:
    stage::RefPtr<stage::SkeletonNode> skeleton_;
    std::string name_;
    bool loop_ = false;
};

}  // namespace game
