/*
 * Turns atlas text into pages and regions in one pass, then serves lookups by region name and maps
 * points of a region to page texture coordinates. Atlas::parse creates the atlas and lends it to
 * an AtlasReader, which fills its vectors line by line and, after the last line, completes the
 * regions and builds the name index. Bad lines do not stop the reading: they are counted, and the
 * earliest is described in the complaint that createFromText logs. Nothing here loads a picture; a
 * page only gets its path.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"

namespace stage {

namespace {

constexpr const char* kTag = "atlas";

// Returns a view into the caller's characters, so that text has to outlive the result. Dropping
// '\r' lets files with CRLF line ends read like the others.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The result holds at least one value, since even empty text yields one empty view; the property
// readers rely on this when they use values[0] unchecked. "a,,b" gives three values, the middle
// one empty.
std::vector<std::string_view> splitValues(std::string_view text) {
    std::vector<std::string_view> values;
    while (true) {
        std::size_t comma = text.find(',');
        // Without a comma the count is npos, so substr takes all that is left.
        values.push_back(trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return values;
}

bool parseInt(std::string_view text, int& out) {
    // std::from_chars takes a minus sign but refuses a plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "12px" fails, as do empty text and a number too large for
    // int.
    return ec == std::errc() && end == text.data() + text.size();
}

// All values as integers, or false when any is not one.
bool parseInts(const std::vector<std::string_view>& values, std::vector<int>& out) {
    // After a failure `out` holds the numbers before the bad one, so callers read it only when the
    // result is true.
    out.clear();
    for (std::string_view value : values) {
        int number = 0;
        if (!parseInt(value, number)) return false;
        out.push_back(number);
    }
    return true;
}

// The match is exact, including case; an unknown name leaves `out` as it was.
bool parseFilter(std::string_view name, AtlasFilter& out) {
    static constexpr std::pair<std::string_view, AtlasFilter> kFilters[] = {
        {"Nearest", AtlasFilter::Nearest},
        {"Linear", AtlasFilter::Linear},
        {"MipMap", AtlasFilter::MipMap},
        {"MipMapNearestNearest", AtlasFilter::MipMapNearestNearest},
        {"MipMapLinearNearest", AtlasFilter::MipMapLinearNearest},
        {"MipMapNearestLinear", AtlasFilter::MipMapNearestLinear},
        {"MipMapLinearLinear", AtlasFilter::MipMapLinearLinear},
    };
    for (const auto& [key, filter] : kFilters)
        if (key == name) {
            out = filter;
            return true;
        }
    return false;
}

}  // namespace

// Line-based: a line without ':' names a page (at the start or after a blank line) or a region (inside
// a page); "key: v1, v2, ..." sets a property of the region or page being read. What makes no sense
// is skipped or mended and summed up in one complaint, so a damaged file gives one log line.
class AtlasReader {
public:
    AtlasReader(Atlas& atlas, std::string folder) : atlas_(atlas), folder_(std::move(folder)) {}

    void read(std::string_view text) {
        std::size_t lineNumber = 0;
        for (std::size_t start = 0; start < text.size();) {
            // A last line without '\n' runs to the end of the text; `start` then passes the size
            // and ends the loop. A final '\n' adds no extra empty line.
            std::size_t newline = std::min(text.find('\n', start), text.size());
            readLine(trim(text.substr(start, newline - start)), ++lineNumber);
            start = newline + 1;
        }
        // Regions are completed only now because their properties may come in any order: a size
        // may follow or replace what was read earlier.
        for (AtlasRegion& region : atlas_.regions_) finish(region);
        // emplace leaves an existing key alone, so the first of several regions with the same name
        // is the one found. Indices are stored, not pointers.
        for (std::size_t i = 0; i < atlas_.regions_.size(); ++i) atlas_.regionsByName_.emplace(atlas_.regions_[i].name, i);
    }

    // "" when every line made sense.
    std::string complaint() const {
        if (problems_ == 0) return {};
        if (problems_ == 1) return firstProblem_;
        return formatString("%zu lines make no sense and are skipped or mended; the first, %s", problems_,
                            firstProblem_.c_str());
    }

private:
    void readLine(std::string_view line, std::size_t lineNumber) {
        if (line.empty()) {
            // Leaving the region as well means that a property straight after a blank line goes to
            // the latest page.
            expectPage_ = true;
            inRegion_ = false;
            return;
        }
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            // A region can start only once a page exists, which keeps its page index at 0 or
            // above.
            if (expectPage_ || atlas_.pages_.empty()) startPage(line);
            else startRegion(line, lineNumber);
            return;
        }
        // Needed before the back() calls below, which are undefined on an empty vector. inRegion_
        // gives the same assurance for regions_, as it is set only after a region is added.
        if (atlas_.pages_.empty()) {
            warn(lineNumber, "a property before any page; skipped");
            return;
        }
        std::string_view key = trim(line.substr(0, colon));
        std::vector<std::string_view> values = splitValues(line.substr(colon + 1));
        bool understood = inRegion_ ? regionProperty(atlas_.regions_.back(), key, values)
                                    : pageProperty(atlas_.pages_.back(), key, values);
        if (!understood) warn(lineNumber, "cannot read \"" + printable(line, 80) + "\"; skipped");
    }

    void startPage(std::string_view name) {
        AtlasPage page;
        page.name = std::string(name);
        bool absolute = !name.empty() && name.front() == '/';
        // With folder "chars", "hero.png" becomes "chars/hero.png", while "/hero.png" stays as
        // written.
        page.path = folder_.empty() || absolute ? page.name : folder_ + "/" + page.name;
        atlas_.pages_.push_back(std::move(page));
        expectPage_ = false;
        inRegion_ = false;
    }

    void startRegion(std::string_view name, std::size_t lineNumber) {
        AtlasRegion region;
        region.name = std::string(name);
        region.page = static_cast<int>(atlas_.pages_.size()) - 1;
        atlas_.regions_.push_back(std::move(region));
        // hasOriginal_ and regionLines_ grow in step with regions_, so one index serves all three;
        // finish() depends on that.
        hasOriginal_.push_back(false);
        regionLines_.push_back(lineNumber);
        inRegion_ = true;
    }

    bool pageProperty(AtlasPage& page, std::string_view key, const std::vector<std::string_view>& values) {
        std::vector<int> numbers;
        if (key == "size") {
            // The order matters: numbers[0] and numbers[1] exist only once two values have been
            // parsed. A refused line leaves the page size unchanged.
            if (values.size() != 2 || !parseInts(values, numbers) || numbers[0] < 0 || numbers[1] < 0) return false;
            page.width = numbers[0];
            page.height = numbers[1];
        } else if (key == "format") {
            page.format = std::string(values[0]);
        } else if (key == "filter") {
            if (!parseFilter(values[0], page.minFilter)) return false;
            // A single filter name serves for both shrinking and enlarging; a second one replaces
            // the latter.
            page.magFilter = page.minFilter;
            if (values.size() > 1 && !parseFilter(values[1], page.magFilter)) return false;
        } else if (key == "repeat") {
            std::string_view wrap = values[0];
            if (wrap != "x" && wrap != "y" && wrap != "xy" && wrap != "none") return false;
            // "xy" contains both letters and repeats both ways; "none" contains neither and clamps
            // both.
            page.wrapX = wrap.find('x') != std::string_view::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
            page.wrapY = wrap.find('y') != std::string_view::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
        } else if (key == "pma") {
            page.pma = values[0] == "true";
        }
        // Other page keys (a scale hint of newer exporters, say) change nothing we draw.
        return true;
    }

    bool regionProperty(AtlasRegion& region, std::string_view key, const std::vector<std::string_view>& values) {
        // Handled before the integer parsing below, which would refuse "true" and "false".
        if (key == "rotate") return readRotation(region, values[0]);
        std::vector<int> n;
        if (!parseInts(values, n)) return false;
        // A known key with the wrong count fails its own test, falls through the chain and is
        // caught by the list of known keys near the end.
        auto wants = [&](std::size_t count) { return n.size() == count; };
        if (key == "xy" && wants(2)) {
            region.x = n[0];
            region.y = n[1];
        } else if (key == "size" && wants(2)) {
            region.width = n[0];
            region.height = n[1];
        } else if (key == "bounds" && wants(4)) {
            region.x = n[0];
            region.y = n[1];
            region.width = n[2];
            region.height = n[3];
        } else if (key == "orig" && wants(2)) {
            region.originalWidth = n[0];
            region.originalHeight = n[1];
            hasOriginal_.back() = true;
        } else if (key == "offset" && wants(2)) {
            region.offsetX = n[0];
            region.offsetY = n[1];
        } else if (key == "offsets" && wants(4)) {
            region.offsetX = n[0];
            region.offsetY = n[1];
            region.originalWidth = n[2];
            region.originalHeight = n[3];
            hasOriginal_.back() = true;
        } else if (key == "index" && wants(1)) {
            region.index = n[0];
        } else if (key == "split" && wants(4)) {
            region.splits = n;
        } else if (key == "pad" && wants(4)) {
            region.pads = n;
        } else if (key == "xy" || key == "size" || key == "bounds" || key == "orig" || key == "offset" ||
                   key == "offsets" || key == "index" || key == "split" || key == "pad") {
            return false;  // a known key with the wrong number of values
        } else {
            // Unknown keys are kept in file order, repeats included, as long as their values are
            // all integers.
            region.values.emplace_back(std::string(key), n);
        }
        return true;
    }

    static bool readRotation(AtlasRegion& region, std::string_view value) {
        int degrees = 0;
        if (value == "true") degrees = 90;
        else if (value == "false") degrees = 0;
        else if (!parseInt(value, degrees)) return false;
        // The remainder of a negative number is negative in C++, hence the added turn: -90 becomes
        // 270, and 450 becomes 90. Angles that are not quarter turns are then refused, and the
        // region keeps its earlier value.
        degrees = ((degrees % 360) + 360) % 360;
        if (degrees % 90 != 0) return false;
        region.degrees = degrees;
        return true;
    }

    void finish(AtlasRegion& region) {
        // The index comes from the address, so `region` must be an element of atlas_.regions_, not
        // a copy.
        std::size_t index = static_cast<std::size_t>(&region - atlas_.regions_.data());
        if (region.width < 0 || region.height < 0) {
            warn(regionLines_[index], "region \"" + printable(region.name, 80) + "\" has a negative size; made empty");
            // Done before the original size is filled in below, so that a missing original size
            // takes over the mended zeros.
            region.width = region.height = 0;
        }
        // Without an original size the picture counts as untrimmed, and its packed size is used.
        if (!hasOriginal_[index]) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
    }

    // Keeps the earliest: sizes are checked once every line is read.
    void warn(std::size_t lineNumber, const std::string& what) {
        ++problems_;
        if (firstLine_ != 0 && firstLine_ <= lineNumber) return;
        firstLine_ = lineNumber;
        firstProblem_ = formatString("line %zu: %s", lineNumber, what.c_str());
    }

    Atlas& atlas_;
    std::string folder_;
    bool expectPage_ = true;
    bool inRegion_ = false;
    std::vector<bool> hasOriginal_;
    std::vector<std::size_t> regionLines_;
    std::size_t problems_ = 0;
    std::size_t firstLine_ = 0;
    std::string firstProblem_;
};

Tex2F AtlasRegion::pageUV(float fx, float fy, const AtlasPage& page) const {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float px = fx * w, py = fy * h;
    float u = 0.0f, v = 0.0f;
    // Width and height describe the upright picture, so a quarter turn swaps them on the page. A
    // 40 by 20 region at 90 degrees fills a box 20 wide and 40 high: its top-left corner (0, 0)
    // gives u = 0, v = 40, the box's bottom-left, and its top-right (1, 0) gives u = 0, v = 0.
    // Fractions outside 0 to 1 are not clamped.
    switch (degrees) {
        case 90: u = py; v = w - px; break;
        case 180: u = w - px; v = h - py; break;
        case 270: u = h - py; v = px; break;
        default: u = px; v = py; break;
    }
    // The placeholder picture is shown whole, so neither the region's box nor its turn counts.
    if (page.placeholder) return {fx, fy};
    // A page of unknown size divides by 1 instead of 0, which leaves the coordinates in pixels.
    float pageWidth = page.width > 0 ? static_cast<float>(page.width) : 1.0f;
    float pageHeight = page.height > 0 ? static_cast<float>(page.height) : 1.0f;
    return {(static_cast<float>(x) + u) / pageWidth, (static_cast<float>(y) + v) / pageHeight};
}

Atlas* Atlas::parse(std::string_view text, const std::string& folder, const std::string& name, std::string& complaint) {
    Atlas* atlas = new Atlas();
    atlas->name_ = name;
    AtlasReader reader(*atlas, folder);
    reader.read(text);
    // Assigned even when all went well, so old text in the caller's string is cleared.
    complaint = reader.complaint();
    atlas->autorelease();
    return atlas;
}

Atlas* Atlas::createFromText(std::string_view text, const std::string& folder, const std::string& nameForLog) {
    std::string complaint;
    // The fallback name is also stored in the atlas, so getName() returns it too.
    Atlas* atlas = parse(text, folder, nameForLog.empty() ? "atlas" : nameForLog, complaint);
    if (!complaint.empty()) Log::warning(kTag, "%s: %s", atlas->name_.c_str(), complaint.c_str());
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    // The map is keyed by std::string, so the view is copied for the lookup. The returned pointer
    // refers into regions_ and is valid no longer than the atlas.
    auto found = regionsByName_.find(std::string(name));
    return found == regionsByName_.end() ? nullptr : &regions_[found->second];
}

}  // namespace stage
