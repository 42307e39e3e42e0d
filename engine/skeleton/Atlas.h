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
    // The picture could not be read: each region shows the whole placeholder picture instead.
    bool placeholder = false;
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
    // Reads the atlas through Files and its page pictures through the texture cache; never nullptr.
    // A missing atlas file, or one without a region, is logged once and gives a placeholder atlas;
    // a page picture that cannot be read is logged once and that page shows the placeholder.
    static Atlas* createFromFile(const std::string& file);
    // Parses atlas text; page paths resolve against `folder` ("" leaves them as written). Lines that
    // make no sense are skipped, with one log line for all of them, so this never fails.
    static Atlas* createFromText(std::string_view text, const std::string& folder, const std::string& nameForLog = "");
    // Stands in for an atlas that could not be read: no pages and no regions of its own, so that
    // every attachment drawn from it shows the placeholder picture over its own box.
    static Atlas* createPlaceholder(const std::string& name);

    const std::string& getName() const { return name_; }
    bool isPlaceholder() const { return placeholder_; }
    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    // The first region of that name, or nullptr.
    const AtlasRegion* findRegion(std::string_view name) const;
    // Stands in for a region the atlas lacks: it has no size, so an attachment keeps its own box, and
    // its page shows the placeholder picture.
    const AtlasRegion& placeholderRegion();
    const AtlasPage& pageOf(const AtlasRegion& region) const {
        return region.page < 0 ? placeholderPage_ : pages_[static_cast<std::size_t>(region.page)];
    }

private:
    friend class AtlasReader;
    Atlas() {
        placeholderRegion_.page = -1;
        placeholderPage_.placeholder = true;
    }
    // Parses without logging; what made no sense goes to `complaint` ("" when nothing).
    static Atlas* parse(std::string_view text, const std::string& folder, const std::string& name, std::string& complaint);
    void loadPageTextures(const std::string& atlasFile);

    std::string name_;
    bool placeholder_ = false;
    bool drawsFromFiles_ = false;  // pictures come through the texture cache
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::unordered_map<std::string, std::size_t> regionsByName_;  // the first of each name
    AtlasRegion placeholderRegion_;
    AtlasPage placeholderPage_;
};

}  // namespace stage
