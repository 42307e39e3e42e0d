// Paints a stand-in: a box in the name's colour, a darker border and the name written inside.
#pragma once

#include <string>

#include "Image.h"
#include "LabelRenderer.h"

namespace assetgen {

// Border width for a box: 2-4 px, thinner only for boxes too small to hold one.
int borderWidthFor(int width, int height);

// labels may be null (no text).
void paintStandIn(Image& image, PixelRect box, Rgba fill, const std::string& label, LabelRenderer* labels);

}  // namespace assetgen
