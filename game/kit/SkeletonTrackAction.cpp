/*
 * Holds the skeleton, name and loop flag until update hands them to the subclass's play; without a
 * skeleton, update does nothing.
 */
#include "game/kit/SkeletonTrackAction.h"

namespace game {

bool SkeletonTrackAction::initWithAniamtion(stage::SkeletonNode* skeleton, const std::string& name, bool loop) {
    if (!initWithDuration(0.0f)) return false;
    skeleton_ = skeleton;
    name_ = name;
    loop_ = loop;
    return true;
}

void SkeletonTrackAction::update(float) {
    if (skeleton_) play(*skeleton_, name_, loop_);
}

}  // namespace game
