// Just enough UTF-8 for text layout: cleaning a byte string the game may have cut anywhere, and
// stepping over whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage::utf8 {

// The text with every malformed or cut-off sequence dropped (a byte prefix that ends inside a
// character loses that character's leading bytes).
std::string sanitize(std::string_view text);
// Length in bytes of the character starting at text[at] (1 for a stray byte).
std::size_t characterLength(std::string_view text, std::size_t at);
// Bytes taken by the first `characters` characters of (sanitized) text.
std::size_t bytesOfCharacters(std::string_view text, std::size_t characters);

}  // namespace stage::utf8
