// The design frame every screen lays out in, and the factors that fit it to the window.
#pragma once

#include "engine/base/Math.h"

namespace game {

inline constexpr stage::Size kDesignSize{768.0f, 1024.0f};

// kx and ky scale design positions and sizes to the window; popups and hints use their mean.
struct ScreenFit {
    float kx = 1.0f;
    float ky = 1.0f;
    float avg = 1.0f;

    // A portrait window divides by the portrait frame, a landscape one by the turned frame; a square
    // one takes its width as landscape and its height as portrait.
    static ScreenFit forWindow(const stage::Size& window);
};

// The factors for the window size the director reports now (the design size once it is set).
ScreenFit currentFit();
float avg();

// Start-up's device class from the real window size: the tall-screen layout on every device.
void setDeviceClassGlobals(const stage::Size& window);

}  // namespace game
