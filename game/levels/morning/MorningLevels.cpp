#include "game/levels/morning/MorningLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/morning/IntroView.h"
#include "game/levels/morning/Wakeup_View.h"

namespace game::morning {

namespace {

constexpr LevelEntry kLevels[] = {
    {kWakeupLevel, &Wakeup_View::createScene},
    {kIntroLevel, &IntroView::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) { registry.addLevels(kLevels); }

}  // namespace game::morning
