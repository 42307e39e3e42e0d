/*
 * Works out how far the design frame must be stretched to fill a window, and sets the start-up
 * globals that describe the device. The factors are computed anew on each call, so they follow the
 * director's window size, while the globals keep what setDeviceClassGlobals last wrote.
 */
#include "game/core/ScreenFit.h"

#include "engine/runtime/Director.h"
#include "game/core/GameState.h"

namespace game {

namespace {

struct PhoneSize {
    float width;
    float height;
    bool sixthGeneration;
};

// Sizes the layout once told apart; every device now ends on the tall layout below.
constexpr PhoneSize kPhoneSizes[] = {
    {320.0f, 568.0f, false},
    {640.0f, 1136.0f, false},
    {750.0f, 1334.0f, true},
    {1242.0f, 2208.0f, true},
};

bool matches(const PhoneSize& phone, const stage::Size& window) {
    return (window.width == phone.width && window.height == phone.height) ||
           (window.width == phone.height && window.height == phone.width);
}

}  // namespace

ScreenFit ScreenFit::forWindow(const stage::Size& window) {
    ScreenFit fit;
    // A 640 by 1136 window gives kx 640/768, about 0.83, ky 1136/1024, about 1.11, and a mean of
    // about 0.97.
    fit.kx = window.width < window.height ? window.width / kDesignSize.width : window.width / kDesignSize.height;
    fit.ky = window.width <= window.height ? window.height / kDesignSize.height : window.height / kDesignSize.width;
    fit.avg = (fit.kx + fit.ky) / 2.0f;
    return fit;
}

ScreenFit currentFit() { return ScreenFit::forWindow(stage::Director::getInstance()->getWinSize()); }
float avg() { return currentFit().avg; }

void setDeviceClassGlobals(const stage::Size& window) {
    GlobalSizeX = window.width;
    GlobalSizeY = window.height;
    bool portrait = window.width < window.height;
    My_ScreenSize = portrait ? stage::Size{768.0f, 1024.0f} : stage::Size{1024.0f, 768.0f};
    for (const PhoneSize& phone : kPhoneSizes) {
        if (!matches(phone, window)) continue;
        // The lines after the loop overwrite I5_Width, so what lasts from a match is My_ScreenSize
        // and isIphone6: 750 by 1334 ends with 320 by 480, true and an I5_Width of 130.
        isIphone5 = true;
        I5_Width = 44;
        if (phone.sixthGeneration) isIphone6 = true;
        My_ScreenSize = portrait ? stage::Size{320.0f, 480.0f} : stage::Size{480.0f, 320.0f};
    }
    isIphone5 = true;
    I5_Width = 130;
    BtnScaleY = 0.8f;
}

}  // namespace game
