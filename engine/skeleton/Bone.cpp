/*
 * Computes where bones end up in the world from their local pose and their parent. setToSetupPose
 * fills the local values, and updateWorldTransform combines them with the parent's finished matrix
 * into a, b, c, d and worldX, worldY. The getters and worldToLocal read only those results, so
 * they are current only after an update. Parents must be updated before their children.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

namespace stage {

namespace {

// Rows are (a, b) and (c, d), so the X axis is the column (a, c) and the Y axis is (b, d). The
// defaults are the identity.
struct Matrix {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    // The right-hand matrix acts first on a point, so parent * local takes local coordinates
    // through the parent.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
};

// X axis = sx·(cos(r + hx), sin(r + hx)), Y axis = sy·(cos(r + 90 + hy), sin(r + 90 + hy)).
Matrix localMatrix(float rotation, float scaleX, float scaleY, float shearX, float shearY) {
    // Without shear both axes share one angle, which saves a second sine and cosine.
    if (shearX == 0.0f && shearY == 0.0f) {
        float radians = degreesToRadians(rotation);
        float cosine = std::cos(radians), sine = std::sin(radians);
        return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY};
    }
    float rx = degreesToRadians(rotation + shearX), ry = degreesToRadians(rotation + shearY);
    return {std::cos(rx) * scaleX, -std::sin(ry) * scaleY, std::sin(rx) * scaleX, std::cos(ry) * scaleY};
}

// A zero scale gives 0 rather than infinity, so a collapsed bone yields zeros instead of spreading
// NaN.
float safeInverse(float value) { return value != 0.0f ? 1.0f / value : 0.0f; }

// Parent's stretch along its own axes without its turn or mirroring: R(θ)·diag(kx, ky)·R(−θ).
Matrix stretchOnly(const Matrix& parent) {
    float kx = std::hypot(parent.a, parent.c), ky = 0.0f, theta = 0.0f;
    if (kx > 1e-4f) {
        theta = std::atan2(parent.c, parent.a);
        // The determinant is the area spanned by the axes; divided by the X length it gives the
        // stretch across X, and fabs drops any mirroring. A parent turned 90 degrees with scales 2
        // and 3 is (0, -3, 2, 0): kx = 2, ky = 6 / 2 = 3, and the result is (3, 0, 0, 2), the
        // stretch as seen from outside.
        ky = std::fabs(parent.a * parent.d - parent.b * parent.c) / kx;
    } else {
        // With the X axis collapsed its direction means nothing, so the angle is taken from the Y
        // axis, a quarter turn back.
        kx = 0.0f;
        ky = std::hypot(parent.b, parent.d);
        theta = std::atan2(parent.d, parent.b) - kPi * 0.5f;
    }
    float cosine = std::cos(theta), sine = std::sin(theta);
    float mixed = (kx - ky) * cosine * sine;
    return {kx * cosine * cosine + ky * sine * sine, mixed, mixed, kx * sine * sine + ky * cosine * cosine};
}

// The parent's turn (as seen by the child's own direction) without its size.
Matrix turnOnly(const Matrix& parent, float rotation, bool keepReflection) {
    float radians = degreesToRadians(rotation);
    // The child's X direction is sent through the parent and only its angle is kept. In a
    // stretched parent that angle differs from the plain sum of the two rotations.
    float dx = parent.a * std::cos(radians) + parent.b * std::sin(radians);
    float dy = parent.c * std::cos(radians) + parent.d * std::sin(radians);
    float phi = std::atan2(dy, dx);
    float cosine = std::cos(phi), sine = std::sin(phi);
    Matrix frame{cosine, -sine, sine, cosine};
    // A negative determinant means the parent mirrors; negating the Y column restores that without
    // changing lengths.
    if (keepReflection && parent.a * parent.d - parent.b * parent.c < 0.0f) {
        frame.b = -frame.b;
        frame.d = -frame.d;
    }
    return frame;
}

}  // namespace

// Resets local values only; the world values stay as they were until the next
// updateWorldTransform.
void Bone::setToSetupPose() {
    const BoneData& setup = *data_;
    x = setup.x;
    y = setup.y;
    rotation = setup.rotation;
    scaleX = setup.scaleX;
    scaleY = setup.scaleY;
    shearX = setup.shearX;
    shearY = setup.shearY;
}

float Bone::getWorldRotationX() const { return radiansToDegrees(std::atan2(c, a)); }
float Bone::getWorldScaleX() const { return std::hypot(a, c); }
float Bone::getWorldScaleY() const { return std::hypot(b, d); }

Vec2 Bone::worldToLocal(const Vec2& world) const {
    float det = a * d - b * c;
    // A bone squashed flat has no inverse; `inv` is then 0 and the result is (0, 0).
    float inv = safeInverse(det);
    float dx = world.x - worldX, dy = world.y - worldY;
    return {(dx * d - dy * b) * inv, (dy * a - dx * c) * inv};
}

// appliedRotation is used in place of the rotation field, which is neither read nor changed here.
void Bone::updateWorldTransform(const Bone* parent, float skeletonScaleX, float skeletonScaleY,
                                const Vec2& skeletonPosition, float appliedRotation) {
    // The common case (inherits everything, no shear) without the general machinery.
    if (parent && data_->transformMode == TransformMode::Normal && shearX == 0.0f && shearY == 0.0f) {
        float radians = degreesToRadians(appliedRotation);
        float cosine = std::cos(radians), sine = std::sin(radians);
        float la = cosine * scaleX, lb = -sine * scaleY, lc = sine * scaleX, ld = cosine * scaleY;
        // The skeleton scale and position are not applied here, because the parent's values
        // already carry them down from the root.
        worldX = parent->a * x + parent->b * y + parent->worldX;
        worldY = parent->c * x + parent->d * y + parent->worldY;
        a = parent->a * la + parent->b * lc;
        b = parent->a * lb + parent->b * ld;
        c = parent->c * la + parent->d * lc;
        d = parent->c * lb + parent->d * ld;
        return;
    }
    const Matrix skeletonScale{skeletonScaleX, 0.0f, 0.0f, skeletonScaleY};
    Matrix world;
    if (!parent) {
        world = skeletonScale * localMatrix(appliedRotation, scaleX, scaleY, shearX, shearY);
        // The skeleton position is added after scaling, so flipping the skeleton does not move its
        // origin.
        worldX = skeletonScaleX * x + skeletonPosition.x;
        worldY = skeletonScaleY * y + skeletonPosition.y;
    } else {
        const Matrix parentMatrix{parent->a, parent->b, parent->c, parent->d};
        // The position goes through the full parent matrix in every mode; the modes change only
        // the axes.
        worldX = parent->a * x + parent->b * y + parent->worldX;
        worldY = parent->c * x + parent->d * y + parent->worldY;
        // The "no ..." modes judge the parent without the skeleton-level flip, then put it back, so a
        // mirrored skeleton mirrors these bones too.
        auto unflipped = [&] {
            // The skeleton scale was multiplied on from the left, so undoing it divides the rows:
            // a, b by X and c, d by Y.
            float invX = safeInverse(skeletonScaleX), invY = safeInverse(skeletonScaleY);
            return Matrix{parentMatrix.a * invX, parentMatrix.b * invX, parentMatrix.c * invY, parentMatrix.d * invY};
        };
        switch (data_->transformMode) {
            case TransformMode::Normal:
                world = parentMatrix * localMatrix(appliedRotation, scaleX, scaleY, shearX, shearY);
                break;
            case TransformMode::OnlyTranslation:
                world = skeletonScale * localMatrix(appliedRotation, scaleX, scaleY, shearX, shearY);
                break;
            case TransformMode::NoRotationOrReflection:
                world = skeletonScale * stretchOnly(unflipped()) * localMatrix(appliedRotation, scaleX, scaleY, shearX, shearY);
                break;
            case TransformMode::NoScale:
            case TransformMode::NoScaleOrReflection: {
                bool keepReflection = data_->transformMode == TransformMode::NoScale;
                // turnOnly has already included appliedRotation in its frame, so the local matrix
                // gets 0; passing the angle again would turn the bone twice.
                world = skeletonScale * turnOnly(unflipped(), appliedRotation, keepReflection) *
                        localMatrix(0.0f, scaleX, scaleY, shearX, shearY);
                break;
            }
        }
    }
    a = world.a;
    b = world.b;
    c = world.c;
    d = world.d;
}

}  // namespace stage
