/*
 * Builds the declared names from two readings of one folder. The manifest parser gives the plan,
 * whose entries supply the output files and whose errors are passed on as text; a second pass over
 * the raw lines of each ".manifest" file then picks out the quoted pattern names. Sets collect
 * both, so a name that occurs twice is kept once.
 */
#include "DeclaredNames.h"

#include <fstream>
#include <iterator>

#include "LineLexer.h"
#include "PackPlan.h"

namespace assetpack {
namespace {

// The parser expands patterns into pictures; their written form is read from the lines themselves.
void addPatternNames(const std::filesystem::path& manifest, std::set<std::string>& patterns) {
    std::ifstream in(manifest, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const assetgen::LexedLine lexed = assetgen::lexLine(line);
        // The size check comes first, as the next tests index tokens 0 and 1. A line such as
        // `pattern "Level_%d.png"` gets through: two unkeyed tokens, the second quoted.
        if (lexed.tokens.size() < 2 || lexed.tokens[0].keyed() || lexed.tokens[1].keyed()) continue;
        if (lexed.tokens[0].items[0].text == "pattern" && lexed.tokens[1].items[0].quoted)
            patterns.insert(lexed.tokens[1].items[0].text);
    }
}

}  // namespace

DeclaredNames readDeclaredNames(const std::filesystem::path& manifestFolder) {
    DeclaredNames declared;
    const assetgen::PackPlan plan = assetgen::readManifests({manifestFolder});
    for (const auto& error : plan.errors) declared.errors.push_back(error.toString());
    for (const auto& entry : plan.entries)
        for (const std::string& file : entry.outputs()) declared.files.insert(file);
    // With an error code, a folder that cannot be opened gives an empty loop, not an exception.
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(manifestFolder, ec))
        if (item.path().extension() == ".manifest") addPatternNames(item.path(), declared.patterns);
    return declared;
}

}  // namespace assetpack
