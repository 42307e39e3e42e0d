// A sprite drawn with its hue turned by an angle set at run time (the make-up colours). Its texels go
// through a 3 × 3 colour-rotation matrix in a shared shader program ("hue_program"); each sprite has
// its own program state, so its matrix and alpha are its own. The vertex colour is not used: a tint
// has no effect, and opacity acts through the matrix and the alpha uniform.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"

namespace game {

// The fragment stage of "hue_program".
const std::string& colorRotationShaderBody();

class SpriteWithHue : public stage::Sprite {
public:
    static constexpr const char* kProgramName = "hue_program";

    // A missing picture gives the engine's placeholder, drawn the same way; nullptr only for a null
    // texture or when out of memory.
    static SpriteWithHue* create(const std::string& file);
    static SpriteWithHue* create(const std::string& file, const stage::Rect& rect);
    static SpriteWithHue* createWithTexture(stage::Texture2D* texture);
    static SpriteWithHue* createWithTexture(stage::Texture2D* texture, const stage::Rect& rect, bool rotated);

    // Every set-up ends here. The engine keeps no rotated pictures, so `rotated` is not used.
    virtual bool initWithTexture(stage::Texture2D* texture, const stage::Rect& rect, bool rotated);
    bool initWithTexture(stage::Texture2D* texture, const stage::Rect& rect) override;

    // Radians, kept as given (no wrapping to one turn).
    void setHue(float angle);
    float getHue() const { return hue_; }
    // Displayed opacity over 255.
    float getAlpha() const;

    // The matrix of the hue times the alpha, as the shader receives it before the transposition
    // the upload implies.
    const std::array<float, 9>& colorMatrix() const { return matrix_; }

    void updateColorMatrix();
    void updateAlpha();
    void setupDefaultSettings() { hue_ = 0.0f; }
    const std::string& shaderBody() const { return colorRotationShaderBody(); }

    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const stage::Color3B& parentColor) override;

private:
    void initShader();
    // The colour-update hook: matrix and alpha follow the displayed opacity.
    void updateColor();

    float hue_ = 0.0f;
    // Read by the program state's draw-time callback for u_hue, registered once in initShader.
    std::array<float, 9> matrix_{};
};

}  // namespace game
