// One drawing of a node and what stands under it: the nodes as the tree walk meets them, each with
// its node-to-world transform, then drawn in groups of ascending global z, each group in tree order.
// A stable sort of the one list keeps neighbours that share a texture next to each other, so the
// renderer's batching holds across the groups.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace stage {

class Node;
class Renderer;

class DrawList {
public:
    // Lists nest (a clipping node draws its children through a list of its own while its parent's is
    // being drawn); each nesting depth reuses its storage from frame to frame.
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void add(Node* node, const AffineTransform& nodeToWorld);
    // Sorts by global z (when the tree walk did not already meet them in that order) and calls each
    // node's draw.
    void draw(Renderer& renderer);

    struct Item {
        Node* node = nullptr;
        float globalZ = 0.0f;
        AffineTransform nodeToWorld;
    };

private:
    std::vector<Item>& items_;
};

}  // namespace stage
