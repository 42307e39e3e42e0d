// Apple XML property lists read into a small value tree (particle files are property lists).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

struct PlistValue {
    enum class Type { String, Real, Integer, Boolean, Data, Date, Array, Dict };

    Type type = Type::String;
    std::string text;               // string, real, integer and date: the element's text as written
    bool boolean = false;           // true / false
    std::vector<uint8_t> bytes;     // data, base64-decoded
    std::vector<PlistValue> items;  // array items, or dict values
    std::vector<std::string> keys;  // dict keys, one per item

    // The value of a dict key, or nullptr. When a key repeats, the last one wins.
    const PlistValue* find(std::string_view key) const;
    // Real, integer, or a string that holds a number; an empty element reads as 0 and true/false
    // as 1/0. nullopt for anything else, infinities and NaN included.
    std::optional<double> number() const;
};

// Parses a property list document; `sourceName` names it in the log. nullopt, with one log line,
// when the text is not XML or not a property list. Unknown elements are skipped.
std::optional<PlistValue> readPlist(std::string_view xml, std::string_view sourceName);

}  // namespace stage
