// Easing curves: functions of t in [0, 1] that return exactly 0 at 0 and exactly 1 at 1. The back
// curves overshoot in between; the bounce curves rebound.
#pragma once

namespace stage::ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// Power curves: t^rate, t^(1/rate), and the two halves joined.
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);

}  // namespace stage::ease
