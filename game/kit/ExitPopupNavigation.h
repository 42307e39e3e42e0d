// The way both popups, the home menu after an advert and the more-games screen leave for the level
// select: a new level select through a plain fade of 0.1 s.
#pragma once

namespace game {

void replaceWithLevelScreen();

}  // namespace game
