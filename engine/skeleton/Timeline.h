// Keyframe tracks of an animation, one struct per kind of property they drive. Indices (bone, slot,
// constraint) are checked when the file is read, so applying never range-checks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Curve.h"

namespace stage {

struct VertexAttachment;

// Key times in ascending order, `stride` values per key, and the curve from each key to the next.
struct KeyFrames {
    int stride = 1;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<Curve> curves;
    std::vector<BezierCurve> beziers;

    void addCurve(Curve::Kind kind) { curves.push_back({kind, 0}); }
    void addCurve(const BezierCurve& bezier) {
        curves.push_back({Curve::Kind::Bezier, static_cast<uint32_t>(beziers.size())});
        beziers.push_back(bezier);
    }

    std::size_t size() const { return times.size(); }
    // The last key at or before `time`, or -1 before the first key. (Inline: posing calls these for
    // every timeline of every skeleton each frame.)
    int keyAt(float time) const {
        return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
    }
    // How far from key i towards key i + 1 the value has moved at `time` (0 for the last key).
    float progress(int key, float time) const {
        std::size_t next = static_cast<std::size_t>(key) + 1;
        if (next >= times.size()) return 0.0f;
        float start = times[next - 1];
        float span = times[next] - start;
        if (!(span > 0.0f)) return 1.0f;
        const Curve& curve = curves[next - 1];
        float u = (time - start) / span;
        switch (curve.kind) {
            case Curve::Kind::Linear: return u;
            case Curve::Kind::Stepped: return u >= 1.0f ? 1.0f : 0.0f;
            case Curve::Kind::Bezier: break;
        }
        return beziers[curve.bezier].apply(u);
    }
    const float* valuesOf(int key) const { return values.data() + static_cast<std::size_t>(key) * static_cast<std::size_t>(stride); }
    float lastTime() const { return times.empty() ? 0.0f : times.back(); }
};

struct BoneTimeline {
    enum class Property : uint8_t { Rotate, Translate, Scale, Shear };
    Property property = Property::Rotate;
    int bone = 0;
    KeyFrames keys;  // 1 value for rotate, 2 (x, y) for the others
};

struct SlotColorTimeline {
    int slot = 0;
    bool twoColor = false;
    KeyFrames keys;  // r, g, b, a, then dark r, g, b when two-colour
};

// Stepped: each key shows an attachment (by key name) or hides the slot.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names;  // "" hides
};

struct DeformTimeline {
    int slot = 0;
    const VertexAttachment* attachment = nullptr;
    KeyFrames keys;  // stride = the attachment's deform length; offsets from the setup vertices
};

// Stepped: each key holds a full draw order (slot indices), or nothing for the setup order.
struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;
};

struct EventKey {
    float time = 0.0f;
    int event = 0;  // index into the skeleton's events
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float volume = 1.0f;
    float balance = 0.0f;
};

struct IkTimeline {
    int constraint = 0;
    KeyFrames keys;                     // mix, softness
    std::vector<uint8_t> bendPositive;  // held until the next key
};

}  // namespace stage
