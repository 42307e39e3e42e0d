/*
 * Checks the string literals of one source text against the names that manifests declare.
 * auditSource drops literals without an asset ending and those allowed by name, then uses
 * conversionsOf to sort the rest into plain names, names with one number and names built at run
 * time. The first two are looked up among the declared files and patterns, the last are always
 * reported. Nothing is kept between calls, and problems come out in the order of the literals.
 */
#include "AssetNameAudit.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "SourceLiterals.h"

namespace assetpack {
namespace {

constexpr std::array<std::string_view, 11> kAssetExtensions = {".png", ".jpg", ".jpeg", ".json", ".atlas", ".plist",
                                                               ".mp3", ".wav", ".ogg", ".ttf", ".otf"};

// Only the text is lowered, so the suffix must already be in lower case.
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char ext, char c) { return std::tolower(static_cast<unsigned char>(c)) == ext; });
}

// The printf conversions of a literal, e.g. {'d'} for "Level_%d.png", {'s','s'} for "%s_%s.mp3";
// a zero-padded width counts as part of a %d.
struct Conversions {
    std::string letters;
    bool onlyPlainNumbers{true};   // every conversion is %d or %0Nd
};

Conversions conversionsOf(std::string_view text) {
    Conversions found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // %% prints a percent sign and takes no argument, so both characters are skipped.
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        // Walks through a conversion in printf's order: flags, width, precision, length, letter.
        // In "%02d" the 0 is taken as a flag and the 2 as the width.
        std::size_t j = i + 1;
        const std::size_t flagsStart = j;
        while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos) ++j;
        const std::string_view flags = text.substr(flagsStart, j - flagsStart);
        const std::size_t widthStart = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        const bool hasWidth = j > widthStart;
        const std::size_t precisionStart = j;
        if (j < text.size() && text[j] == '.')
            for (++j; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]));) ++j;
        const bool hasPrecision = j > precisionStart;
        const std::size_t lengthStart = j;
        while (j < text.size() && std::string_view("hlLqjzt").find(text[j]) != std::string_view::npos) ++j;
        const bool hasLength = j > lengthStart;
        // A conversion cut off by the end of the text gets '?', which never counts as a plain
        // number.
        const char letter = j < text.size() ? text[j] : '?';
        found.letters += letter;
        // "%d" and "%02d" pass; "%-2d", "%.2d" and "%ld" do not.
        const bool plainNumber = letter == 'd' && !hasPrecision && !hasLength &&
                                 (flags.empty() || (flags == "0" && hasWidth));
        found.onlyPlainNumbers = found.onlyPlainNumbers && plainNumber;
        // Stops on the letter, and the loop's own step moves past it.
        i = j;
    }
    return found;
}

}  // namespace

bool namesAsset(std::string_view literal) {
    return std::any_of(kAssetExtensions.begin(), kAssetExtensions.end(),
                       [&](std::string_view ext) { return endsWithNoCase(literal, ext); });
}

std::vector<NameProblem> auditSource(const std::string& file, std::string_view source, const DeclaredNames& declared,
                                     const std::map<std::string, std::string>& allowed) {
    std::vector<NameProblem> problems;
    for (const SourceLiteral& literal : stringLiterals(source)) {
        // The ending is matched in any case, but the lookups here and below need the exact
        // spelling.
        if (!namesAsset(literal.text) || allowed.count(literal.text)) continue;
        const Conversions conversions = conversionsOf(literal.text);
        std::string why;
        if (conversions.letters.empty()) {
            if (!declared.files.count(literal.text)) why = "is declared in no manifest";
        } else if (conversions.letters.size() == 1 && conversions.onlyPlainNumbers) {
            // Compares the text as written: "Level_%02d.png" does not match a declared
            // "Level_%d.png".
            if (!declared.patterns.count(literal.text)) why = "matches no pattern entry of a manifest";
        } else {
            // Two numbers end up here too, as in "Level_%d_%d.png", even though each is plain.
            why = "is built at run time: list it in assets/dynamic-names.txt with the reason";
        }
        if (!why.empty()) problems.push_back(NameProblem{file, literal.line, literal.text, why});
    }
    return problems;
}

}  // namespace assetpack
