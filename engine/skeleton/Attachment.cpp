/*
 * Computes the geometry and texture coordinates of attachments from their atlas region, allowing
 * for the transparent border trimmed off when the picture was packed. Quads shrink to the packed
 * part, whereas meshes keep their vertices and have their coordinates remapped. Both methods read
 * the region, page and size fields as they stand, so they must run after those are set and again
 * if they change.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/skeleton/Atlas.h"

namespace stage {

void RegionAttachment::update() {
    // The quad covers the original picture; only its packed (trimmed) part has pixels.
    float left = -width * 0.5f, bottom = -height * 0.5f, right = -left, top = -bottom;
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        // Original pixels are scaled to the attachment's size. With width 100, original width 50,
        // offset 5 and packed width 40, the scale is 2, so left is -50 + 10 = -40 and right is -40
        // + 80 = 40.
        float toLocalX = width / static_cast<float>(region->originalWidth);
        float toLocalY = height / static_cast<float>(region->originalHeight);
        left += static_cast<float>(region->offsetX) * toLocalX;
        bottom += static_cast<float>(region->offsetY) * toLocalY;
        right = left + static_cast<float>(region->width) * toLocalX;
        top = bottom + static_cast<float>(region->height) * toLocalY;
    }
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    float radians = degreesToRadians(rotation);
    float cosine = std::cos(radians), sine = std::sin(radians);
    for (int i = 0; i < 4; ++i) {
        // The order is scale, then turn, then move, so the scale acts along the picture's own axes
        // and x, y are not scaled.
        float cx = corners[2 * i] * scaleX, cy = corners[2 * i + 1] * scaleY;
        offsets[2 * i] = cx * cosine - cy * sine + x;
        offsets[2 * i + 1] = cx * sine + cy * cosine + y;
    }
    // Fractions of the packed picture, y down: bottom-left, top-left, top-right, bottom-right.
    constexpr float kCornerFractions[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        float fx = kCornerFractions[2 * i], fy = kCornerFractions[2 * i + 1];
        uvs[i] = region && page ? region->pageUV(fx, fy, *page) : Tex2F{fx, fy};
    }
}

void MeshAttachment::updateUVs() {
    // Two floats make one point.
    uvs.resize(regionUVs.size() / 2);
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        float u = regionUVs[2 * i], v = regionUVs[2 * i + 1];
        // Also keeps the divisions below from meeting a zero packed size.
        if (!region || !page || region->width <= 0 || region->height <= 0) {
            uvs[i] = {u, v};
            continue;
        }
        // From the original picture to its packed part: the trim sits `offset` from the left and bottom.
        float originalWidth = static_cast<float>(region->originalWidth);
        float originalHeight = static_cast<float>(region->originalHeight);
        float packedWidth = static_cast<float>(region->width), packedHeight = static_cast<float>(region->height);
        // offsetY counts from the bottom but v runs down. With original height 100, packed height
        // 70 and offsetY 10, the top trim is 20, so v = 0.2 gives fy = 0 and v = 0.9 gives fy = 1.
        float topTrim = originalHeight - packedHeight - static_cast<float>(region->offsetY);
        float fx = (u * originalWidth - static_cast<float>(region->offsetX)) / packedWidth;
        float fy = (v * originalHeight - topTrim) / packedHeight;
        uvs[i] = region->pageUV(fx, fy, *page);
    }
}

}  // namespace stage
