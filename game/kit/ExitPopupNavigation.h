// The way both popups, the home menu after an advert and the more-games screen leave for the level
// select: a new level select, found in the level registry, through a plain fade of 0.1 s.
#pragma once

namespace game {

// Nothing happens, with a log line, when no level select is registered.
void replaceWithLevelScreen();

}  // namespace game
