// Finds and opens font faces. A name is looked for in the asset folders first; a name the game asks
// for that is not there ("arial.ttf", "Arial Rounded MT Bold") is matched through fontconfig to an
// installed face of that family or a close free one; a name nothing matches gets the fallback face
// and one log line.
#pragma once

#include <map>
#include <string>
#include <utility>

// SDL_ttf's face, declared as SDL_ttf does so that this header needs no SDL include path.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace stage {

class FontLibrary {
public:
    static FontLibrary& instance();

    // The file to open for the name; "" only when not even the fallback face exists.
    std::string resolve(const std::string& name);
    // The face at a pixel size, opened once and kept; nullptr (logged once) when it cannot be opened.
    TTF_Font* open(const std::string& path, int pixelSize);
    // Both at once, falling back to the fallback face when the resolved file does not open.
    TTF_Font* openByName(const std::string& name, int pixelSize);

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    std::string fromAssets(const std::string& name) const;
    const std::string& fallbackPath();

    bool ttfReady_ = false;
    std::map<std::string, std::string> resolved_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::string fallback_;
    bool fallbackLooked_ = false;
};

}  // namespace stage
