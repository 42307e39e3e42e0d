// A textured quad: a picture file, a texture, or nothing (an empty sprite keeps a size of 0).
#pragma once

#include <string>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace stage {

struct Quad;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Changing the picture keeps the position and takes the new picture's content size.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The file name the picture was made from, as the game named it ("" for in-memory textures).
    const std::string& getFileName() const { return fileName_; }
    // The part of the texture shown, in texture pixels (y down); sets the content size to its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    // Mirrors the picture only (not the children).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // A custom shader program for this sprite (the hue sprite); nullptr restores the default.
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return programState_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    std::string getSourceFileName() const override { return fileName_; }

    // Public so that createAutoreleased can build it; use the create() factories.
    Sprite() = default;

protected:
    // The four corners carried to the world and their texture coordinates, for subclasses that draw differently.
    Quad buildQuad(const AffineTransform& nodeToWorld) const;

private:
    RefPtr<Texture2D> texture_;
    std::string fileName_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<ProgramState> programState_;
};

}  // namespace stage
