// A sequence step that plays a sound effect for exactly its duration: started with the step, stopped
// when the step ends or the target's actions are stopped, so a longer sound is cut off.
#pragma once

#include <string>

#include "engine/action/IntervalAction.h"

namespace game {

class SoundAction : public stage::IntervalAction {
public:
    // A loop flag other than 0 loops the sound until the step ends. nullptr when the duration is
    // not a number.
    static SoundAction* create(const std::string& file, float duration, int loop);

    bool initWithFile(const std::string& file, float duration, int loop);

    void startWithTarget(stage::Node* target) override;
    void stop() override;
    SoundAction* clone() const override;
    // Sound has no direction: the same step again.
    SoundAction* reverse() const override;

    const std::string& getFileName() const { return fileName_; }
    // The effect id of the sound last started; 0 before the first start.
    unsigned getID() const { return effectId_; }
    int getIDD() const { return loop_; }

private:
    std::string fileName_;
    unsigned effectId_ = 0;
    int loop_ = 0;
};

}  // namespace game
