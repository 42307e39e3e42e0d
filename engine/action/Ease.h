// The easing wrappers, one type per curve: EaseBackOut::create(action), EaseIn::create(action, rate).
// Each wraps any interval action, a whole sequence included; reverse() plays the reversed action
// with the mirrored curve.
#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/EaseCurves.h"

namespace stage {

// The curves are template arguments, so each pair makes a type of its own and no function pointer
// is stored. Mirror is the curve for the reversed action; a symmetric curve such as sineInOut
// names itself.
template <float (*Curve)(float), float (*Mirror)(float)>
class EaseCurve final : public ActionEase {
public:
    static EaseCurve* create(IntervalAction* action) { return createAutoreleased<EaseCurve>(action); }

    EaseCurve* clone() const override {
        // The inner action is copied as well, since two wrappers sharing one would start and stop
        // it under each other.
        IntervalAction* copy = getInnerAction()->clone();
        return copy ? create(copy) : nullptr;
    }
    // Returns the base type, because the mirrored wrapper is a different class unless both curves
    // are the same.
    ActionEase* reverse() const override {
        IntervalAction* reversed = getInnerAction()->reverse();
        // Swapping the arguments turns an EaseBackOut into an EaseBackIn, and reversing that leads
        // back to EaseBackOut.
        return reversed ? EaseCurve<Mirror, Curve>::create(reversed) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t); }
};

// Works like EaseCurve but hands a rate to the curve at each call; clone() and reverse() carry the
// rate over unchanged.
template <float (*Curve)(float, float), float (*Mirror)(float, float)>
class EaseRateCurve final : public ActionEase {
public:
    static EaseRateCurve* create(IntervalAction* action, float rate) {
        return createAutoreleased<EaseRateCurve>(action, rate);
    }
    bool init(IntervalAction* action, float rate) {
        rate_ = rate;
        // The base decides success, so a null action fails here too.
        return ActionEase::init(action);
    }
    float getRate() const { return rate_; }

    EaseRateCurve* clone() const override {
        IntervalAction* copy = getInnerAction()->clone();
        return copy ? create(copy, rate_) : nullptr;
    }
    ActionEase* reverse() const override {
        IntervalAction* reversed = getInnerAction()->reverse();
        return reversed ? EaseRateCurve<Mirror, Curve>::create(reversed, rate_) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t, rate_); }

private:
    // At 1 the three power curves are straight lines and leave t unchanged.
    float rate_ = 1.0f;
};

using EaseSineIn = EaseCurve<ease::sineIn, ease::sineOut>;
using EaseSineOut = EaseCurve<ease::sineOut, ease::sineIn>;
using EaseSineInOut = EaseCurve<ease::sineInOut, ease::sineInOut>;
using EaseBackIn = EaseCurve<ease::backIn, ease::backOut>;
using EaseBackOut = EaseCurve<ease::backOut, ease::backIn>;
using EaseBackInOut = EaseCurve<ease::backInOut, ease::backInOut>;
using EaseBounceIn = EaseCurve<ease::bounceIn, ease::bounceOut>;
using EaseBounceOut = EaseCurve<ease::bounceOut, ease::bounceIn>;
using EaseBounceInOut = EaseCurve<ease::bounceInOut, ease::bounceInOut>;
using EaseIn = EaseRateCurve<ease::in, ease::out>;
using EaseOut = EaseRateCurve<ease::out, ease::in>;
using EaseInOut = EaseRateCurve<ease::inOut, ease::inOut>;

}  // namespace stage
