/*
 * Parses JSON text into flat arrays and answers typed reads on them through light handles. The
 * builder receives the parser's events in file order, appends a node for each value and gathers
 * all key and string text in one buffer. A container's child list is known only when it closes, so
 * children wait on a stack until then. The JsonValue methods afterwards just index into the
 * finished arrays, and a missing value falls through to the caller's default.
 */
#include "engine/skeleton/JsonTree.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace stage {

namespace {
// Serves as the ceiling for text offsets and node indices, which are both 32-bit.
constexpr uint32_t kMissing = std::numeric_limits<uint32_t>::max();
}

// Turns SAX events into the flat node array. Children of an open container wait on a shared stack
// and are copied out contiguously when it closes.
class JsonTreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonTreeBuilder(JsonTree& tree) : tree_(tree) {}

    bool null() override { return addLeaf(JsonTree::Node{}); }
    bool boolean(bool value) override {
        JsonTree::Node node;
        node.type = JsonTree::Type::Bool;
        node.boolean = value;
        return addLeaf(node);
    }
    bool number_integer(number_integer_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return addNumber(value); }
    // The characters go to the shared buffer; the node keeps only their offset and length in first
    // and count.
    bool string(string_t& value) override {
        if (!fits(value)) return false;
        JsonTree::Node node;
        node.type = JsonTree::Type::String;
        JsonTree::Span span = store(value);
        node.first = span.offset;
        node.count = span.length;
        return addLeaf(node);
    }
    // JSON text has no binary values, so this event ends the parse.
    bool binary(binary_t&) override { return false; }
    // The key waits in pendingKey_ until its value arrives. A container value takes it in open(),
    // before any key inside that container can overwrite it.
    bool key(string_t& value) override {
        if (!fits(value)) return false;
        pendingKey_ = store(value);
        return true;
    }
    bool start_object(std::size_t) override { return open(JsonTree::Type::Object); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonTree::Type::Array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error_ = ex.what();
        (void)position;
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // A container still being read: its node index and the height of the pending stack when it
    // began. Everything above that height is its own children.
    struct Open {
        uint32_t node = 0;
        std::size_t pendingStart = 0;
    };

    // Offsets are 32-bit; text beyond 4 GB is refused rather than wrapped.
    bool fits(const std::string& value) const {
        return tree_.strings_.size() + value.size() < kMissing;
    }
    JsonTree::Span store(const std::string& value) {
        JsonTree::Span span{static_cast<uint32_t>(tree_.strings_.size()), static_cast<uint32_t>(value.size())};
        tree_.strings_ += value;
        return span;
    }
    bool addNumber(double value) {
        JsonTree::Node node;
        node.type = JsonTree::Type::Number;
        node.number = value;
        return addLeaf(node);
    }
    // Appends a node and hands it to the enclosing container. Containers come through here too,
    // with first and count still zero until close() fills them in. Returning false makes the
    // parser stop.
    bool addLeaf(const JsonTree::Node& node) {
        if (tree_.nodes_.size() >= kMissing - 1) return false;
        uint32_t index = static_cast<uint32_t>(tree_.nodes_.size());
        tree_.nodes_.push_back(node);
        attach(index);
        return true;
    }
    // Both pending stacks grow together, so a child and its key share a position. Array elements
    // get an empty span to keep them aligned.
    void attach(uint32_t index) {
        if (open_.empty()) return;  // the root
        bool inObject = tree_.nodes_[open_.back().node].type == JsonTree::Type::Object;
        pending_.push_back(index);
        pendingKeys_.push_back(inObject ? pendingKey_ : JsonTree::Span{});
    }
    bool open(JsonTree::Type type) {
        JsonTree::Node node;
        node.type = type;
        if (!addLeaf(node)) return false;
        // The height is taken after addLeaf has pushed the container itself for its parent, so the
        // container does not count as its own child.
        open_.push_back({static_cast<uint32_t>(tree_.nodes_.size() - 1), pending_.size()});
        return true;
    }
    // Moves the finished container's children from the top of the pending stacks to the end of
    // children_ and keys_. Inner containers close first, so their blocks come first. For [1,[2,3]]
    // the nodes are 0 to 4 in reading order; the inner array writes 3, 4 with first 0, then the
    // outer one writes 1, 2 with first 2. Both have count 2.
    bool close() {
        Open done = open_.back();
        open_.pop_back();
        // The reference stays valid because nothing is added to nodes_ below.
        JsonTree::Node& node = tree_.nodes_[done.node];
        node.first = static_cast<uint32_t>(tree_.children_.size());
        node.count = static_cast<uint32_t>(pending_.size() - done.pendingStart);
        tree_.children_.insert(tree_.children_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(done.pendingStart),
                               pending_.end());
        tree_.keys_.insert(tree_.keys_.end(), pendingKeys_.begin() + static_cast<std::ptrdiff_t>(done.pendingStart),
                           pendingKeys_.end());
        // What remains belongs to the containers still open, including the entry for the one just
        // closed.
        pending_.resize(done.pendingStart);
        pendingKeys_.resize(done.pendingStart);
        return true;
    }

    JsonTree& tree_;
    std::vector<Open> open_;
    std::vector<uint32_t> pending_;
    std::vector<JsonTree::Span> pendingKeys_;
    JsonTree::Span pendingKey_;
    std::string error_;
};

// Handles hold the address of their tree, so take root() only once the returned tree is in its
// final place; moving it afterwards leaves them pointing at the old object.
std::optional<JsonTree> JsonTree::parse(std::string_view text, std::string* error) {
    JsonTree tree;
    // Files are mostly numbers and short keys: a rough guess saves the first few regrowths.
    tree.nodes_.reserve(text.size() / 8);
    tree.children_.reserve(text.size() / 8);
    tree.keys_.reserve(text.size() / 8);
    JsonTreeBuilder builder(tree);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
    if (!ok || tree.nodes_.empty()) {
        // The builder can stop the parse itself, for instance at a size limit, without a parser
        // message; the general text covers that case.
        if (error) *error = builder.error().empty() ? "not a JSON value" : builder.error();
        return std::nullopt;
    }
    return tree;
}

bool JsonValue::isNull() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::Null; }
bool JsonValue::isBool() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::Bool; }
bool JsonValue::isNumber() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::Number; }
bool JsonValue::isString() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::String; }
bool JsonValue::isArray() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::Array; }
bool JsonValue::isObject() const { return tree_ && tree_->nodes_[index_].type == JsonTree::Type::Object; }

// The type check matters: for a string, count is the length of its text.
std::size_t JsonValue::size() const { return isArray() || isObject() ? tree_->nodes_[index_].count : 0; }

// size() is 0 for a missing value or a scalar, so this one test also guards the reads through
// tree_ below.
JsonValue JsonValue::at(std::size_t position) const {
    if (position >= size()) return {};
    return {tree_, tree_->children_[tree_->nodes_[index_].first + position]};
}

std::string_view JsonValue::keyAt(std::size_t position) const {
    if (position >= size()) return {};
    return tree_->text(tree_->keys_[tree_->nodes_[index_].first + position]);
}

// Compares the keys one after another, so a lookup costs time in proportion to the member count.
JsonValue JsonValue::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const JsonTree::Node& node = tree_->nodes_[index_];
    for (uint32_t i = 0; i < node.count; ++i)
        if (tree_->text(tree_->keys_[node.first + i]) == key) return {tree_, tree_->children_[node.first + i]};
    return {};
}

float JsonValue::asFloat(float fallback) const {
    if (!tree_) return fallback;
    const JsonTree::Node& node = tree_->nodes_[index_];
    double value = 0.0;
    if (node.type == JsonTree::Type::Number) {
        value = node.number;
    } else if (node.type == JsonTree::Type::String) {
        // from_chars accepts neither leading spaces nor a plus sign, so they are stripped first: "
        // +1.5" reads as 1.5.
        std::string_view text = asString();
        while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || text.empty()) return fallback;
        (void)end;
    } else {
        return fallback;
    }
    // Out-of-range numbers would turn into infinities that poison every later sum.
    if (!std::isfinite(value) || std::fabs(value) > 1e30) return fallback;
    return static_cast<float>(value);
}

// Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2. The range test comes before the
// cast because converting a float that does not fit an int is undefined.
int JsonValue::asInt(int fallback) const {
    float value = asFloat(static_cast<float>(fallback));
    if (!(value > -2.0e9f && value < 2.0e9f)) return fallback;
    return static_cast<int>(value);
}

bool JsonValue::asBool(bool fallback) const {
    if (!tree_) return fallback;
    const JsonTree::Node& node = tree_->nodes_[index_];
    if (node.type == JsonTree::Type::Bool) return node.boolean;
    if (node.type == JsonTree::Type::Number) return node.number != 0.0;
    // Only the two exact lowercase words count; any other string, even "1", gives the fallback.
    if (node.type == JsonTree::Type::String) {
        std::string_view text = asString();
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return fallback;
}

// The view points into the tree's text buffer, or is the fallback itself, so it must not outlive
// its source.
std::string_view JsonValue::asString(std::string_view fallback) const {
    if (!isString()) return fallback;
    const JsonTree::Node& node = tree_->nodes_[index_];
    return tree_->text({node.first, node.count});
}

}  // namespace stage
