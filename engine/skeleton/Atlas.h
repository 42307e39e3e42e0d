// A texture atlas: page pictures and the named regions packed on them, read from the atlas text that
// skeleton exporters write (the older one-key-per-line form and the compact newer one).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

namespace stage {

enum class AtlasFilter {
    Nearest, Linear, MipMap, MipMapNearestNearest, MipMapLinearNearest, MipMapNearestLinear, MipMapLinearLinear
};
enum class AtlasWrap { ClampToEdge, Repeat };

struct AtlasPage {
    std::string name;  // as written in the atlas
    std::string path;  // the name resolved against the atlas file's folder
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";
    AtlasFilter minFilter = AtlasFilter::Nearest;
    AtlasFilter magFilter = AtlasFilter::Nearest;
    AtlasWrap wrapX = AtlasWrap::ClampToEdge;
    AtlasWrap wrapY = AtlasWrap::ClampToEdge;
    bool pma = false;
    RefPtr<Texture2D> texture;  // nullptr for atlases read from text only
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;                       // top-left pixel of the packed box on the page, y down
    int width = 0, height = 0;              // packed (trimmed) size in the picture's own orientation
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;           // pixels trimmed from the left and from the bottom
    int degrees = 0;                        // 0, 90, 180 or 270: how far the pixels were turned counter-clockwise
    int index = -1;                         // frame number of a sequence, -1 for none
    std::vector<int> splits;                // nine-patch left, right, top, bottom (empty when absent)
    std::vector<int> pads;
    std::vector<std::pair<std::string, std::vector<int>>> values;  // any other numeric line

    // Page texture coordinates of a point given as fractions of the packed picture (x right, y down),
    // with the page turn undone.
    Tex2F pageUV(float fx, float fy, const AtlasPage& page) const;
};

class Atlas : public Ref {
public:
    // Reads the atlas through Files and its page pictures through the texture cache. A missing atlas
    // file or page picture is logged once and gives nullptr.
    static Atlas* createFromFile(const std::string& file);
    // Parses atlas text; page paths resolve against `folder` ("" leaves them as written). Lines that
    // make no sense are skipped with a log line, so this never fails.
    static Atlas* createFromText(std::string_view text, const std::string& folder, const std::string& nameForLog = "");

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    // The first region of that name, or nullptr.
    const AtlasRegion* findRegion(std::string_view name) const;
    const AtlasPage& pageOf(const AtlasRegion& region) const { return pages_[static_cast<std::size_t>(region.page)]; }

private:
    friend class AtlasReader;
    Atlas() = default;
    bool loadPageTextures(const std::string& atlasFile);

    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::unordered_map<std::string, std::size_t> regionsByName_;  // the first of each name
};

}  // namespace stage
