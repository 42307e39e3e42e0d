// One asset the pack holds, as a manifest line declares it, with every default already filled in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r{0}, g{0}, b{0}, a{255};
    bool operator==(const Rgba&) const = default;
};

// Where a line came from, for messages.
struct SourceLine {
    std::string file;
    int line{0};
};

struct PictureSpec {
    int width{0};
    int height{0};
    std::optional<Rgba> colour;
};

struct Box {
    double x{0}, y{0}, w{0}, h{0};
};

struct SlotSpec {
    std::string name;
    Box box;                  // relative to the skeleton origin at the bottom centre
    bool boxGiven{false};     // false: the layout places the slot in the default body
    std::string bone;         // empty: the slot gets a bone of its own name
    SourceLine where;
};

struct AnimationSpec {
    std::string name;
    double duration{1.0};
    SourceLine where;
};

struct SkeletonSpec {
    std::string atlas;
    std::string page;
    int bodyWidth{160};   // the frame default boxes are laid out in
    int bodyHeight{400};
    std::vector<SlotSpec> slots;
    std::vector<AnimationSpec> animations;
};

enum class EmitterMode { Gravity, Radial };

struct ParticleSpec {
    EmitterMode mode{EmitterMode::Gravity};
    int maxParticles{100};
    double life{1.0}, lifeVariance{0.25};
    double duration{-1};
    double angle{90}, angleVariance{30};
    double speed{100}, speedVariance{20};
    double gravityX{0}, gravityY{0};
    double radialAccel{0}, tangentialAccel{0};
    double startRadius{100}, endRadius{0};
    double spin{90}, spinVariance{0};
    double atX{0}, atY{0};   // where the file places the emitter, in its parent's space
    double sourceVarianceX{0}, sourceVarianceY{0};
    double startSize{32}, endSize{8};
    Rgba startColour{};
    Rgba endColour{};
    bool additive{false};
    std::string texture;   // empty: the texture is embedded in the plist
};

enum class SoundKind { Music, Effect, Voice };

struct SoundSpec {
    SoundKind kind{SoundKind::Effect};
    double seconds{0.3};
};

struct FontSpec {
    std::string face;   // installed face file stem, e.g. "LiberationSans-Bold"
};

using EntrySpec = std::variant<PictureSpec, SkeletonSpec, ParticleSpec, SoundSpec, FontSpec>;

struct Entry {
    std::string name;   // the main output file
    EntrySpec spec;
    SourceLine where;

    // Every file this entry writes; the main one first.
    std::vector<std::string> outputs() const;
    // A stable text form of everything that shapes the outputs: equal texts, equal files.
    std::string canonical() const;
    const char* kindName() const;
};

}  // namespace assetgen
