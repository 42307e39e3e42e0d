// Text sizes in one SDL_ttf face, with the label's bold and outline applied.
#pragma once


#include "engine/render/TextLayout.h"

// SDL_ttf's face, declared as SDL_ttf does so that this header needs no SDL include path.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace stage {

class FontMeasurer : public TextMeasurer {
public:
    // font may be nullptr: every size is then 0.
    FontMeasurer(TTF_Font* font, bool bold, int outline);
    ~FontMeasurer() override;
    FontMeasurer(const FontMeasurer&) = delete;
    FontMeasurer& operator=(const FontMeasurer&) = delete;

    int width(std::string_view text) const override;
    int lineHeight() const override;
    std::size_t fit(std::string_view text, int maxWidth) const override;
    int outline() const { return outline_; }
    TTF_Font* font() const { return font_; }

private:
    TTF_Font* font_;
    int outline_;
};

}  // namespace stage
