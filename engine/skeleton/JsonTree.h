// A compact read-only JSON tree for the skeleton reader. nlohmann's DOM costs three times its own SAX
// pass on float-heavy skeleton files, so the SAX events fill one flat array of small nodes instead.
// Object members keep their file order: the game walks animations in the order they were written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class JsonTree;
class JsonRange;

// A handle on one value of a tree. A missing value (absent key, index past the end) is a handle that
// answers every question with "no" and every read with the given default.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const JsonTree* tree, uint32_t index) : tree_(tree), index_(index) {}

    bool exists() const { return tree_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;
    JsonValue at(std::size_t position) const;
    std::string_view keyAt(std::size_t position) const;
    // The first member of that name; a missing value when there is none or this is not an object.
    JsonValue operator[](std::string_view key) const;
    // Members (or elements) in file order, for range-for.
    JsonRange items() const;

    // Numbers may be written as numbers or as numeric strings; anything else gives the default.
    float asFloat(float fallback) const;
    int asInt(int fallback) const;
    // true/false, "true"/"false", or a number (non-zero is true).
    bool asBool(bool fallback) const;
    std::string_view asString(std::string_view fallback = {}) const;

    float getFloat(std::string_view key, float fallback) const { return (*this)[key].asFloat(fallback); }
    int getInt(std::string_view key, int fallback) const { return (*this)[key].asInt(fallback); }
    bool getBool(std::string_view key, bool fallback) const { return (*this)[key].asBool(fallback); }
    std::string_view getString(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].asString(fallback);
    }

private:
    const JsonTree* tree_ = nullptr;
    uint32_t index_ = 0;
};

struct JsonMember {
    std::string_view key;  // empty for array elements
    JsonValue value;
};

// Range-for over a value's members; holds the value itself, so it may be taken from a temporary.
class JsonRange {
public:
    class Iterator {
    public:
        Iterator(const JsonValue& owner, std::size_t position) : owner_(owner), position_(position) {}
        JsonMember operator*() const { return {owner_.keyAt(position_), owner_.at(position_)}; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return position_ != other.position_; }

    private:
        const JsonValue& owner_;
        std::size_t position_;
    };

    explicit JsonRange(JsonValue owner) : owner_(owner) {}
    Iterator begin() const { return {owner_, 0}; }
    Iterator end() const { return {owner_, owner_.size()}; }

private:
    JsonValue owner_;
};

inline JsonRange JsonValue::items() const { return JsonRange(*this); }

class JsonTree {
public:
    enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };

    // Never throws. On malformed text returns nullopt and, when asked, the parser's message.
    static std::optional<JsonTree> parse(std::string_view text, std::string* error = nullptr);

    JsonValue root() const { return JsonValue(this, 0); }

private:
    friend class JsonValue;
    friend class JsonTreeBuilder;

    struct Node {
        Type type = Type::Null;
        bool boolean = false;
        uint32_t first = 0;  // containers: first slot in children_; strings: offset in strings_
        uint32_t count = 0;  // containers: number of children; strings: length
        double number = 0.0;
    };
    struct Span {
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    std::string_view text(Span span) const { return std::string_view(strings_).substr(span.offset, span.length); }

    std::vector<Node> nodes_;
    std::vector<uint32_t> children_;  // node indices, each container's children contiguous
    std::vector<Span> keys_;          // parallel to children_; empty spans for array elements
    std::string strings_;
};

}  // namespace stage
