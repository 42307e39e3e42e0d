/*
 * Lays text out at once and paints it late. Setters that change the measurements call relayout,
 * which settles the lines, the drawn size and the content size; those that change only the look
 * just mark the picture dirty. The next draw on a renderer that shows pixels paints the picture
 * into a texture, and further draws reuse it until something marks it again. Layout and painting
 * must use the same font, size, bold and outline, or the glyphs would not match the measured
 * lines.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontMeasurer.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Quad.h"

namespace stage {

namespace {

constexpr const char* kDefaultFont = "arial.ttf";

// Rounds to the nearest whole size within 1 to 1000: 12.4 gives 12, 0.3 gives 1 and 5000 gives
// 1000.
int pixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 1000); }

// Rounds up so that a partly covered pixel is kept: 100.2 gives 101. Zero and negative lengths
// give 0, which relayout takes as no limit.
int wholePixels(float length) { return length > 0.0f ? static_cast<int>(std::ceil(length)) : 0; }

}  // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createInitialised<Label>([&](Label& label) {
        return label.initWithFont(text, fontFile, fontSize, dimensions, hAlign, vAlign);
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWithTTF(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init() { return initWithFont("", kDefaultFont, 12.0f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP); }

bool Label::initWithFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                         TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    drawnText_ = utf8::sanitize(text);
    font_ = font.empty() ? kDefaultFont : font;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // An unchanged string keeps its layout and picture, so setting the same text every frame costs
    // only a comparison.
    if (text == text_) return;
    text_ = text;
    drawnText_ = utf8::sanitize(text);
    relayout();
}

void Label::setFontName(const std::string& font) {
    font_ = font.empty() ? kDefaultFont : font;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    // Colour does not alter the measurements, so the layout stands and only the picture is painted
    // again.
    pictureDirty_ = true;
}

void Label::enableBold() {
    bold_ = true;
    relayout();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    outlineColor_ = color;
    // A negative size counts as no outline. The size goes into the measurer, hence the new layout,
    // even though a colour change alone would not need one.
    outlineSize_ = std::max(0, outlineSize);
    relayout();
}

void Label::disableEffect() {
    bold_ = false;
    outlineSize_ = 0;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Neither the line breaks nor the box depend on the alignment; it is applied when the picture
    // is painted.
    pictureDirty_ = true;
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    relayout();
}

TextLayout Label::layoutAt(int size, int wrapWidth) const {
    FontMeasurer measurer(FontLibrary::instance().openByName(font_, size), bold_, outlineSize_);
    return TextLayout::make(drawnText_, measurer, wrapWidth);
}

void Label::relayout() {
    int boxWidth = wholePixels(dimensions_.width), boxHeight = wholePixels(dimensions_.height);
    int size = pixelSize(fontSize_);
    layout_ = layoutAt(size, boxWidth);

    auto fits = [&](const TextLayout& layout) {
        // A cut word fails at any height, while a box height of 0 sets no limit on the lines.
        return !layout.cutWords && (boxHeight == 0 || layout.height <= boxHeight);
    };
    if (overflow_ == Overflow::SHRINK && (boxWidth > 0 || boxHeight > 0) && !fits(layout_)) {
        // The largest size that fits; 1 when none does.
        int low = 1, high = size - 1, best = 1;
        // A binary search, which relies on smaller sizes fitting wherever a larger one does. The
        // full size has already failed, so from 40 it covers 1 to 39: 20 is tried first, and if it
        // fits the search goes on in 21 to 39 with 30. From size 1 the range is empty and 1 stays.
        // Each try lays out the whole text.
        while (low <= high) {
            int middle = (low + high) / 2;
            if (fits(layoutAt(middle, boxWidth))) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        size = best;
        layout_ = layoutAt(size, boxWidth);
    }
    // Kept for renderPicture, which must open the font at the size this layout was measured with.
    renderedSize_ = size;
    bool growHeight = overflow_ == Overflow::RESIZE_HEIGHT || boxHeight == 0;
    // A fixed width keeps its exact value, though wrapping used the rounded one: 100.4 wraps at
    // 101 but reports 100.4. With no width set, the text's own width is used.
    setContentSize(Size(boxWidth > 0 ? dimensions_.width : static_cast<float>(layout_.width),
                        growHeight ? static_cast<float>(layout_.height) : dimensions_.height));
    pictureDirty_ = true;
}

void Label::renderPicture(int maxSide) {
    TextPaint paint;
    paint.color = textColor_;
    paint.outlineColor = outlineColor_;
    paint.hAlign = hAlign_;
    paint.vAlign = vAlign_;
    int width = wholePixels(getContentSize().width), height = wholePixels(getContentSize().height);
    // Warns once in the label's life, as a text that changes often would otherwise fill the log.
    if ((width > maxSide || height > maxSide) && !cutLogged_) {
        cutLogged_ = true;
        Log::warning("label", "text of %zu bytes needs %dx%d pixels; its picture is cut to %d", text_.size(), width,
                     height, maxSide);
    }
    // Everything the picture is drawn from, by value: the texture draws it again when a new GL
    // context needs its pixels, even after the label is gone.
    auto drawPicture = [layout = layout_, font = font_, size = renderedSize_, bold = bold_, outline = outlineSize_,
                        paint, width, height, maxSide]() -> std::optional<Image> {
        FontMeasurer measurer(FontLibrary::instance().openByName(font, size), bold, outline);
        return FontRasterizer::draw(layout, measurer, paint, width, height, maxSide);
    };
    Image picture = *drawPicture();
    // Nothing to show: the old texture is dropped so that draw does not go on showing the previous
    // text.
    if (picture.width == 0 || picture.height == 0) {
        texture_.reset();
    } else if (texture_) {
        texture_->updateImage(std::move(picture), drawPicture);
    } else {
        texture_ = Texture2D::createWithImage(std::move(picture), "", drawPicture);
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (drawnText_.empty() || size.width <= 0.0f || size.height <= 0.0f) return;
    // A renderer without pixels leaves the mark set, so the picture is still painted when one with
    // pixels comes along.
    if (pictureDirty_ && renderer.drawsPixels()) {
        renderPicture(renderer.maxTextureSize());
        pictureDirty_ = false;
    }
    if (renderer.drawsPixels() && !texture_) return;
    // The picture hangs from the box's top-left corner (it is smaller only when cut to the texture limit).
    float width = texture_ ? static_cast<float>(texture_->getPixelsWide()) : size.width;
    float height = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : size.height;
    Quad quad;
    // With y up, the top-left corner is kept by raising the bottom edge: a box 3000 high whose
    // picture was cut to 2048 starts at y 952 and ends at 3000.
    quad.setCorners(Rect(0.0f, size.height - height, width, height), nodeToWorld);
    quad.setColor(getDisplayedColor(), getDisplayedOpacity());
    quad.setTexCoords(0.0f, 1.0f, 1.0f, 0.0f);
    quad.submit(renderer, texture_.get(), nullptr, blend_);
}

}  // namespace stage
