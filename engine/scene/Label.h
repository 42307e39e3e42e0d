// Text drawn as one textured quad: a TrueType face from the assets or the system, colour, bold and
// outline, an optional box with word wrap, alignment and shrink-to-fit. The content size is the
// laid-out box, known at once (also on the null renderer), so labels can be hit-tested and placed.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace stage {

class Label : public Node {
public:
    // What happens to text that does not fit a box of fixed size: NONE and CLAMP cut it at the box;
    // SHRINK lowers the font size until it fits without cutting words; RESIZE_HEIGHT grows the box.
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    static Label* create();
    // fontFile is looked for in the assets, then among installed faces (see FontLibrary). A zero
    // dimension means "as wide / as high as the text".
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    bool initWithFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                      TextHAlignment hAlign, TextVAlignment vAlign);

    // Any bytes: malformed or cut-off UTF-8 is left out of the drawing, the string is kept as given.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setSystemFontSize(float size) { setFontSize(size); }
    // The size the text is drawn at: the font size, or less after shrinking to fit.
    float getRenderedFontSize() const { return static_cast<float>(renderedSize_); }

    // The colour of the glyphs (baked into the picture); setColor tints the whole label on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableBold();
    void enableOutline(const Color4B& color, int outlineSize);
    // Drops bold and outline.
    void disableEffect();

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(hAlign_, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }
    // The picture of the text; nullptr until a renderer that shows pixels has drawn the label.
    Texture2D* getTexture() const { return texture_.get(); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    Label() = default;

private:
    // Lays the text out again: line count, content size, the size it is drawn at.
    void relayout();
    TextLayout layoutAt(int pixelSize, int wrapWidth) const;
    void renderPicture(int maxSide);

    std::string text_;
    std::string drawnText_;  // text_ cleaned of broken UTF-8
    std::string font_;
    float fontSize_ = 12.0f;
    int renderedSize_ = 12;
    Color4B textColor_ = Color4B::WHITE;
    bool bold_ = false;
    int outlineSize_ = 0;
    Color4B outlineColor_ = Color4B::BLACK;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Overflow overflow_ = Overflow::NONE;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;

    TextLayout layout_;
    RefPtr<Texture2D> texture_;
    bool pictureDirty_ = true;
    bool cutLogged_ = false;
};

}  // namespace stage
