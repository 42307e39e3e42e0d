// Typing a line into a label, one byte more every 0.05 s: "", the first byte, the first two, ... the
// whole line. The scene keeps the count (0 while nothing is typed) and its taps wait for it to fall
// back to 0, which it does `tailDelay` seconds after the step that showed the whole line. A second
// run started meanwhile shares the count, and the cut at min(count, length) keeps every prefix inside
// its line, so a run cut in the middle of a character still never reads past the text.
#pragma once

#include <string>

namespace stage {
class Label;
class Node;
}  // namespace stage

namespace game {

inline constexpr float kTypewriterStep = 0.05f;

// Runs the steps on `runner` (the scene layer: pausing it pauses the typing); `count` must live as
// long as the runner's actions. A line of n bytes takes n + 1 steps.
void typeLine(stage::Node* runner, stage::Label* label, const std::string& line, int& count, float tailDelay);

}  // namespace game
