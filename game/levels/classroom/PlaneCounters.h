// The paper-plane game's four counters: plain globals of the process, never stored. Leaving the game
// and coming back keeps them from level 2 on; only at level 1 does a new game start afresh.
#pragma once

namespace game {

inline int level_counter = 1;  // the level shown; +1 at each level up
inline int score_counter = 0;  // points of this level; no lower bound
inline int life_counter = 0;   // no rule ends the game at 0
inline int timer_counter = 0;  // seconds left on the clock

}  // namespace game
