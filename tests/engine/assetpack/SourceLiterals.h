// The string literals of a C++ source text, as the compiler would see them: comments skipped, escapes
// decoded, raw strings kept as written and adjacent literals joined.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetpack {

struct SourceLiteral {
    std::string text;
    int line{0};   // where the literal starts, from 1
};

std::vector<SourceLiteral> stringLiterals(std::string_view source);

}  // namespace assetpack
