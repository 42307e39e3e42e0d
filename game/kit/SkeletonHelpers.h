// Skeletons in one call, and the slot switches the dress-up scenes live on: a slot is shown at
// colour alpha 1 and hidden at 0, nothing else of it changes. Unknown slots, bones and animations
// are a logged no-op; queries answer 0 or "none".
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace stage {
class Node;
class SkeletonData;
class SkeletonNode;
}  // namespace stage

namespace game {

// A skeleton from the pair (loaded once per atlas through the skeleton-data cache) at node scale
// `scale`, placed and added at z. No animation is set.
stage::SkeletonNode* createSkeletonAnimation(stage::Node* parent, const std::string& jsonFile,
                                             const std::string& atlasFile, float scale, const stage::Vec2& position,
                                             int z);
// A skeleton on shared data, in its setup pose, playing "Idle" in a loop on track 0.
stage::SkeletonNode* createSkeletonAnimationWithData(stage::Node* parent, stage::SkeletonData* data, float scale,
                                                     const stage::Vec2& position, int z);

// By exact name; setSlotAlpha fades a slot part way (0 to 1).
void setSlotAlpha(stage::SkeletonNode* skeleton, const std::string& slotName, float alpha);
void ShowSlot(stage::SkeletonNode* skeleton, const std::string& slotName);
void HideSlot(stage::SkeletonNode* skeleton, const std::string& slotName);
// Every slot whose name contains the text (case-sensitive; "" matches all). Showing logs
// "show <index>" for each.
void ShowSlotSubStr(stage::SkeletonNode* skeleton, const std::string& text);
void HideSlotSubStr(stage::SkeletonNode* skeleton, const std::string& text);

// Seconds of the animation with exactly that name; 0 when there is none.
float GetAnimationDuration(stage::SkeletonNode* skeleton, const std::string& animationName);
// Whether track 0's current entry plays exactly that animation.
bool CompareRunningAnimation(stage::SkeletonNode* skeleton, const std::string& animationName);
// A random animation whose name holds "tap" in any letter case, or "NOTFOUND".
std::string GetRandomTapAnimation(stage::SkeletonNode* skeleton);

// Diagnostics to the log.
void PrintAllAnimation(stage::SkeletonNode* skeleton);
void PrintAllSlots(stage::SkeletonNode* skeleton);
void PrintAllBones(stage::SkeletonNode* skeleton);
void PrintAllBonesPosition(stage::SkeletonNode* skeleton);

}  // namespace game
