// A speaking mouth: the line's lip animation on track 1, played eleven times in a row, and after the
// line's length the skeleton's tracks are cleared so its idle loop takes over again. The timer runs
// on another node (the scene's background), so stopping the speaker's own actions never cancels it.
#pragma once

#include <functional>
#include <string>

namespace stage {
class Node;
class SkeletonNode;
}  // namespace stage

namespace game {

inline constexpr int kLipSyncTrack = 1;
inline constexpr int kLipSyncPlays = 11;

// `stillCurrent`, when given, is asked when the time is up: the tracks are cleared only while it
// answers true (so a later line's animation is not cut by an earlier line's clear).
void LipsingAnimation(stage::SkeletonNode* speaker, const std::string& name, float seconds, stage::Node* timerNode,
                      std::function<bool()> stillCurrent = {});

}  // namespace game
