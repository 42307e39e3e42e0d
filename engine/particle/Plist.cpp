/*
 * Turns property list XML into a tree of PlistValue. readPlist has pugixml parse the text, finds
 * the top value and passes it to a TreeReader, which recurses through arrays and dicts, skipping
 * entries it cannot use. Numbers stay as text in the tree and are converted only when number() is
 * called. A dict is two parallel lists, keys and items, which must stay the same length because
 * find uses one index for both.
 */
#include "engine/particle/Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/particle/Base64.h"

namespace stage {

namespace {

constexpr const char* kTag = "plist";
// Deeper nesting than this is not a property list anyone wrote by hand or tool; refusing it keeps
// the recursive reader off the end of the stack.
constexpr int kMaxDepth = 64;

struct ScalarKind {
    const char* element;
    PlistValue::Type type;
};
// Elements whose value is simply their text. The text is not checked here, so a <real> with bad
// digits is still read and fails only in number().
constexpr ScalarKind kTextElements[] = {
    {"string", PlistValue::Type::String},
    {"real", PlistValue::Type::Real},
    {"integer", PlistValue::Type::Integer},
    {"date", PlistValue::Type::Date},
};

// The result is a view into `s`, so the text behind it must outlive it. Text of nothing but white
// space gives an empty view.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\f\v";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// All text and CDATA directly inside the element (a comment may split it).
std::string elementText(const pugi::xml_node& node) {
    std::string text;
    // Joins the pieces in document order: "a<![CDATA[b]]>c" gives "abc". Text inside child
    // elements is left out.
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

// Serves a single document, since tooDeep_ is never cleared. It keeps only a view of the source
// name, which must outlive the reader.
class TreeReader {
public:
    explicit TreeReader(std::string_view sourceName) : sourceName_(sourceName) {}

    // nullopt for an element that is not a property-list value (skipped by the caller).
    std::optional<PlistValue> read(const pugi::xml_node& node, int depth) {
        // The top value has depth 0, so depth 64 is still read and 65 is refused. Callers skip a
        // nullopt as an unknown element, so the flag is what lets readPlist refuse the whole
        // document.
        if (depth > kMaxDepth) {
            tooDeep_ = true;
            return std::nullopt;
        }
        const char* name = node.name();
        PlistValue value;
        for (const ScalarKind& kind : kTextElements) {
            if (std::strcmp(name, kind.element) == 0) {
                value.type = kind.type;
                value.text = elementText(node);
                return value;
            }
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            value.type = PlistValue::Type::Boolean;
            value.boolean = name[0] == 't';
            return value;
        }
        if (std::strcmp(name, "data") == 0) {
            value.type = PlistValue::Type::Data;
            // On failure the value is still returned, with no bytes, so a dict keeps the key.
            if (auto bytes = decodeBase64(elementText(node)))
                value.bytes = std::move(*bytes);
            else
                Log::warning(kTag, "\"%.*s\": a <data> element is not base64; read as empty",
                             static_cast<int>(sourceName_.size()), sourceName_.data());
            return value;
        }
        if (std::strcmp(name, "array") == 0) {
            value.type = PlistValue::Type::Array;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                // A skipped element leaves no gap: the items after it move up by one.
                if (auto item = read(child, depth + 1)) value.items.push_back(std::move(*item));
            }
            return value;
        }
        if (std::strcmp(name, "dict") == 0) {
            value.type = PlistValue::Type::Dict;
            readDict(node, depth, value);
            return value;
        }
        return std::nullopt;
    }

    bool tooDeep() const { return tooDeep_; }

private:
    void readDict(const pugi::xml_node& node, int depth, PlistValue& dict) {
        // Points into the pugixml document, which outlives the reading; the text is copied when
        // the pair is stored. Null means no key is waiting, while an empty <key> gives "" and
        // counts as a key.
        const char* pendingKey = nullptr;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                // Two keys in a row: the first is reported and dropped, the second takes its
                // place.
                if (pendingKey) warnNoValue(pendingKey);
                pendingKey = child.child_value();
                continue;
            }
            std::optional<PlistValue> item = read(child, depth + 1);
            // The key stays pending past an unknown element, so the next readable value takes it.
            if (!item) continue;
            if (!pendingKey) {
                Log::warning(kTag, "\"%.*s\": a <%s> in a dict has no key; skipped",
                             static_cast<int>(sourceName_.size()), sourceName_.data(), printable(child.name(), 40).c_str());
                continue;
            }
            // Both lists grow together, and only once key and value are both present.
            dict.keys.emplace_back(pendingKey);
            dict.items.push_back(std::move(*item));
            pendingKey = nullptr;
        }
        if (pendingKey) warnNoValue(pendingKey);
    }

    void warnNoValue(const char* key) {
        Log::warning(kTag, "\"%.*s\": key \"%s\" has no value; skipped", static_cast<int>(sourceName_.size()),
                     sourceName_.data(), printable(key, 80).c_str());
    }

    std::string_view sourceName_;
    bool tooDeep_ = false;
};

}  // namespace

const PlistValue* PlistValue::find(std::string_view key) const {
    if (type != Type::Dict) return nullptr;
    // Runs backwards so that the last of repeated keys is found first. The test comes before the
    // decrement, so the unsigned index stops at 0 and an empty dict is never indexed.
    for (std::size_t i = keys.size(); i-- > 0;)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

std::optional<double> PlistValue::number() const {
    if (type == Type::Boolean) return boolean ? 1.0 : 0.0;
    if (type != Type::Real && type != Type::Integer && type != Type::String) return std::nullopt;
    std::string_view digits = trimmed(text);
    if (digits.empty()) return 0.0;
    // std::from_chars rejects a leading plus sign, so "+1.5" is read as "1.5".
    if (digits.front() == '+') digits.remove_prefix(1);
    double result = 0.0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // The whole text has to be used up: "12px" stops at the "p" and gives nullopt. from_chars
    // accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(result)) return std::nullopt;
    return result;
}

std::optional<PlistValue> readPlist(std::string_view xml, std::string_view sourceName, std::string* error) {
    // A caller that passes `error` gets the reason and does the logging itself; otherwise it is
    // logged here.
    auto fail = [&](const std::string& reason) -> std::optional<PlistValue> {
        if (error) *error = reason;
        else Log::warning(kTag, "\"%.*s\" %s", static_cast<int>(sourceName.size()), sourceName.data(), reason.c_str());
        return std::nullopt;
    };
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return fail(formatString("is not XML: %s at byte %td", parsed.description(),
                                 static_cast<std::ptrdiff_t>(parsed.offset)));
    pugi::xml_node root = document.document_element();
    // The <plist> wrapper holds exactly one value; a bare top-level value is accepted too.
    pugi::xml_node top = std::strcmp(root.name(), "plist") == 0 ? root.find_child([](const pugi::xml_node& n) {
        return n.type() == pugi::node_element;
    }) : root;
    TreeReader reader(sourceName);
    std::optional<PlistValue> value;
    // An empty <plist> has no top node, so `value` stays unset and is refused below.
    if (top) value = reader.read(top, 0);
    // Checked before `value`, because only the element that is too deep gets dropped and the rest
    // of the tree can still come back looking complete.
    if (reader.tooDeep()) return fail(formatString("nests deeper than %d levels", kMaxDepth));
    if (!value) return fail(formatString("is not a property list (top element <%s>)", root.name()));
    return value;
}

}  // namespace stage
