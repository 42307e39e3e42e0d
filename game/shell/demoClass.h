// Moved to game/core; the desktop program still includes it by this path.
#pragma once

#include "game/core/demoClass.h"
