// What level 7's two scenes share: the track their characters play on.
#pragma once

namespace game::hospital {

inline constexpr int kCharacterTrack = 1;

}  // namespace game::hospital
