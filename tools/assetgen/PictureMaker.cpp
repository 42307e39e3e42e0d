/*
 * Paints a single box over the whole image, in the spec's colour or else one taken from the
 * entry's name, and returns it PNG-encoded under that name.
 */
#include "PictureMaker.h"

#include "NameColour.h"
#include "PngEncoder.h"
#include "StandInPainter.h"

namespace assetgen {

std::vector<Output> makePicture(const Entry& entry, const PictureSpec& spec, MakeContext& context) {
    Image image(spec.width, spec.height);
    paintStandIn(image, PixelRect{0, 0, spec.width, spec.height}, spec.colour.value_or(nameColour(entry.name)),
                 entry.name, context.labels);
    return {Output{entry.name, encodePng(image)}};
}

}  // namespace assetgen
