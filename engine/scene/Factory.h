// createInitialised lives with the other factory in Ref.h; this include keeps its callers as they are.
#pragma once

#include "engine/base/Ref.h"
