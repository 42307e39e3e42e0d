#include "engine/base/Printable.h"

#include "engine/base/Log.h"
#include "engine/render/Utf8.h"

namespace stage {

namespace {

std::string escaped(unsigned char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return formatString("\\x%02x", byte);
    }
}

}  // namespace

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = utf8::characterLength(text, at);
        // A byte of 0x80 or more that does not start a whole character counts as one length.
        bool broken = byte >= 0x80 && length == 1;
        std::string piece = byte < 0x20 || byte == 0x7f || broken ? escaped(byte) : std::string(text.substr(at, length));
        if (out.size() + piece.size() > limit) break;
        out += piece;
        at += length;
    }
    if (at < text.size()) out += formatString("…(%zu more bytes)", text.size() - at);
    return out;
}

}  // namespace stage
