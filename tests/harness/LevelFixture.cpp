/*
 * Builds a timeline of effect requests from the audio's call record and answers questions about
 * what was played, when and in what order. Each step() ends in onFrame(), which copies over the
 * new calls stamped with the current frame; the play queries read that timeline, while the stop
 * queries read the raw record. The waits call step() themselves, so the timeline keeps up with
 * them.
 */
#include "harness/LevelFixture.h"

#include "engine/audio/RecordingAudio.h"
#include "game/core/ScreenFit.h"
#include "game/levels/AllLevels.h"

namespace game::test {

void LevelFixture::SetUp() {
    // Has to come first: it restores the globals to their load values and clears the registry,
    // which would undo the device globals and levels set below.
    GameFixture::SetUp();
    frame_ = 0;
    seen_ = 0;
    timeline_.clear();
    setDeviceClassGlobals(director().getWinSize());
    registerAllLevels();
}

// The frame is counted before the stamp, so the first is 1. seen_ carries on where the last frame
// stopped, which relies on the call record only growing during a test. Sounds asked for by a tap's
// release enter at the next frame.
void LevelFixture::onFrame() {
    ++frame_;
    const std::vector<stage::AudioCall>& calls = audio().calls();
    for (; seen_ < calls.size(); ++seen_) {
        const stage::AudioCall& call = calls[seen_];
        if (call.op == stage::AudioCall::Op::PlayEffect) timeline_.push_back({call.file, frame_, call.id});
        if (call.op == stage::AudioCall::Op::StopAllEffects) timeline_.push_back({kStopAll, frame_, 0});
    }
}

std::vector<LevelFixture::Played> LevelFixture::plays(const std::string& file, std::size_t from) const {
    std::vector<Played> found;
    for (std::size_t i = from; i < timeline_.size(); ++i)
        if (timeline_[i].file == file) found.push_back(timeline_[i]);
    return found;
}

// The timeline is the outer loop, so plays come in the order they happened, not grouped by file.
std::vector<LevelFixture::Played> LevelFixture::playsOfAny(std::span<const char* const> files, std::size_t from) const {
    std::vector<Played> found;
    for (std::size_t i = from; i < timeline_.size(); ++i)
        for (const char* file : files)
            if (timeline_[i].file == file) found.push_back(timeline_[i]);
    return found;
}

int LevelFixture::frameOf(const std::string& file) const {
    std::vector<Played> found = plays(file);
    return found.empty() ? -1 : found.front().frame;
}

// The pointer leads into the timeline and may dangle once a later frame adds an entry. Counting
// down with i - 1 keeps the unsigned index from wrapping at 0.
const LevelFixture::Played* LevelFixture::lastPlay(const std::string& file, std::size_t from) const {
    for (std::size_t i = timeline_.size(); i > from; --i)
        if (timeline_[i - 1].file == file) return &timeline_[i - 1];
    return nullptr;
}

std::vector<std::string> LevelFixture::filesPlayed(std::size_t from) const {
    std::vector<std::string> files;
    for (std::size_t i = from; i < timeline_.size(); ++i) files.push_back(timeline_[i].file);
    return files;
}

// Counts only a stop of this very id; a stop of all effects does not make it true.
bool LevelFixture::stopped(unsigned id) const {
    for (const stage::AudioCall& call : audio().calls())
        if (call.op == stage::AudioCall::Op::StopEffect && call.id == id) return true;
    return false;
}

bool LevelFixture::stopsBefore(const std::string& file, unsigned id) const {
    const std::vector<stage::AudioCall>& calls = audio().calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != stage::AudioCall::Op::PlayEffect || calls[i].file != file) continue;
        // Walks back through the unbroken run of single stops before the play. For stop 3, stop 5,
        // play, both 3 and 5 count; any other call in between ends the run.
        for (std::size_t j = i; j > 0 && calls[j - 1].op == stage::AudioCall::Op::StopEffect; --j)
            if (calls[j - 1].id == id) return true;
        return false;
    }
    return false;
}

// The count covers plays since SetUp, so it may be met at once without a frame; waitFor then
// returns 0, which still counts as success.
bool LevelFixture::runUntilPlayed(const std::string& file, float limit, int count) {
    return waitFor([&] { return timesPlayed(file) >= count; }, limit) >= 0.0f;
}

// Aims at an absolute frame, so waits do not add up: from frame 120, 0.5 s means frame 150, and at
// frame 130 only 20 are run. A target already passed runs none.
void LevelFixture::runTo(int fromFrame, float seconds) {
    int target = fromFrame + framesIn(seconds);
    if (target > now()) step(target - now());
}

float LevelFixture::waitFor(const std::function<bool()>& condition, float limit) {
    int frames = 0;
    // The added frame makes up for the fraction the cast cuts off; a limit of 0 therefore still
    // allows one frame. The condition is tested once more after the last one.
    int most = static_cast<int>(limit / kFrame) + 1;
    while (!condition()) {
        if (frames++ >= most) return -1.0f;
        step();
    }
    return static_cast<float>(frames) * kFrame;
}

// The bounding box is in the parent's space, hence the parent's transform; the node must have a
// parent.
stage::Vec2 LevelFixture::boxOnScreen(const stage::Node* node) {
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox()).center();
}

}  // namespace game::test
