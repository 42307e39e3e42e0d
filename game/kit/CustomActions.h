// The game's own sequence steps in one include.
#pragma once

#include "game/kit/AddAnimation.h"
#include "game/kit/ImageChange.h"
#include "game/kit/SetAnimation.h"
#include "game/kit/SoundAction.h"
#include "game/kit/TagChange.h"
#include "game/kit/ZorderGlobal.h"
#include "game/kit/ZorderLocal.h"
