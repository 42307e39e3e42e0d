/*
 * Finds the key in force at a given time and the curve's progress from it towards the next key.
 */
#include "engine/skeleton/Timeline.h"

#include <algorithm>

namespace stage {

int KeyFrames::keyAt(float time) const {
    // upper_bound finds the first later key: with times 0, 1, 2, time 1 gives 2 - 1 = key 1.
    auto after = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(after - times.begin()) - 1;
}

float KeyFrames::progress(int key, float time) const {
    std::size_t next = static_cast<std::size_t>(key) + 1;
    if (next >= times.size()) return 0.0f;
    float start = times[static_cast<std::size_t>(key)];
    float span = times[next] - start;
    if (!(span > 0.0f)) return 1.0f;
    return curves[static_cast<std::size_t>(key)].apply((time - start) / span);
}

}  // namespace stage
