// A sequence step that makes its target sprite show another picture once the step's time is up. The
// sprite runs the change as an action of its own, so stopping this step alone does not cancel it;
// stopping all the sprite's actions before then keeps the old picture.
#pragma once

#include <string>

#include "engine/action/IntervalAction.h"

namespace game {

class ImageChange : public stage::IntervalAction {
public:
    // Duration = delay; nullptr when the duration is not a number.
    static ImageChange* create(const std::string& file, float delay);
    static ImageChange* create(const std::string& file);

    bool initWithFile(const std::string& file, float delay);
    bool initWithFile(const std::string& file) { return initWithFile(file, 0.0f); }

    void startWithTarget(stage::Node* target) override;
    ImageChange* clone() const override;

    const std::string& getFileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace game
