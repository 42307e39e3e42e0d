// Stand-in skeletons: skeleton JSON in the 3.8 layout, its text atlas and the atlas page picture.
#pragma once

#include <vector>

#include "Entry.h"
#include "MakeContext.h"

namespace assetgen {

// Outputs in the order entry.outputs() names them: JSON, atlas, page.
std::vector<Output> makeSkeleton(const Entry& entry, const SkeletonSpec& spec, MakeContext& context);

}  // namespace assetgen
