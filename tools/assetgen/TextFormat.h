// Builds a stable, locale-free text from values (for stamps and for written files).
#pragma once

#include <string>
#include <string_view>

#include "Entry.h"

namespace assetgen {

// The shortest text that reads back as the same double ("1.5", "0.1", "-1").
std::string formatNumber(double value);

class TextFormat {
public:
    // Each value is appended as one field; strings are quoted so that no name can split or merge fields.
    TextFormat& add(std::string_view text);
    TextFormat& add(const char* text) { return add(std::string_view{text}); }
    TextFormat& add(const std::string& text) { return add(std::string_view{text}); }
    TextFormat& add(double value);
    TextFormat& add(int value) { return add(static_cast<double>(value)); }
    TextFormat& add(const Rgba& colour);
    const std::string& text() const { return text_; }

private:
    void separate();
    std::string text_;
};

}  // namespace assetgen
