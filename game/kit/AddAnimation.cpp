/*
 * Adds an animation behind those on track 0 as a sequence step: create passes its arguments to the
 * inherited initWithAniamtion, and play does the queuing.
 */
#include "game/kit/AddAnimation.h"

#include "engine/scene/Factory.h"

namespace game {

AddAnimation* AddAnimation::create(stage::SkeletonNode* skeleton, const std::string& name, bool loop) {
    return stage::createInitialised<AddAnimation>(
        [&](AddAnimation& action) { return action.initWithAniamtion(skeleton, name, loop); });
}

void AddAnimation::play(stage::SkeletonNode& skeleton, const std::string& name, bool loop) { skeleton.addAnimation(0, name, loop, 0.0f); }

}  // namespace game
