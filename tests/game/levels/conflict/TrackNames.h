// What a skeleton's track plays and what waits behind it, by animation name: the conflict tests'
// view of a character.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"

namespace game::test {

// The name playing on the track, "" when none.
inline std::string playingOn(const stage::SkeletonNode* skeleton, int track) {
    stage::TrackEntry* entry = skeleton->getCurrent(track);
    return entry ? entry->getAnimationName() : std::string();
}

// The name waiting right behind it, "" when none.
inline std::string queuedOn(const stage::SkeletonNode* skeleton, int track) {
    stage::TrackEntry* entry = skeleton->getCurrent(track);
    return entry && entry->getNext() ? entry->getNext()->getAnimationName() : std::string();
}

// What plays and what waits behind it, in order.
inline std::vector<std::string> trackNames(const stage::SkeletonNode* skeleton, int track) {
    std::vector<std::string> names;
    for (stage::TrackEntry* entry = skeleton->getCurrent(track); entry; entry = entry->getNext())
        names.push_back(entry->getAnimationName());
    return names;
}

}  // namespace game::test
