// A zero-time sequence step. Queues the named animation on track 0 with no delay (it starts at once on an empty track).
#pragma once

#include "game/kit/SkeletonTrackAction.h"

namespace game {

class AddAnimation : public SkeletonTrackAction {
public:
    static AddAnimation* create(stage::SkeletonNode* skeleton, const std::string& name, bool loop);

protected:
    void play(stage::SkeletonNode& skeleton, const std::string& name, bool loop) override;
};

}  // namespace game
