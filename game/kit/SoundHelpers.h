// The common interface sounds. Each plays once (pitch 1, pan 0, gain 1) and keeps no id: voice lines
// that must be stoppable go through the scene's own playEffect instead.
#pragma once

#include <string>

namespace game {

void TapSound();        // "common pick.mp3", the common tap
void PickSound();       // the same file, picking an item
void TapButtonSound();  // "Other button.mp3", popup buttons
void playSFX(const std::string& file);
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
// One of the four sparkle sounds, by the two lowest bits of a random draw.
void PlaySparkle();

}  // namespace game
