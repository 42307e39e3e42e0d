// Splits one manifest line into words, quoted strings and key=value lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct Item {
    std::string text;
    bool quoted{false};
};

// A positional token has no key and one item; `key=a,"b c"` has a key and a list of items.
struct Token {
    std::string key;
    std::vector<Item> items;
    bool keyed() const { return !key.empty(); }
};

struct LexedLine {
    std::vector<Token> tokens;   // empty for a blank or comment line
    std::string error;           // non-empty when the line cannot be split
};

// '#' starts a comment at the start of a line or after a space; inside quotes and values it is text.
// Quoted strings take \" and \\ as escapes.
LexedLine lexLine(std::string_view line);

}  // namespace assetgen
