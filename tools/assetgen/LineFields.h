// The tokens of one manifest line after its kind word: positional values and key=value lists.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Entry.h"
#include "LineLexer.h"

namespace assetgen {

// Every accessor throws LineError with a message for the line's author.
class LineFields {
public:
    // Rejects keys outside allowedKeys and keys given twice.
    LineFields(const std::vector<Token>& tokens, const std::set<std::string>& allowedKeys);

    // The quoted file name every entry starts with, checked to be a flat name.
    std::string fileName(const char* kind);
    // A name that may be bare or quoted (slots, animations, faces).
    std::string plainName(const char* what);
    // The next positional value, if any.
    std::optional<std::string> optionalWord();
    // The next positional value, which must be there and bare.
    std::string word(const char* what);
    void noMorePositional() const;

    bool has(const std::string& key) const { return keys_.count(key) != 0; }
    // The key's items, checked to number minCount..maxCount; null when the key is absent.
    const std::vector<Item>* list(const std::string& key, std::size_t minCount, std::size_t maxCount) const;
    const Item* single(const std::string& key) const;
    // key=A or key=A,B into numbers; second keeps its value when B is not given. False when absent.
    bool numbers(const std::string& key, double& first, double* second = nullptr) const;
    // colour= or color=, not both.
    std::optional<Rgba> colour() const;

private:
    Item take();

    std::vector<Item> positional_;
    std::map<std::string, const Token*> keys_;
};

}  // namespace assetgen
