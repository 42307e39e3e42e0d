/*
 * Turns lists of picture names into sprite actions: one timed ImageChange per frame, pushed onto
 * the caller's sequence, or an evenly timed flip-book wrapped in an endless repeat.
 */
#include "game/levels/morning/BathFrames.h"

#include <string>

#include "engine/action/Actions.h"
#include "game/kit/ImageChange.h"

namespace game::bath {

void appendFrames(std::vector<stage::FiniteTimeAction*>& steps, std::span<const Frame> frames) {
    for (const Frame& frame : frames) steps.push_back(ImageChange::create(frame.picture, frame.time));
}

stage::Action* loopedFrames(std::span<const char* const> frames, float frameTime) {
    std::vector<std::string> files(frames.begin(), frames.end());
    return stage::RepeatForever::create(stage::Animate::create(stage::FrameAnimation::create(files, frameTime)));
}

}  // namespace game::bath
