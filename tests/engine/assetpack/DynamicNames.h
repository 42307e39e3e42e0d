// The allow-list of asset names the game builds at run time, which no manifest line can declare:
// one quoted name or printf format per line, followed by the reason. '#' starts a comment line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetpack {

struct DynamicNames {
    std::map<std::string, std::string> reasons;   // name or format -> why it cannot be declared
    std::vector<std::string> errors;              // LINE: message
};

DynamicNames parseDynamicNames(std::string_view text);

}  // namespace assetpack
