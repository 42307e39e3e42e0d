// Shows part of a sprite's picture by a percentage: a bar that grows from a midpoint along the axes
// its change rate picks. Progress actions drive it through PercentageTarget.
#pragma once

#include "engine/action/PercentageTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace stage {

class ProgressTimer : public Node, public PercentageTarget {
public:
    // RADIAL is drawn as a bar too: nothing in the game sweeps.
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Where the bar grows from, in the picture's unit square: (0, y) grows rightwards, (1, y)
    // leftwards, (0.5, y) both ways.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage: (1, 0) a horizontal bar, (0, 1) a vertical one.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // 0–100, clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    // The part of the picture's unit square that shows now (origin bottom-left).
    Rect visibleFraction() const;

    // Colour and opacity are the sprite's: the timer draws with them.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ProgressTimer() = default;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

}  // namespace stage
