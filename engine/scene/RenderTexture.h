// A picture the game draws into: nodes are drawn into its texture at once (between begin and end,
// also from a touch handler), and it shows in the scene as a sprite of that texture. Its texture is
// a frame of its own: one unit per pixel, origin at the lower-left corner.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace stage {

class Renderer;

class RenderTexture : public Node {
public:
    // How a node drawn into the texture is placed.
    enum class Placement {
        // With its own transform relative to its parent: the texture's origin stands for the parent's.
        RelativeToParent,
        // As it stands on screen, through every ancestor's transform (scene squash included): a
        // window-sized texture lines up with what the player sees. A texture that stands in a scene
        // itself takes the screen back through its own ancestors, so that the copy it shows covers
        // the original whatever squashes or moves them; one that stands nowhere holds the screen.
        OnScreen,
    };

    // RGBA 8888 pixels, transparent at first. A size of 0 gives a texture-less node that draws nothing.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    // Starts drawing into the texture (through the director's renderer).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Clears the whole texture; works inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // Draws the node and its children into the texture now. Outside begin/end it begins and ends by itself.
    void drawNode(Node* node, Placement placement = Placement::RelativeToParent);
    void end();
    bool isDrawing() const { return drawing_; }

    // The pixels, top row first (upright); transparent on a renderer without pixels.
    Image newImage() const;
    // A PNG; a relative path goes into the writable folder. False when it cannot be written.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    // What shows the texture in the scene (flipped, as the texture's rows run bottom up).
    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }

    // Colour and opacity tint the sprite that shows the texture.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    RenderTexture() = default;
    ~RenderTexture() override;

private:
    Renderer* renderer() const;

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
};

}  // namespace stage
