/*
 * Creates the action through the initialiser it inherits, and supplies the play() step that starts
 * the named animation on the skeleton it is handed.
 */
#include "game/kit/SetAnimation.h"

#include "engine/scene/Factory.h"

namespace game {

SetAnimation* SetAnimation::create(stage::SkeletonNode* skeleton, const std::string& name, bool loop) {
    return stage::createInitialised<SetAnimation>(
        [&](SetAnimation& action) { return action.initWithAniamtion(skeleton, name, loop); });
}

void SetAnimation::play(stage::SkeletonNode& skeleton, const std::string& name, bool loop) { skeleton.setAnimation(0, name, loop); }

}  // namespace game
