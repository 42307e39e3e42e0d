/*
 * Packs rectangles into shelves on one page and finds the page size by trial. packRegions sorts
 * the regions by height, has packAt lay them out at one power-of-two width after another, and
 * keeps the best page. Places are stored by original index, so the sorting does not show in the
 * result.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace assetgen {
namespace {

int nextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p *= 2;
    return p;
}

constexpr int kSmallestPage = 64;
constexpr int kLargestPageWidth = 8192;

// Shelf packing at a fixed width; returns the height used.
int packAt(int width, const std::vector<RegionSize>& sizes, const std::vector<std::size_t>& order, int padding,
           std::vector<PackedPage::Place>& places) {
    int x = padding, y = padding, shelf = 0;
    for (std::size_t i : order) {
        const RegionSize s = sizes[i];
        // Width 64, padding 2: a first 30-wide region moves x to 34, and a second would need 34 +
        // 30 + 2 = 66, so it opens a new shelf. An empty shelf is never closed.
        if (x + s.w + padding > width && x > padding) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        places[i] = PackedPage::Place{x, y};
        x += s.w + padding;
        shelf = std::max(shelf, s.h);
    }
    return y + shelf + padding;
}

}  // namespace

PackedPage packRegions(const std::vector<RegionSize>& sizes, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their input order, so the same input gives the same page.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });
    int widest = 0;
    for (const RegionSize& s : sizes) widest = std::max(widest, s.w);

    PackedPage best;
    long bestArea = -1;
    // With no sizes the result is a 64 × 64 page. If the widest region plus its margins passes
    // 8192, the loop does not run and a 0 × 0 page without places comes back.
    for (int width = nextPowerOfTwo(std::max(kSmallestPage, widest + 2 * padding)); width <= kLargestPageWidth; width *= 2) {
        std::vector<PackedPage::Place> places(sizes.size());
        const int height = nextPowerOfTwo(std::max(kSmallestPage, packAt(width, sizes, order, padding, places)));
        const long area = static_cast<long>(width) * height;
        // Prefer the smaller area, then the squarer page.
        if (bestArea < 0 || area < bestArea || (area == bestArea && std::abs(width - height) < std::abs(best.width - best.height))) {
            best = PackedPage{width, height, std::move(places)};
            bestArea = area;
        }
    }
    return best;
}

}  // namespace assetgen
