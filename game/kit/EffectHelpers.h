// Small scale and move animations that give a touched object its feedback. Each hands the node an
// action and returns; a null node is ignored.
#pragma once

#include "engine/base/Math.h"

namespace stage {
class Node;
}

namespace game {

inline constexpr int kTapEffectTag = 555;
inline constexpr int kMoveEffectTag = 5555;
inline constexpr int kPulseTag = 5556;

// Grows to 1.1 × the window's mean factor and settles on that factor (eased back-out over 0.4 s),
// whatever scale the node had.
void TapEffect(stage::Node* node);
// An endless pulse around the node's present scale (+0.1 in 0.5 s and back). Not started while a
// pulse-tagged action runs on the node: two pulses would drift its size.
void ScaleInOutEffect(stage::Node* node);
// The same pulse after each wait of `delay`, for ever; nothing when a pulse already runs.
void ScaleInOutEffect(stage::Node* node, float delay);
// One dip of 0.1 and back, 0.2 s each way.
void ScaleInOutEffectOnce(stage::Node* node);
// Pulses between (kx, ky) × 1.1 and (kx, ky): endless, and once.
void ScaleInOutEffect1(stage::Node* node);
void ScaleInOutEffectOnce1(stage::Node* node);
// After the delay, an eased move of 1 s to the point.
void MoveToPositionEffect(stage::Node* node, const stage::Vec2& point, float delay);
// The tool flies back to the point and is parked; its resting picture shows in the same moment.
void ToolBackToPositionEffect(stage::Node* tool, stage::Node* resting, const stage::Vec2& point, float delay);

}  // namespace game
