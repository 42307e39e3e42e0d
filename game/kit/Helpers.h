// Every free helper of the kit in one include, for scenes that use many of them: nodes, labels and
// buttons, skeletons and slots, sounds and feedback effects.
#pragma once

#include "game/kit/EffectHelpers.h"
#include "game/kit/LabelHelpers.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
