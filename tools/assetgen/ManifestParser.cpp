#include "ManifestParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "LineLexer.h"
#include "NameColour.h"
#include "SkeletonLayout.h"
#include "TextFormat.h"

namespace assetgen {
namespace {

struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quote(const std::string& text) { return "\"" + text + "\""; }

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool endsWithAny(const std::string& name, std::initializer_list<const char*> extensions) {
    const std::string lower = lowerCase(name);
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* ext) {
        const std::string_view e{ext};
        return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
    });
}

void checkFileName(const std::string& name) {
    if (name.empty()) throw LineError("empty file name");
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        throw LineError("file name " + quote(name) + " must not contain a folder: the pack is one flat folder");
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw LineError("file name " + quote(name) + " holds a control character");
    if (name == "." || name == ".." || name.starts_with(".assetgen") || name == "pack-index.txt")
        throw LineError("file name " + quote(name) + " is reserved for the generator");
}

void checkExtension(const std::string& name, const char* kind, std::initializer_list<const char*> extensions) {
    if (endsWithAny(name, extensions)) return;
    std::string list;
    for (const char* ext : extensions) list += (list.empty() ? "" : " or ") + std::string(ext);
    throw LineError(std::string(kind) + " name " + quote(name) + " must end in " + list);
}

double parseNumber(const std::string& text, const std::string& what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        throw LineError(what + " must be a number, got " + quote(text));
    return value;
}

int parseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end)
        throw LineError(what + " must be a whole number, got " + quote(text));
    return value;
}

// The atlas text keeps names on lines of their own: a colon would read as a property, edge spaces are trimmed.
void checkAtlasName(const std::string& name, const char* what) {
    if (name.empty()) throw LineError(std::string("empty ") + what + " name");
    if (name.find(':') != std::string::npos || name.front() == ' ' || name.back() == ' ')
        throw LineError(std::string(what) + " name " + quote(name) + " must hold no colon and no edge spaces");
}

constexpr int kMaxPictureSide = 8192;
constexpr int kMaxRegionSide = 4096;   // one atlas page must hold the region

// "AxB" into two whole numbers; any fault in either gives the one message.
std::pair<int, int> integerPair(const std::string& text, std::string_view separator, const std::string& message) {
    const auto at = text.find(separator);
    if (at == std::string::npos) throw LineError(message);
    try {
        return {parseInteger(text.substr(0, at), "first"), parseInteger(text.substr(at + separator.size()), "second")};
    } catch (const LineError&) {
        throw LineError(message);
    }
}

std::pair<int, int> parseSize(const std::string& text) {
    const auto [w, h] = integerPair(text, "x", "size must be WxH in whole pixels (e.g. 200x120), got " + quote(text));
    if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide)
        throw LineError("size " + quote(text) + " out of range 1.." + std::to_string(kMaxPictureSide));
    return {w, h};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Rgba parseColour(const std::string& text) {
    const std::string message = "colour must be #RRGGBB or #RRGGBBAA, got " + quote(text);
    if (text.size() != 7 && text.size() != 9) throw LineError(message);
    if (text[0] != '#') throw LineError(message);
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw LineError(message);
        channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

// The tokens of one line after its kind word: positional values and key=value lists.
class Fields {
public:
    Fields(const std::vector<Token>& tokens, std::set<std::string> allowedKeys) {
        const std::string kind = tokens[0].items[0].text;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            const Token& t = tokens[i];
            if (!t.keyed()) {
                positional_.push_back(t.items[0]);
                continue;
            }
            if (!allowedKeys.count(t.key)) throw LineError("unknown key " + quote(t.key) + " for " + kind);
            if (!keys_.emplace(t.key, &t).second) throw LineError("key " + quote(t.key) + " given twice");
        }
    }

    std::size_t positionalCount() const { return positional_.size(); }

    // The quoted file name every entry starts with.
    std::string fileName(const char* kind) {
        if (positional_.empty() || !positional_[0].quoted)
            throw LineError(std::string(kind) + " needs a quoted file name first");
        std::string name = take().text;
        checkFileName(name);
        return name;
    }

    // A name that may be bare or quoted (slots, animations, bones, faces).
    std::string plainName(const char* what) {
        if (positional_.empty()) throw LineError(std::string("missing ") + what);
        std::string name = take().text;
        if (name.empty()) throw LineError(std::string("empty ") + what);
        return name;
    }

    std::optional<std::string> optionalWord() {
        if (positional_.empty()) return std::nullopt;
        return take().text;
    }

    std::string word(const char* what) {
        if (positional_.empty()) throw LineError(std::string("missing ") + what);
        const Item item = take();
        if (item.quoted) throw LineError(std::string(what) + " must not be quoted");
        return item.text;
    }

    void noMorePositional() const {
        if (!positional_.empty()) throw LineError("unexpected " + quote(positional_.front().text));
    }

    const std::vector<Item>* list(const std::string& key, std::size_t minCount, std::size_t maxCount) const {
        auto it = keys_.find(key);
        if (it == keys_.end()) return nullptr;
        const auto& items = it->second->items;
        if (items.size() < minCount || items.size() > maxCount) {
            const std::string count = minCount == maxCount ? std::to_string(minCount)
                                                           : std::to_string(minCount) + " to " + std::to_string(maxCount);
            throw LineError(quote(key) + " takes " + count + (maxCount == 1 ? " value" : " values"));
        }
        return &items;
    }

    const Item* single(const std::string& key) const {
        const auto* items = list(key, 1, 1);
        return items ? &items->front() : nullptr;
    }

    // key=A or key=A,B into two numbers; B keeps its value when not given.
    bool numbers(const std::string& key, double& first, double* second = nullptr) const {
        const auto* items = list(key, 1, second ? 2 : 1);
        if (!items) return false;
        first = parseNumber((*items)[0].text, key);
        if (second && items->size() > 1) *second = parseNumber((*items)[1].text, key);
        return true;
    }

    bool has(const std::string& key) const { return keys_.count(key) != 0; }

private:
    Item take() {
        Item item = positional_.front();
        positional_.erase(positional_.begin());
        return item;
    }

    std::vector<Item> positional_;
    std::map<std::string, const Token*> keys_;
};

std::optional<Rgba> colourKey(const Fields& fields) {
    if (fields.has("colour") && fields.has("color")) throw LineError("give \"colour\" or \"color\", not both");
    const Item* item = fields.single("colour");
    if (!item) item = fields.single("color");
    if (!item) return std::nullopt;
    return parseColour(item->text);
}

const std::set<std::string> kPictureKeys = {"colour", "color"};

// "Hint_%d.png" or "Frame_%02d.png": the prefix, the zero-padded width and the suffix.
struct NamePattern {
    std::string prefix, suffix;
    int width{0};
    std::string expand(int n) const {
        std::string digits = std::to_string(n);
        if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return prefix + digits + suffix;
    }
};

NamePattern parsePattern(const std::string& name) {
    const auto percent = name.find('%');
    const std::string message = "pattern name " + quote(name) + " needs exactly one %d or %0Nd";
    if (percent == std::string::npos) throw LineError(message);
    NamePattern pattern;
    pattern.prefix = name.substr(0, percent);
    std::size_t pos = percent + 1;
    if (pos + 1 < name.size() && name[pos] == '0' && std::isdigit(static_cast<unsigned char>(name[pos + 1]))) {
        pattern.width = name[pos + 1] - '0';
        pos += 2;
    }
    if (pos >= name.size() || name[pos] != 'd') throw LineError(message);
    pattern.suffix = name.substr(pos + 1);
    if (pattern.suffix.find('%') != std::string::npos) throw LineError(message);
    return pattern;
}

constexpr int kMaxPatternCount = 10000;

std::pair<int, int> parseRange(const std::string& text) {
    const auto [first, last] = integerPair(text, "..", "range must be FIRST..LAST (e.g. 1..5), got " + quote(text));
    if (first < 0 || last < first) throw LineError("range " + quote(text) + " must count up from 0 or more");
    if (last - first >= kMaxPatternCount) throw LineError("range " + quote(text) + " is too long");
    return {first, last};
}

std::string stemOf(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

double positiveSeconds(const std::string& text, const std::string& what, double low, double high) {
    const double value = parseNumber(text, what);
    if (value < low || value > high)
        throw LineError(what + " " + quote(text) + " out of range " + formatNumber(low) + ".." + formatNumber(high));
    return value;
}

// A name[:seconds] item of an animations= list.
AnimationSpec animationItem(const Item& item, const SourceLine& where);

class Parser {
public:
    explicit Parser(const std::string& fileName) { where_.file = fileName; }

    ParseResult run(std::string_view text) {
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++where_.line;
            line(text.substr(start, end - start));
            start = end + 1;
        }
        closeSkeleton();
        return std::move(result_);
    }

private:
    void line(std::string_view text) {
        LexedLine lexed = lexLine(text);
        if (!lexed.error.empty()) return error(lexed.error);
        if (lexed.tokens.empty()) return;
        const Token& first = lexed.tokens[0];
        if (first.keyed() || first.items[0].quoted) return error("a line starts with an entry kind, e.g. picture");
        const std::string kind = first.items[0].text;
        try {
            if (kind == "slot" || kind == "animation")
                return skeletonPart(kind, lexed.tokens);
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
        Fields fields(tokens, kPictureKeys);
        std::string name = fields.fileName("picture");
        checkExtension(name, "picture", {".png", ".jpg", ".jpeg"});
        PictureSpec spec;
        std::tie(spec.width, spec.height) = parseSize(fields.word("size WxH"));
        fields.noMorePositional();
        spec.colour = colourKey(fields);
        add(std::move(name), spec);
    }

    void pattern(const std::vector<Token>& tokens) {
        Fields fields(tokens, kPictureKeys);
        const std::string name = fields.fileName("pattern");
        const NamePattern names = parsePattern(name);
        const auto [first, last] = parseRange(fields.word("range FIRST..LAST"));
        PictureSpec spec;
        std::tie(spec.width, spec.height) = parseSize(fields.word("size WxH"));
        fields.noMorePositional();
        spec.colour = colourKey(fields);
        for (int n = first; n <= last; ++n) {
            std::string expanded = names.expand(n);
            checkFileName(expanded);
            checkExtension(expanded, "picture", {".png", ".jpg", ".jpeg"});
            add(std::move(expanded), spec);
        }
    }

    void skeleton(const std::vector<Token>& tokens) {
        Fields fields(tokens, {"atlas", "page", "size", "slots", "animations"});
        std::string name = fields.fileName("skeleton");
        checkExtension(name, "skeleton", {".json"});
        fields.noMorePositional();
        SkeletonSpec spec;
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
        skeleton_ = Entry{std::move(name), std::move(spec), where_};
    }

    void skeletonPart(const std::string& kind, const std::vector<Token>& tokens) {
        if (!skeleton_) throw LineError(kind + " line must follow a skeleton line (or its slot and animation lines)");
        auto& spec = std::get<SkeletonSpec>(skeleton_->spec);
        if (kind == "slot") {
            Fields fields(tokens, {"box", "bone"});
            SlotSpec slot;
            slot.name = fields.plainName("slot name");
            slot.where = where_;
            fields.noMorePositional();
            if (const auto* box = fields.list("box", 4, 4)) {
                slot.box = Box{parseNumber((*box)[0].text, "box x"), parseNumber((*box)[1].text, "box y"),
                               parseNumber((*box)[2].text, "box width"), parseNumber((*box)[3].text, "box height")};
                if (slot.box.w <= 0 || slot.box.h <= 0 || slot.box.w > kMaxRegionSide || slot.box.h > kMaxRegionSide)
                    throw LineError("box width and height must be above 0 and at most " + std::to_string(kMaxRegionSide));
                slot.boxGiven = true;
            }
            if (const Item* bone = fields.single("bone")) slot.bone = bone->text;
            if (slot.bone == "root" || (slot.bone.empty() && slot.name == "root"))
                throw LineError("bone \"root\" is the skeleton's own; name the slot's bone otherwise");
            addSlot(spec, std::move(slot));
        } else {
            Fields fields(tokens, {});
            AnimationSpec animation;
            animation.name = fields.plainName("animation name");
            animation.where = where_;
            if (auto seconds = fields.optionalWord()) animation.duration = positiveSeconds(*seconds, "duration", 0.01, 600);
            fields.noMorePositional();
            addAnimation(spec, std::move(animation));
        }
    }

    void addSlot(SkeletonSpec& spec, SlotSpec slot) {
        checkAtlasName(slot.name, "slot");
        for (const SlotSpec& other : spec.slots)
            if (other.name == slot.name) throw LineError("slot " + quote(slot.name) + " listed twice");
        spec.slots.push_back(std::move(slot));
    }

    void addAnimation(SkeletonSpec& spec, AnimationSpec animation) {
        for (const AnimationSpec& other : spec.animations)
            if (other.name == animation.name) throw LineError("animation " + quote(animation.name) + " listed twice");
        spec.animations.push_back(std::move(animation));
    }

    void closeSkeleton() {
        if (!skeleton_) return;
        auto& spec = std::get<SkeletonSpec>(skeleton_->spec);
        if (spec.slots.empty()) spec.slots.push_back(SlotSpec{"body", {}, false, {}, skeleton_->where});
        placeDefaultBoxes(spec);
        result_.entries.push_back(std::move(*skeleton_));
        skeleton_.reset();
    }

    void particle(const std::vector<Token>& tokens);
    void sound(const std::string& kind, const std::vector<Token>& tokens);
    void font(const std::vector<Token>& tokens);

    SourceLine where_;
    ParseResult result_;
    std::optional<Entry> skeleton_;
};

AnimationSpec animationItem(const Item& item, const SourceLine& where) {
    AnimationSpec animation;
    animation.where = where;
    animation.name = item.text;
    const auto colon = item.text.rfind(':');
    if (!item.quoted && colon != std::string::npos) {
        animation.name = item.text.substr(0, colon);
        animation.duration = positiveSeconds(item.text.substr(colon + 1), "duration", 0.01, 600);
    }
    if (animation.name.empty()) throw LineError("empty animation name");
    return animation;
}

const std::set<std::string> kParticleKeys = {"max", "life", "duration", "angle", "speed", "gravity", "accel",
                                             "radius", "spin", "source", "size", "colour", "color", "end",
                                             "blend", "texture"};

void Parser::particle(const std::vector<Token>& tokens) {
    Fields fields(tokens, kParticleKeys);
    std::string name = fields.fileName("particle");
    checkExtension(name, "particle", {".plist"});
    ParticleSpec p;
    const std::string mode = fields.word("emitter mode (gravity or radial)");
    if (mode == "radial") {
        p.mode = EmitterMode::Radial;
        p.angle = 0;
        p.angleVariance = 180;
    } else if (mode != "gravity") {
        throw LineError("emitter mode must be gravity or radial, got " + quote(mode));
    }
    fields.noMorePositional();
    const bool radial = p.mode == EmitterMode::Radial;
    for (const char* key : {"speed", "gravity", "accel"})
        if (radial && fields.has(key)) throw LineError(quote(key) + " is for gravity emitters");
    for (const char* key : {"radius", "spin"})
        if (!radial && fields.has(key)) throw LineError(quote(key) + " is for radial emitters");

    double max = p.maxParticles;
    if (fields.numbers("max", max)) {
        if (max < 1 || max > 10000 || max != std::floor(max)) throw LineError("max must be a whole number 1..10000");
        p.maxParticles = static_cast<int>(max);
    }
    if (fields.numbers("life", p.life, &p.lifeVariance)) {
        if (p.life <= 0) throw LineError("life must be above 0");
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
    fields.numbers("source", p.sourceVarianceX, &p.sourceVarianceY);
    if (fields.numbers("size", p.startSize, &p.endSize) && p.startSize <= 0) throw LineError("size must be above 0");
    p.startColour = colourKey(fields).value_or(nameColour(name));
    p.endColour = p.startColour;
    p.endColour.a = 0;
    if (const Item* end = fields.single("end")) p.endColour = parseColour(end->text);
    if (const Item* blend = fields.single("blend")) {
        if (blend->text != "additive" && blend->text != "normal")
            throw LineError("blend must be additive or normal, got " + quote(blend->text));
        p.additive = blend->text == "additive";
    }
    if (const Item* texture = fields.single("texture")) {
        if (!texture->quoted) throw LineError("texture needs a quoted picture file name");
        checkFileName(texture->text);
        checkExtension(texture->text, "texture", {".png", ".jpg", ".jpeg"});
        p.texture = texture->text;
    }
    add(std::move(name), p);
}

void Parser::sound(const std::string& kind, const std::vector<Token>& tokens) {
    Fields fields(tokens, {});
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
        if (stemOf(name).empty()) throw LineError("voice name " + quote(name) + " has no words to speak");
    }
    fields.noMorePositional();
    add(std::move(name), spec);
}

// Faces for the font names games usually ask for; anything else gets DejaVuSans.
struct FontAlias {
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

void Parser::font(const std::vector<Token>& tokens) {
    Fields fields(tokens, {});
    std::string name = fields.fileName("font");
    checkExtension(name, "font", {".ttf", ".otf", ".ttc"});
    FontSpec spec{"DejaVuSans"};
    const std::string lower = lowerCase(name);
    for (const FontAlias& alias : kFontAliases)
        if (lower == alias.file) spec.face = alias.face;
    if (auto face = fields.optionalWord()) spec.face = *face;
    if (spec.face.empty() || spec.face.find('/') != std::string::npos)
        throw LineError("font face must be an installed face's file stem, e.g. LiberationSans-Bold");
    fields.noMorePositional();
    add(std::move(name), spec);
}

}  // namespace

ParseResult parseManifest(std::string_view text, const std::string& fileName) { return Parser{fileName}.run(text); }

}  // namespace assetgen
