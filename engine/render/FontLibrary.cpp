#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {

namespace {

struct CloseFace {
    std::string_view name;     // file stem or family the game asks for, lower case
    std::string_view family;   // the family it stands for
    std::string_view closeFree;  // fontconfig pattern of the free face used when that family is absent
    bool bold;
};

// Families the game names, and the free faces that stand in for them.
constexpr std::array kCloseFaces = {
    CloseFace{"arial", "Arial", "Liberation Sans", false},
    CloseFace{"arialbd", "Arial", "Liberation Sans", true},
    CloseFace{"arial bold", "Arial", "Liberation Sans", true},
    CloseFace{"arial rounded mt bold", "Arial Rounded MT Bold", "Liberation Sans", true},
    CloseFace{"marker felt", "Marker Felt", "DejaVu Sans", true},
    CloseFace{"stencilstd", "Stencil Std", "DejaVu Sans", true},
    CloseFace{"helvetica", "Helvetica", "Liberation Sans", false},
    CloseFace{"times new roman", "Times New Roman", "Liberation Serif", false},
    CloseFace{"courier new", "Courier New", "Liberation Mono", false},
    CloseFace{"verdana", "Verdana", "DejaVu Sans", false},
};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// "fonts/arialbd.ttf" → "arialbd"; "Marker Felt" stays as it is.
std::string stem(const std::string& name) {
    std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    std::string lowered = lower(base);
    for (std::string_view extension : {".ttf", ".otf", ".ttc"})
        if (lowered.size() > extension.size() && lowered.ends_with(extension))
            return base.substr(0, base.size() - extension.size());
    return base;
}

// The installed file of exactly this family (and weight), or "".
std::string installedFace(std::string_view family, bool bold) {
    if (!FcInit()) return {};
    std::string familyText(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyText.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers with something; only the same family counts.
        bool sameFamily = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            sameFamily = sameFamily || lower(reinterpret_cast<const char*>(matchedFamily)) == lower(family);
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// The installed face for a name: its own family, or the close free face our table gives for it.
std::string installedFor(const std::string& name) {
    std::string family = stem(name);
    if (family.empty()) return {};
    auto face = std::find_if(kCloseFaces.begin(), kCloseFaces.end(),
                             [&](const CloseFace& f) { return f.name == lower(family); });
    if (face == kCloseFaces.end()) return installedFace(family, false);
    std::string path = installedFace(face->family, face->bold);
    return path.empty() ? installedFace(face->closeFree, face->bold) : path;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // SDL_ttf counts its users: our own start keeps it up while other users come and go.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error("font", "SDL_ttf does not start: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    if (!ttfReady_) return;
    for (const auto& entry : open_)
        if (entry.second) TTF_CloseFont(entry.second);
    TTF_Quit();
}

std::string FontLibrary::fromAssets(const std::string& name) const {
    // Labels ask every frame: the cached exists() answers misses without touching the disk.
    Files& files = Files::instance();
    std::string path = files.exists(name) ? files.fullPath(name) : std::string();
    if (path.empty() && stem(name) == name && files.exists(name + ".ttf")) path = files.fullPath(name + ".ttf");
    return path;
}

const std::string& FontLibrary::fallbackPath() {
    if (!fallbackLooked_) {
        fallbackLooked_ = true;
        for (std::string_view family : {"DejaVu Sans", "Liberation Sans"}) {
            fallback_ = installedFace(family, false);
            if (!fallback_.empty()) break;
        }
        if (fallback_.empty()) Log::error("font", "no fallback face is installed (DejaVu Sans, Liberation Sans)");
    }
    return fallback_;
}

std::string FontLibrary::resolve(const std::string& name) {
    // The asset folders can change (a new search path), so they are asked every time; Files drops
    // its cache when they do.
    std::string path = fromAssets(name);
    if (!path.empty()) return path;
    auto known = resolved_.find(name);
    if (known != resolved_.end()) return known->second;
    path = installedFor(name);
    if (path.empty()) {
        Log::missing("font", name, "drawn with the fallback face");
        path = fallbackPath();
    }
    resolved_[name] = path;
    return path;
}

TTF_Font* FontLibrary::open(const std::string& path, int pixelSize) {
    if (!ttfReady_ || path.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(path, pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) Log::error("font", "cannot open %s: %s", path.c_str(), TTF_GetError());
    open_[key] = font;
    return font;
}

TTF_Font* FontLibrary::openByName(const std::string& name, int pixelSize) {
    const std::string path = resolve(name);
    TTF_Font* font = open(path, pixelSize);
    if (!font) {
        const std::string& fallback = fallbackPath();
        if (path != fallback) {
            Log::missing("font", name, "unreadable, drawn with the fallback face");
            font = open(fallback, pixelSize);
        }
    }
    return font;
}

}  // namespace stage
