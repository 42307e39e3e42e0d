/*
 * Holds the frame list, delay and loop count, and works out the length on each call, so a later
 * change to them counts at once.
 */
#include "engine/action/FrameAnimation.h"

namespace stage {

FrameAnimation* FrameAnimation::create() { return createAutoreleased<FrameAnimation>(); }

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& files, float delayPerFrame, unsigned loops) {
    return createAutoreleased<FrameAnimation>(files, delayPerFrame, loops);
}

bool FrameAnimation::init(const std::vector<std::string>& files, float delayPerFrame, unsigned loops) {
    files_ = files;
    delayPerFrame_ = delayPerFrame;
    loops_ = loops;
    return true;
}

float FrameAnimation::getDuration() const {
    // 3 files at 0.1 s with 2 loops give 0.6 s; no files or zero loops give 0.
    return static_cast<float>(files_.size()) * delayPerFrame_ * static_cast<float>(loops_);
}

}  // namespace stage
