// Which monologue the thinking overlay plays: the spa and the make-up scene set their flag right
// before they build the overlay, which reads it and clears it. False at program start.
#pragma once

namespace game {

extern bool isSpa;
extern bool isMakeup;

}  // namespace game
