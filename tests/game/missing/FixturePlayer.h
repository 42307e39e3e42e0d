// A level fixture that is also the Player the playthroughs play through: the same taps, drags and
// node lookups on the harness.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LevelPlaythroughs.h"
#include "game/kit/ExitPopup.h"

namespace game::test {

// Passes the calls of Player on to the harness of Fixture, so that a playthrough can run inside a
// test. A touch is made of press, slide and lift, each followed by one step, and stroke is built
// from these. Lookups lead from a file to a node and from the node to a point, which comes back
// empty when it lies outside the design window.
template <class Fixture>
class FixturePlayer : public Fixture, public Player {
public:
    void advance(float seconds) override { Fixture::advance(seconds); }
    void tap(const stage::Vec2& point) override { Fixture::tap(point); }
    void press(const stage::Vec2& point) override {
        Fixture::down(point.x, point.y);
        Fixture::step();
    }
    void slide(const stage::Vec2& point) override {
        Fixture::move(point.x, point.y);
        Fixture::step();
    }
    void lift(const stage::Vec2& point) override {
        Fixture::up(point.x, point.y);
        Fixture::step();
    }
    void swipe(const stage::Vec2& from, const stage::Vec2& to) override {
        Fixture::drag(from.x, from.y, to.x, to.y, 0.2f);
    }
    stage::Node* nodeDrawnFrom(const std::string& file) override {
        std::vector<stage::Node*> nodes = nodesDrawnFrom(file);
        // The last match is taken as the front-most one.
        return nodes.empty() ? nullptr : nodes.back();
    }
    std::vector<stage::Node*> nodesDrawnFrom(const std::string& file) override { return Fixture::findAllByFile(file); }
    std::optional<stage::Vec2> onScreen(const stage::Node* node) override {
        // Null is accepted, so the result of nodeDrawnFrom() can be passed straight in.
        if (!node || !node->getParent()) return std::nullopt;
        return inWindow(Fixture::boxOnScreen(node));
    }
    std::optional<stage::Vec2> placeOnScreen(const stage::Node* node) override {
        if (!node || !node->getParent()) return std::nullopt;
        // The node's own position rather than the centre of its box, taken through its parent's
        // space.
        return inWindow(node->getParent()->convertToWorldSpace(node->getPosition()));
    }
    void stroke(const std::vector<stage::Vec2>& points) override {
        if (points.empty()) return;
        press(points.front());
        for (const stage::Vec2& point : points) slide(point);
        lift(points.back());
    }
    stage::Vec2 onScreen(const stage::Node* space, const stage::Vec2& point) override {
        // Not limited to the window, unlike the lookups above; space must not be null.
        return space->getNodeToWorldTransform().apply(point);
    }
    bool levelComplete() override { return Fixture::template findFirst<ExitPopup>() != nullptr; }

private:
    static std::optional<stage::Vec2> inWindow(const stage::Vec2& point) {
        // The edges count as inside.
        if (point.x < 0.0f || point.x > Fixture::kDesignWidth || point.y < 0.0f || point.y > Fixture::kDesignHeight)
            return std::nullopt;
        return point;
    }
};

}  // namespace game::test
