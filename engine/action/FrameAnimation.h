// A flip-book for Animate: picture files shown one after another, each for the same delay.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace stage {

class FrameAnimation : public Ref {
public:
    static FrameAnimation* create();
    static FrameAnimation* create(const std::vector<std::string>& files, float delayPerFrame, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<std::string>& files, float delayPerFrame, unsigned loops);

    void addFrameWithFile(const std::string& file) { files_.push_back(file); }
    const std::vector<std::string>& getFrames() const { return files_; }
    void setDelayPerUnit(float seconds) { delayPerFrame_ = seconds; }
    float getDelayPerUnit() const { return delayPerFrame_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Off by default: the last frame stays when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    float getDuration() const;

private:
    std::vector<std::string> files_;
    float delayPerFrame_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace stage
