/*
 * Answers three questions about an entry by visiting its spec variant: which files it writes, what
 * its kind is called, and what text stands for its content. Each question has its own visitor
 * struct. The generator hashes the canonical text to decide what to make again, so a change of
 * field order or wording here makes existing stamps stale.
 */
#include "Entry.h"

#include "TextFormat.h"

namespace assetgen {
namespace {

// A skeleton writes three files, and the index in Generator.cpp relies on the order name, atlas,
// page.
struct OutputsOf {
    const std::string& name;
    std::vector<std::string> operator()(const SkeletonSpec& s) const { return {name, s.atlas, s.page}; }
    // Catches the specs that write one file; for a skeleton the non-template overload wins.
    template <class Other>
    std::vector<std::string> operator()(const Other&) const { return {name}; }
};

struct KindOf {
    const char* operator()(const PictureSpec&) const { return "picture"; }
    const char* operator()(const SkeletonSpec&) const { return "skeleton"; }
    const char* operator()(const ParticleSpec&) const { return "particle"; }
    const char* operator()(const FontSpec&) const { return "font"; }
    const char* operator()(const SoundSpec& s) const {
        switch (s.kind) {
        case SoundKind::Music: return "music";
        case SoundKind::Voice: return "voice";
        case SoundKind::Effect: break;
        }
        return "effect";
    }
};

struct CanonicalOf {
    TextFormat& out;
    void operator()(const PictureSpec& p) const {
        out.add(p.width).add(p.height);
        // An absent colour adds no field, so giving one changes the text.
        if (p.colour) out.add(*p.colour);
    }
    void operator()(const SkeletonSpec& s) const {
        out.add(s.atlas).add(s.page).add(s.bodyWidth).add(s.bodyHeight);
        // The words "slot" and "animation" mark where each item of these variable-length lists
        // starts.
        for (const SlotSpec& slot : s.slots)
            out.add("slot").add(slot.name).add(slot.bone).add(slot.box.x).add(slot.box.y).add(slot.box.w).add(slot.box.h);
        for (const AnimationSpec& a : s.animations) out.add("animation").add(a.name).add(a.duration);
    }
    void operator()(const ParticleSpec& p) const {
        out.add(p.mode == EmitterMode::Radial ? "radial" : "gravity").add(p.maxParticles).add(p.life).add(p.lifeVariance)
            .add(p.duration).add(p.angle).add(p.angleVariance).add(p.speed).add(p.speedVariance).add(p.gravityX)
            .add(p.gravityY).add(p.radialAccel).add(p.tangentialAccel).add(p.startRadius).add(p.endRadius).add(p.spin)
            .add(p.spinVariance).add(p.sourceVarianceX).add(p.sourceVarianceY).add(p.startSize).add(p.endSize)
            .add(p.startColour).add(p.endColour).add(p.additive ? "additive" : "normal").add(p.texture);
    }
    // The sound kind is left out because canonical() has already added it through kindName().
    void operator()(const SoundSpec& s) const { out.add(s.seconds); }
    void operator()(const FontSpec& f) const { out.add(f.face); }
};

}  // namespace

std::vector<std::string> Entry::outputs() const { return std::visit(OutputsOf{name}, spec); }

const char* Entry::kindName() const { return std::visit(KindOf{}, spec); }

std::string Entry::canonical() const {
    TextFormat out;
    out.add(kindName()).add(name);
    std::visit(CanonicalOf{out}, spec);
    return out.text();
}

}  // namespace assetgen
