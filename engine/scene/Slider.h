// A value picked by dragging a thumb along a track; the progress picture fills the track up to the
// thumb. Dragging works in the slider's own space, so a rotated slider follows the finger along its
// track; a slider at scale 0 takes no touch.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace stage {

class Touch;

class Slider : public Node {
public:
    using ValueChangedHandler = std::function<void(Slider* sender)>;

    static Slider* create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile);
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    // The value range. Setting one end moves the allowed range's end with it and pushes the other end
    // away when they would cross; the value is clamped again (and the handler called).
    void setMinimumValue(float value);
    void setMaximumValue(float value);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    // How far a drag may take the value, within the range.
    void setMinimumAllowedValue(float value) { minimumAllowed_ = value; }
    void setMaximumAllowedValue(float value) { maximumAllowed_ = value; }
    float getMinimumAllowedValue() const { return minimumAllowed_; }
    float getMaximumAllowedValue() const { return maximumAllowed_; }
    // Clamps to the range, moves the thumb and calls the handler at once, changed or not.
    void setValue(float value);
    float getValue() const { return value_; }

    void setValueChangedHandler(ValueChangedHandler handler) { onValueChanged_ = std::move(handler); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // True while a finger drags the thumb.
    bool isSelected() const { return selected_; }

    Sprite* getBackgroundSprite() const { return track_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }

    // The value a point in the slider's own space stands for, within the allowed range.
    float valueForLocation(const Vec2& local) const;
    // Whether a touch lands on the track or the thumb hanging over its ends.
    bool isTouchInside(const Touch* touch) const;

    Slider() = default;

private:
    void layout();
    void dragTo(const Touch* touch);

    Sprite* track_ = nullptr;  // children
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_;  // the whole progress picture's texture rectangle
    float value_ = 0.0f;
    float minimum_ = 0.0f;
    float maximum_ = 1.0f;
    float minimumAllowed_ = 0.0f;
    float maximumAllowed_ = 1.0f;
    bool enabled_ = true;
    bool selected_ = false;
    ValueChangedHandler onValueChanged_;
};

}  // namespace stage
