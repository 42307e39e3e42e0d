/*
 * Maps each operation to a string literal, which the caller must not free. MusicVolume and
 * EffectsVolume share one word, so the text alone does not tell them apart.
 */
#include "engine/audio/AudioCall.h"

namespace stage {

const char* audioOpName(AudioCall::Op op) {
    switch (op) {
        case AudioCall::Op::PlayMusic: return "music";
        case AudioCall::Op::StopMusic: return "music-stop";
        case AudioCall::Op::PauseMusic: return "music-pause";
        case AudioCall::Op::ResumeMusic: return "music-resume";
        case AudioCall::Op::MusicVolume: return "volume";
        case AudioCall::Op::PlayEffect: return "sfx";
        case AudioCall::Op::StopEffect: return "sfx-stop";
        case AudioCall::Op::PauseAllEffects: return "sfx-pause-all";
        case AudioCall::Op::ResumeAllEffects: return "sfx-resume-all";
        case AudioCall::Op::StopAllEffects: return "sfx-stop-all";
        case AudioCall::Op::EffectsVolume: return "volume";
        case AudioCall::Op::PreloadEffect: return "sfx-preload";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new operation lacks a name.
    return "?";
}

}  // namespace stage
