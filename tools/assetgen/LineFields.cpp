/*
 * Gives the parser typed access to one lexed line. The constructor sorts the tokens into a queue
 * of positional values and a map of keys. Positional reads consume the queue from the front, so
 * they must be called in the order the line is written, with noMorePositional() afterwards to
 * catch leftovers. Keys are looked up without being consumed, so their order does not matter.
 */
#include "LineFields.h"

#include "ManifestValues.h"

namespace assetgen {

// tokens must begin with the kind word and must outlive this object unchanged, because keys_
// points into it. Positional items are copied.
LineFields::LineFields(const std::vector<Token>& tokens, const std::set<std::string>& allowedKeys) {
    const std::string kind = tokens[0].items[0].text;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!t.keyed()) {
            positional_.push_back(t.items[0]);
            continue;
        }
        if (!allowedKeys.count(t.key)) throw LineError("unknown key " + quote(t.key) + " for " + kind);
        if (!keys_.emplace(t.key, &t).second) throw LineError("key " + quote(t.key) + " given twice");
    }
}

std::string LineFields::fileName(const char* kind) {
    if (positional_.empty() || !positional_[0].quoted) throw LineError(std::string(kind) + " needs a quoted file name first");
    std::string name = take().text;
    checkFileName(name);
    return name;
}

std::string LineFields::plainName(const char* what) {
    if (positional_.empty()) throw LineError(std::string("missing ") + what);
    std::string name = take().text;
    // The lexer accepts "" as a quoted item, so an empty name has to be caught here.
    if (name.empty()) throw LineError(std::string("empty ") + what);
    return name;
}

std::optional<std::string> LineFields::optionalWord() {
    if (positional_.empty()) return std::nullopt;
    return take().text;
}

std::string LineFields::word(const char* what) {
    if (positional_.empty()) throw LineError(std::string("missing ") + what);
    const Item item = take();
    if (item.quoted) throw LineError(std::string(what) + " must not be quoted");
    return item.text;
}

void LineFields::noMorePositional() const {
    if (!positional_.empty()) throw LineError("unexpected " + quote(positional_.front().text));
}

const std::vector<Item>* LineFields::list(const std::string& key, std::size_t minCount, std::size_t maxCount) const {
    auto it = keys_.find(key);
    if (it == keys_.end()) return nullptr;
    const auto& items = it->second->items;
    // An absent key gives null, but a present key with the wrong number of items throws, so
    // callers need no count check of their own.
    if (items.size() < minCount || items.size() > maxCount) {
        const std::string count =
            minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
        throw LineError(quote(key) + " takes " + count + (maxCount == 1 ? " value" : " values"));
    }
    return &items;
}

const Item* LineFields::single(const std::string& key) const {
    const auto* items = list(key, 1, 1);
    return items ? &items->front() : nullptr;
}

bool LineFields::numbers(const std::string& key, double& first, double* second) const {
    // Without second, a pair such as key=1,2 is an error rather than a value silently dropped.
    const auto* items = list(key, 1, second ? 2 : 1);
    if (!items) return false;
    first = parseNumber((*items)[0].text, key);
    if (second && items->size() > 1) *second = parseNumber((*items)[1].text, key);
    return true;
}

std::optional<Rgba> LineFields::colour() const {
    if (has("colour") && has("color")) throw LineError("give \"colour\" or \"color\", not both");
    const Item* item = single("colour");
    if (!item) item = single("color");
    if (!item) return std::nullopt;
    return parseColour(item->text);
}

Item LineFields::take() {
    // Callers test for an empty queue first, as front() needs an element.
    Item item = positional_.front();
    positional_.erase(positional_.begin());
    return item;
}

}  // namespace assetgen
