/*
 * Ties each interface sound to its file name and sends it through playSFX, which alone fixes the
 * loop, pitch, pan and gain arguments, so a change there reaches them all.
 */
#include "game/kit/SoundHelpers.h"

#include "engine/audio/Audio.h"
#include "game/kit/RandomPick.h"

namespace game {

namespace {
// Indexed by the draw's two lowest bits: the draw modulo four.
constexpr const char* kSparkles[] = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"};
}  // namespace

void playSFX(const std::string& file) { stage::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void TapSound() { playSFX("common pick.mp3"); }

void PickSound() { playSFX("common pick.mp3"); }

void TapButtonSound() { playSFX("Other button.mp3"); }

void PopupOpenSound() { playSFX("window pop up open.mp3"); }

void PopupCloseSound() { playSFX("window pop up close.mp3"); }

void PutSound() { playSFX("put sound.mp3"); }

void ToolEntrySound() { playSFX("tool entry.mp3"); }

// A draw of 6, binary 110, has the low bits 10 and so picks index 2, "Sparkle 4.mp3".
void PlaySparkle() { playSFX(randomPick(kSparkles)); }

}  // namespace game
