// A zero-time sequence step. Sets the named animation on track 0, replacing whatever plays or is queued there.
#pragma once

#include "game/kit/SkeletonTrackAction.h"

namespace game {

class SetAnimation : public SkeletonTrackAction {
public:
    static SetAnimation* create(stage::SkeletonNode* skeleton, const std::string& name, bool loop);

protected:
    void play(stage::SkeletonNode& skeleton, const std::string& name, bool loop) override;
};

}  // namespace game
