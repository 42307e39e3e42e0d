/*
 * Collects nodes and draws them by global z, using vectors that outlive each list. Constructing a
 * list takes the buffer at the current depth and destroying it gives that depth back, so lists
 * must end in the reverse order of their creation.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Node.h"

namespace stage {

namespace {

// One buffer per nesting depth; a deque keeps the outer ones in place while inner ones are added.
std::deque<std::vector<DrawList::Item>>& buffers() {
    static std::deque<std::vector<DrawList::Item>> pool;
    return pool;
}

std::size_t& depth() {
    static std::size_t open = 0;
    return open;
}

std::vector<DrawList::Item>& takeBuffer() {
    auto& pool = buffers();
    if (depth() == pool.size()) pool.emplace_back();
    std::vector<DrawList::Item>& items = pool[depth()++];
    items.clear();
    return items;
}

}  // namespace

DrawList::DrawList() : items_(takeBuffer()) {}

DrawList::~DrawList() {
    items_.clear();
    // Only the contents are dropped; the vector keeps its capacity for the next list at this
    // depth.
    --depth();
}

void DrawList::add(Node* node, const AffineTransform& nodeToWorld) {
    items_.push_back({node, node->getGlobalZOrder(), nodeToWorld});
}

void DrawList::draw(Renderer& renderer) {
    auto byGlobalZ = [](const Item& a, const Item& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(items_.begin(), items_.end(), byGlobalZ))
        std::stable_sort(items_.begin(), items_.end(), byGlobalZ);
    // A node's draw may open another list; that one uses a deeper buffer, so this loop's items
    // stay put.
    for (const Item& item : items_) item.node->draw(renderer, item.nodeToWorld);
}

}  // namespace stage
