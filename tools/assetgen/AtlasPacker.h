// Places rectangles on one atlas page: shelves, tallest first, on the smallest power-of-two page.
#pragma once

#include <vector>

namespace assetgen {

struct PackedPage {
    int width{0};
    int height{0};
    struct Place {
        int x{0}, y{0};   // top-left, y down
    };
    std::vector<Place> places;   // in the order the sizes were given
};

struct RegionSize {
    int w{0}, h{0};
};

// Every region gets `padding` free pixels around it so filtering never bleeds between regions.
PackedPage packRegions(const std::vector<RegionSize>& sizes, int padding = 2);

}  // namespace assetgen
