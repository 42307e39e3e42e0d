// Launching the game once the window (or the offscreen surface) exists, and the testers' way in:
// straight to a level or to a registered scene class.
#pragma once

#include <string>

#include "engine/platform/GlWindow.h"

namespace host {

struct Options;

// The window (or offscreen surface) the options ask for, with the surface the game asks for.
stage::GlWindowConfig windowConfigFor(const Options& options);

// Fills the level registry from every level folder; once, before the checks and the launch.
void registerLevels();
// Whether --level or --start names something registered: "" or why not.
std::string checkRequestedStart(const Options& options);

// Runs the game's start-up and its first scene.
void launchGame();
// After start-up: straight to --level N as the level select would, or to the --start class.
void goWhereAsked(const Options& options);

}  // namespace host
