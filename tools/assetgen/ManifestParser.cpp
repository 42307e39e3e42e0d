/*
 * Turns manifest text into a list of entries and a list of diagnostics. Each line is lexed, then
 * handed by its first word to the method for that kind, which reads it through LineFields and adds
 * one or more entries. A LineError ends only its own line: it is recorded with the position and
 * parsing goes on, so one run reports the mistakes of many lines. Skeletons are the exception to
 * one line at a time, as they stay open in skeleton_ to collect slot and animation lines until
 * another kind of entry or the end of the text closes them.
 */
#include "ManifestParser.h"

#include <cmath>
#include <optional>
#include <set>

#include "LineFields.h"
#include "LineLexer.h"
#include "ManifestValues.h"
#include "NameColour.h"
#include "SkeletonLayout.h"

namespace assetgen {
namespace {

const std::set<std::string> kPictureKeys = {"colour", "color"};

// Declared ahead because the class body uses it and the definition comes after the class.
AnimationSpec animationItem(const Item& item, const SourceLine& where);

class Parser {
public:
    // The parser is good for one run, since run() moves the result out.
    explicit Parser(const std::string& fileName) { where_.file = fileName; }

    ParseResult run(std::string_view text) {
        std::size_t start = 0;
        // With <= an empty text still counts as one line, and a text ending in a newline gets a
        // last, empty line, which adds nothing.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            // Counted before the line is parsed, because entries and diagnostics copy where_ as
            // they are made.
            ++where_.line;
            line(text.substr(start, end - start));
            start = end + 1;
        }
        // A skeleton at the end of the text has no following entry to close it.
        closeSkeleton();
        return std::move(result_);
    }

private:
    void line(std::string_view text) {
        LexedLine lexed = lexLine(text);
        if (!lexed.error.empty()) return error(lexed.error);
        // Blank and comment lines return before the dispatch, so they may stand between a skeleton
        // and its slots without closing it.
        if (lexed.tokens.empty()) return;
        const Token& first = lexed.tokens[0];
        if (first.keyed() || first.items[0].quoted) return error("a line starts with an entry kind, e.g. picture");
        const std::string kind = first.items[0].text;
        try {
            // These two kinds extend the open skeleton, so they must be handled before the call
            // that closes it.
            if (kind == "slot" || kind == "animation")
                return skeletonPart(kind, lexed.tokens);
            // Closing here, before the new entry is added, keeps the entries in manifest order. An
            // unknown kind closes the skeleton too.
            closeSkeleton();
            if (kind == "picture") return picture(lexed.tokens);
            if (kind == "pattern") return pattern(lexed.tokens);
            if (kind == "skeleton") return skeleton(lexed.tokens);
            if (kind == "particle") return particle(lexed.tokens);
            if (kind == "music" || kind == "effect" || kind == "voice") return sound(kind, lexed.tokens);
            if (kind == "font") return font(lexed.tokens);
            error("unknown entry kind " + quote(kind));
        } catch (const LineError& e) {
            error(e.what());
        }
    }

    void error(const std::string& message) { result_.errors.push_back(Diagnostic{where_, message}); }

    void add(std::string name, EntrySpec spec) { result_.entries.push_back(Entry{std::move(name), std::move(spec), where_}); }

    void picture(const std::vector<Token>& tokens) {
        LineFields fields(tokens, kPictureKeys);
        std::string name = fields.fileName("picture");
        checkExtension(name, "picture", {".png", ".jpg", ".jpeg"});
        PictureSpec spec;
        std::tie(spec.width, spec.height) = parseSize(fields.word("size WxH"));
        fields.noMorePositional();
        spec.colour = fields.colour();
        add(std::move(name), spec);
    }

    // Expands one line into a picture entry per number, both ends included: a range from 1 to 3
    // adds three entries that share size, colour and source line.
    void pattern(const std::vector<Token>& tokens) {
        LineFields fields(tokens, kPictureKeys);
        const std::string name = fields.fileName("pattern");
        const NamePattern names = parsePattern(name);
        const auto [first, last] = parseRange(fields.word("range FIRST..LAST"));
        PictureSpec spec;
        std::tie(spec.width, spec.height) = parseSize(fields.word("size WxH"));
        fields.noMorePositional();
        spec.colour = fields.colour();
        for (int n = first; n <= last; ++n) {
            std::string expanded = names.expand(n);
            // Checked on each expanded name, since that is the name the entry gets. A failure ends
            // the loop, but entries added before it stay in the result.
            checkFileName(expanded);
            checkExtension(expanded, "picture", {".png", ".jpg", ".jpeg"});
            add(std::move(expanded), spec);
        }
    }

    void skeleton(const std::vector<Token>& tokens) {
        LineFields fields(tokens, {"atlas", "page", "size", "slots", "animations"});
        std::string name = fields.fileName("skeleton");
        checkExtension(name, "skeleton", {".json"});
        fields.noMorePositional();
        SkeletonSpec spec;
        // The atlas and page names default to the skeleton's own stem. The checks run after any
        // override, so default and given names pass through the same ones.
        spec.atlas = stemOf(name) + ".atlas";
        spec.page = stemOf(name) + ".png";
        if (const Item* atlas = fields.single("atlas")) spec.atlas = atlas->text;
        if (const Item* page = fields.single("page")) spec.page = page->text;
        checkFileName(spec.atlas);
        checkFileName(spec.page);
        checkExtension(spec.page, "page picture", {".png"});
        checkAtlasName(spec.page, "page picture");
        if (const Item* size = fields.single("size")) std::tie(spec.bodyWidth, spec.bodyHeight) = parseSize(size->text);
        if (const auto* slots = fields.list("slots", 1, 1000))
            for (const Item& item : *slots) addSlot(spec, SlotSpec{item.text, {}, false, {}, where_});
        if (const auto* animations = fields.list("animations", 1, 1000))
            for (const Item& item : *animations) addAnimation(spec, animationItem(item, where_));
        // Set last, so a skeleton line that throws leaves nothing open, and slot lines after it
        // are reported as well.
        skeleton_ = Entry{std::move(name), std::move(spec), where_};
    }

    void skeletonPart(const std::string& kind, const std::vector<Token>& tokens) {
        if (!skeleton_) throw LineError(kind + " line must follow a skeleton line (or its slot and animation lines)");
        // A reference into the open entry: what is added below lands in the skeleton itself.
        auto& spec = std::get<SkeletonSpec>(skeleton_->spec);
        if (kind == "slot") {
            LineFields fields(tokens, {"box", "bone"});
            SlotSpec slot;
            slot.name = fields.plainName("slot name");
            slot.where = where_;
            fields.noMorePositional();
            // All four numbers are needed. Position is free, but width and height must lie above 0
            // and within kMaxRegionSide.
            if (const auto* box = fields.list("box", 4, 4)) {
                slot.box = Box{parseNumber((*box)[0].text, "box x"), parseNumber((*box)[1].text, "box y"),
                               parseNumber((*box)[2].text, "box width"), parseNumber((*box)[3].text, "box height")};
                if (slot.box.w <= 0 || slot.box.h <= 0 || slot.box.w > kMaxRegionSide || slot.box.h > kMaxRegionSide)
                    throw LineError("box width and height must be above 0 and at most " + std::to_string(kMaxRegionSide));
                // Tells a box from the manifest apart from one still to be placed.
                slot.boxGiven = true;
            }
            if (const Item* bone = fields.single("bone")) slot.bone = bone->text;
            // Without bone= the slot's own name is tested instead. So a slot named root is refused
            // on its own but accepted with bone=hips.
            if (slot.bone == "root" || (slot.bone.empty() && slot.name == "root"))
                throw LineError("bone \"root\" is the skeleton's own; name the slot's bone otherwise");
            addSlot(spec, std::move(slot));
        } else {
            LineFields fields(tokens, {});
            AnimationSpec animation;
            animation.name = fields.plainName("animation name");
            animation.where = where_;
            if (auto seconds = fields.optionalWord()) animation.duration = positiveSeconds(*seconds, "duration", 0.01, 600);
            fields.noMorePositional();
            addAnimation(spec, std::move(animation));
        }
    }

    // Both the slots= list and separate slot lines come through here, so a name repeated between
    // the two is caught as well as one repeated within either.
    void addSlot(SkeletonSpec& spec, SlotSpec slot) {
        checkAtlasName(slot.name, "slot");
        for (const SlotSpec& other : spec.slots)
            if (other.name == slot.name) throw LineError("slot " + quote(slot.name) + " listed twice");
        spec.slots.push_back(std::move(slot));
    }

    // As with slots, names are compared across the animations= list and the animation lines.
    void addAnimation(SkeletonSpec& spec, AnimationSpec animation) {
        for (const AnimationSpec& other : spec.animations)
            if (other.name == animation.name) throw LineError("animation " + quote(animation.name) + " listed twice");
        spec.animations.push_back(std::move(animation));
    }

    // Finishes the open skeleton, if there is one, and moves it into the results. Boxes are placed
    // only now because later slot lines could still have added to the set.
    void closeSkeleton() {
        if (!skeleton_) return;
        auto& spec = std::get<SkeletonSpec>(skeleton_->spec);
        // A skeleton that names no slots gets a single one called "body", so the placement below
        // has at least one slot to work on.
        if (spec.slots.empty()) spec.slots.push_back(SlotSpec{"body", {}, false, {}, skeleton_->where});
        placeDefaultBoxes(spec);
        result_.entries.push_back(std::move(*skeleton_));
        // Moving from the entry leaves the optional engaged; without the reset the next close
        // would add the emptied entry again.
        skeleton_.reset();
    }

    void particle(const std::vector<Token>& tokens);
    void sound(const std::string& kind, const std::vector<Token>& tokens);
    void font(const std::vector<Token>& tokens);

    // The file and current line, copied into each entry, slot, animation and diagnostic.
    SourceLine where_;
    ParseResult result_;
    // Holds a value from a successful skeleton line until closeSkeleton() runs.
    std::optional<Entry> skeleton_;
};

AnimationSpec animationItem(const Item& item, const SourceLine& where) {
    AnimationSpec animation;
    animation.where = where;
    animation.name = item.text;
    // A bare walk:1.5 means the name walk and a duration of 1.5. The last colon decides, so a:b:2
    // is named a:b. A quoted item keeps its colons as part of the name and takes the default
    // duration.
    const auto colon = item.text.rfind(':');
    if (!item.quoted && colon != std::string::npos) {
        animation.name = item.text.substr(0, colon);
        animation.duration = positiveSeconds(item.text.substr(colon + 1), "duration", 0.01, 600);
    }
    // Also catches :2, which has a duration but nothing before the colon.
    if (animation.name.empty()) throw LineError("empty animation name");
    return animation;
}

const std::set<std::string> kParticleKeys = {"max", "life", "duration", "angle", "speed", "gravity", "accel",
                                             "radius", "spin", "at", "source", "size", "colour", "color", "end",
                                             "blend", "texture"};

// Starts from the defaults in ParticleSpec and lets each key overwrite its own part; an absent key
// leaves its fields alone. The mode is settled first because it changes the angle defaults and
// decides which keys are allowed.
void Parser::particle(const std::vector<Token>& tokens) {
    LineFields fields(tokens, kParticleKeys);
    std::string name = fields.fileName("particle");
    checkExtension(name, "particle", {".plist"});
    ParticleSpec p;
    const std::string mode = fields.word("emitter mode (gravity or radial)");
    if (mode == "radial") {
        p.mode = EmitterMode::Radial;
        // Zero plus or minus 180 spreads over the full circle. It is set before angle= is read, so
        // that key can still replace it.
        p.angle = 0;
        p.angleVariance = 180;
    } else if (mode != "gravity") {
        throw LineError("emitter mode must be gravity or radial, got " + quote(mode));
    }
    fields.noMorePositional();
    const bool radial = p.mode == EmitterMode::Radial;
    // Keys of the other mode are refused rather than ignored, so the author learns that they would
    // have no effect.
    for (const char* key : {"speed", "gravity", "accel"})
        if (radial && fields.has(key)) throw LineError(quote(key) + " is for gravity emitters");
    for (const char* key : {"radius", "spin"})
        if (!radial && fields.has(key)) throw LineError(quote(key) + " is for radial emitters");

    // Read as a double so that a fraction such as 2.5 can be rejected; the range is checked before
    // the cast to int.
    double max = p.maxParticles;
    if (fields.numbers("max", max)) {
        if (max < 1 || max > 10000 || max != std::floor(max)) throw LineError("max must be a whole number 1..10000");
        p.maxParticles = static_cast<int>(max);
    }
    if (fields.numbers("life", p.life, &p.lifeVariance)) {
        if (p.life <= 0) throw LineError("life must be above 0");
        // With one value the variance follows the life: life=2 gives 0.5. The item count is what
        // tells this apart from life=2,0, which keeps its explicit 0.
        if (fields.list("life", 1, 2)->size() == 1) p.lifeVariance = p.life / 4;
    }
    if (fields.numbers("duration", p.duration) && p.duration != -1 && p.duration <= 0)
        throw LineError("duration must be above 0, or -1 for endless");
    fields.numbers("angle", p.angle, &p.angleVariance);
    fields.numbers("speed", p.speed, &p.speedVariance);
    fields.numbers("gravity", p.gravityX, &p.gravityY);
    fields.numbers("accel", p.radialAccel, &p.tangentialAccel);
    fields.numbers("radius", p.startRadius, &p.endRadius);
    fields.numbers("spin", p.spin, &p.spinVariance);
    // list() insists on two items, so a lone at=5 throws here instead of changing only one
    // coordinate.
    if (fields.list("at", 2, 2)) fields.numbers("at", p.atX, &p.atY);
    fields.numbers("source", p.sourceVarianceX, &p.sourceVarianceY);
    if (fields.numbers("size", p.startSize, &p.endSize) && p.startSize <= 0) throw LineError("size must be above 0");
    // Without a colour the file name supplies one, so name must not be moved before this point.
    p.startColour = fields.colour().value_or(nameColour(name));
    // By default a particle keeps its colour and fades to clear. end= replaces the whole end
    // colour, alpha included.
    p.endColour = p.startColour;
    p.endColour.a = 0;
    if (const Item* end = fields.single("end")) p.endColour = parseColour(end->text);
    if (const Item* blend = fields.single("blend")) {
        if (blend->text != "additive" && blend->text != "normal")
            throw LineError("blend must be additive or normal, got " + quote(blend->text));
        p.additive = blend->text == "additive";
    }
    if (const Item* texture = fields.single("texture")) {
        // Only the form of the name is checked here, not whether such a picture exists.
        if (!texture->quoted) throw LineError("texture needs a quoted picture file name");
        checkFileName(texture->text);
        checkExtension(texture->text, "texture", {".png", ".jpg", ".jpeg"});
        p.texture = texture->text;
    }
    add(std::move(name), p);
}

// The dispatcher passes only music, effect or voice, so the last branch can assume voice. Music
// lasts 4 seconds unless a length is given, and an effect keeps the default of SoundSpec.
void Parser::sound(const std::string& kind, const std::vector<Token>& tokens) {
    LineFields fields(tokens, {});
    std::string name = fields.fileName(kind.c_str());
    SoundSpec spec;
    if (kind == "music") {
        spec.kind = SoundKind::Music;
        spec.seconds = 4;
        if (auto seconds = fields.optionalWord()) spec.seconds = positiveSeconds(*seconds, "music length", 1, 60);
    } else if (kind == "effect") {
        spec.kind = SoundKind::Effect;
        if (auto seconds = fields.optionalWord()) spec.seconds = positiveSeconds(*seconds, "effect length", 0.05, 5);
    } else {
        spec.kind = SoundKind::Voice;
        spec.seconds = 0;
    }
    // A voice line reads no length, so a number after its file name is refused here.
    fields.noMorePositional();
    add(std::move(name), spec);
}

// Faces for the font names games usually ask for; anything else gets DejaVuSans.
struct FontAlias {
    // Must be in lower case, as it is compared with the lowered entry name.
    const char* file;
    const char* face;
};
constexpr FontAlias kFontAliases[] = {
    {"arial.ttf", "LiberationSans-Regular"},    {"arialbd.ttf", "LiberationSans-Bold"},
    {"ariali.ttf", "LiberationSans-Italic"},    {"arialbi.ttf", "LiberationSans-BoldItalic"},
    {"times.ttf", "LiberationSerif-Regular"},   {"timesbd.ttf", "LiberationSerif-Bold"},
    {"cour.ttf", "LiberationMono-Regular"},     {"courbd.ttf", "LiberationMono-Bold"},
    {"verdana.ttf", "DejaVuSans"},              {"verdanab.ttf", "DejaVuSans-Bold"},
};

// Picks the face in three steps, each overriding the one before: the DejaVuSans fallback, the
// alias for the file name in any case, then a face given on the line. ARIAL.TTF alone therefore
// gets LiberationSans-Regular.
void Parser::font(const std::vector<Token>& tokens) {
    LineFields fields(tokens, {});
    std::string name = fields.fileName("font");
    checkExtension(name, "font", {".ttf", ".otf", ".ttc"});
    FontSpec spec{"DejaVuSans"};
    const std::string lower = lowerCase(name);
    for (const FontAlias& alias : kFontAliases)
        if (lower == alias.file) spec.face = alias.face;
    if (auto face = fields.optionalWord()) spec.face = *face;
    // A face is a bare file stem, so a path is refused, as is an explicit "".
    if (spec.face.empty() || spec.face.find('/') != std::string::npos)
        throw LineError("font face must be an installed face's file stem, e.g. LiberationSans-Bold");
    fields.noMorePositional();
    add(std::move(name), spec);
}

}  // namespace

ParseResult parseManifest(std::string_view text, const std::string& fileName) { return Parser{fileName}.run(text); }

}  // namespace assetgen
