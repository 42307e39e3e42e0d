// Room for the host's banner: once the home menu is up, every scene is drawn squashed to 0.91 of its
// height, pinned to the edge away from the banner, with a black band over the freed strip. The ratio
// is kept in the settings store as "Scale_Ratio" and given to every incoming scene.
#pragma once

namespace stage {
class Scene;
}

namespace game {

inline constexpr float kBannerSquash = 0.91f;

// Start-up: full height, banner at the top, and the host's own ratio at 1.
void storeStartRatios();
// The stored ratio; absent, not positive or not a number reads as 1.0 (full height).
float storedSceneRatio();

// What every scene the game builds starts with: its anchor at its bottom centre, so a squash pins it
// to the bottom, and a black band just above the design frame's top edge that covers the freed strip.
void prepareScene(stage::Scene* scene);
// A new plain scene, prepared so.
stage::Scene* newGameScene();

// The director's replacement hook: the outgoing scene stops the actions run on it and goes back to
// full height, and the scene coming in (a transition itself, then the scene it hands over to) takes
// the stored ratio. The first scene and pushed scenes are left as they are.
void applyScaleRatio(stage::Scene* incoming);
// Hands applyScaleRatio to the director (start-up).
void installSceneRatio();

// The home menu's squash, once per process, on a frame when a scene runs. True once it has happened,
// so the caller can stop asking.
bool squashRunningSceneOnce();

// The host reported its banner (ScalePixels): re-anchor the running scene to the edge away from the
// banner and squash it, unless it already stands at the reported scale.
void squashForBanner();

}  // namespace game
