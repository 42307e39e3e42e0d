// The looping engine sound of the ambulance, shared by the scenes it drives in: the ride and the
// arrival at the hospital each keep here the id of the loop they start, and stop that loop themselves.
#pragma once

namespace game {

inline constexpr const char* kAmbulanceEngineSound = "ambulance entry.mp3";

// 0 until a scene starts the loop; the id stays after the loop is stopped.
extern unsigned int TagSFX;

}  // namespace game
