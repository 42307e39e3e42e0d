/*
 * Starts a second action on the target, a wait as long as this step followed by a one-frame
 * animation of the file, and itself only fills the time in the sequence.
 */
#include "game/kit/ImageChange.h"

#include "engine/action/Actions.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Node.h"

namespace game {

namespace {
constexpr float kFrameTime = 0.1f;
}  // namespace

ImageChange* ImageChange::create(const std::string& file, float delay) {
    return stage::createInitialised<ImageChange>([&](ImageChange& action) { return action.initWithFile(file, delay); });
}

ImageChange* ImageChange::create(const std::string& file) { return create(file, 0.0f); }

bool ImageChange::initWithFile(const std::string& file, float delay) {
    // A refused duration returns before the file name is stored.
    if (!initWithDuration(delay)) return false;
    fileName_ = file;
    return true;
}

void ImageChange::startWithTarget(stage::Node* target) {
    stage::IntervalAction::startWithTarget(target);
    // A one-frame flip-book keeps its last frame, so the new picture stays.
    stage::FrameAnimation* picture = stage::FrameAnimation::create({fileName_}, kFrameTime);
    // The wait and picture are built anew at each start, so the step can run again inside a
    // repeat.
    target->runAction(
        stage::Sequence::create(stage::DelayTime::create(getDuration()), stage::Animate::create(picture)));
}

ImageChange* ImageChange::clone() const { return create(fileName_, getDuration()); }

}  // namespace game
