// The way both popups leave for the level select: a new level select through a plain fade of 0.1 s.
#pragma once

namespace game {

void replaceWithLevelScreen();

}  // namespace game
