/*
 * Splits text at newlines, lets a greedy line breaker wrap each paragraph into the layout's lines,
 * then measures the finished lines in a second pass. The breaker holds one open line and pushes it
 * when the next word does not fit or the paragraph ends.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace stage {

namespace {

class LineBreaker {
public:
    LineBreaker(const TextMeasurer& measurer, int maxWidth, std::vector<TextLine>& lines)
        : measurer_(measurer), maxWidth_(maxWidth), lines_(lines) {}

    void paragraph(std::string_view text) {
        if (maxWidth_ <= 0) {
            push(std::string(text));
            return;
        }
        current_.clear();
        started_ = false;
        std::size_t start = 0;
        while (true) {
            std::size_t space = text.find(' ', start);
            // Two spaces in a row yield an empty word, which still adds its space, so "a  b" keeps
            // both when it fits.
            word(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        // Runs for an empty paragraph too: "a\n" gives two lines, the second blank.
        push(current_);
    }

private:
    void word(std::string_view w) {
        // Not the same as testing for an empty line: after a leading space the line is empty but
        // started, so that space is kept.
        if (started_) {
            std::string candidate = current_ + " ";
            candidate.append(w);
            if (measurer_.width(candidate) <= maxWidth_) {
                current_ = std::move(candidate);
                return;
            }
            push(current_);
        }
        // The word starts a line; cut it while it is too wide on its own.
        while (!w.empty()) {
            // fit() gives 0 when not even one character fits; taking one whole character anyway
            // keeps the loop moving.
            std::size_t bytes = std::max(measurer_.fit(w, maxWidth_), utf8::characterLength(w, 0));
            // The last piece stays open for the next word. If three characters fit, "abcdefgh"
            // pushes "abc" and "def" and leaves "gh".
            if (bytes >= w.size()) break;
            push(std::string(w.substr(0, bytes)));
            w.remove_prefix(std::min(bytes, w.size()));
        }
        current_ = std::string(w);
        started_ = true;
    }

    void push(std::string text) { lines_.push_back({std::move(text), 0}); }

    const TextMeasurer& measurer_;
    int maxWidth_;
    std::vector<TextLine>& lines_;
    std::string current_;
    bool started_ = false;
};

}  // namespace

TextLayout TextLayout::make(std::string_view text, const TextMeasurer& measurer, int maxWidth) {
    TextLayout layout;
    // Otherwise empty text would become one blank line with a height.
    if (text.empty()) return layout;
    LineBreaker breaker(measurer, maxWidth, layout.lines);
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        breaker.paragraph(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start));
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    for (TextLine& line : layout.lines) {
        line.width = line.text.empty() ? 0 : measurer.width(line.text);
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = static_cast<int>(layout.lines.size()) * measurer.lineHeight();
    return layout;
}

}  // namespace stage
