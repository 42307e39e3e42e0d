// Stand-in pictures: a labelled box of the manifest's size, as PNG (also under .jpg names).
#pragma once

#include <vector>

#include "Entry.h"
#include "MakeContext.h"

namespace assetgen {

// SDL_image recognises PNG by its signature, whatever the name says, so a .jpg holds PNG bytes too.
std::vector<Output> makePicture(const Entry& entry, const PictureSpec& spec, MakeContext& context);

}  // namespace assetgen
