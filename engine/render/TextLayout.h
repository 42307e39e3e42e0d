// Breaking text into lines: "\n" always breaks; with a width limit, lines wrap between words and a
// word wider than the limit is cut between characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// Sizes in pixels of text in one face, size and style.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int width(std::string_view text) const = 0;
    virtual int lineHeight() const = 0;
    // Bytes of the longest run of whole characters from the start that fits in maxWidth (0 if none).
    virtual std::size_t fit(std::string_view text, int maxWidth) const = 0;
};

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;   // of the widest line
    int height = 0;  // lines × line height

    // maxWidth <= 0: no wrapping. The text must be valid UTF-8 (utf8::sanitize).
    static TextLayout make(std::string_view text, const TextMeasurer& measurer, int maxWidth);
};

}  // namespace stage
