/*
 * Defines the shared geometry constants and the rectangle and transform operations too long for
 * the header.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace stage {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
const AffineTransform AffineTransform::IDENTITY{};

bool Rect::intersectsCircle(const Vec2& centre, float radius) const {
    // An empty rectangle could have its maximum below its minimum, which std::clamp does not
    // allow, and a negative radius would turn positive when squared.
    if (isEmpty() || radius < 0.0f) return false;
    float nearestX = std::clamp(centre.x, getMinX(), getMaxX());
    float nearestY = std::clamp(centre.y, getMinY(), getMaxY());
    float dx = centre.x - nearestX, dy = centre.y - nearestY;
    // Compares squares, which avoids a root. For a 10 by 10 rectangle at the origin and centre
    // (13, 14), the nearest point is (10, 10); 9 + 16 = 25, so radius 5 just touches.
    return dx * dx + dy * dy <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& r) const {
    // An empty rectangle is left out, so its origin cannot stretch the result.
    if (isEmpty()) return r;
    if (r.isEmpty()) return *this;
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since rotation can make any of them the extreme one.
    Vec2 corners[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                       apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    AffineTransform r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation is undone through the inverted linear part: scale 2 with tx 10 gives a = 0.5
    // and tx = -5, so 3 goes to 16 and back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    float rad = degreesToRadians(degrees);
    float c = std::cos(rad), s = std::sin(rad);
    // Clockwise in y-up space: x axis goes to (cos, -sin).
    return {c, -s, s, c, 0, 0};
}

}  // namespace stage
