/*
 * Validates UTF-8 sequences and steps over them. All three public functions rest on validLength(),
 * so cleaning and counting agree on where a character ends.
 */
#include "engine/render/Utf8.h"

namespace stage::utf8 {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length the lead byte announces, 0 for a byte that cannot start a character.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only encode values below 0x80, which fit in one
    // byte.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whole, well-formed sequence at text[at] (no overlong forms, surrogates or values past U+10FFFF).
std::size_t validLength(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = announcedLength(lead);
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
    if (length >= 3) {
        auto second = static_cast<unsigned char>(text[at + 1]);
        // For these leads the second byte settles the range: ED A0 80, for instance, would be the
        // surrogate U+D800.
        if (lead == 0xE0 && second < 0xA0) return 0;
        if (lead == 0xED && second > 0x9F) return 0;
        if (lead == 0xF0 && second < 0x90) return 0;
        if (lead == 0xF4 && second > 0x8F) return 0;
    }
    return length;
}

}  // namespace

std::string sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = validLength(text, at);
        if (length == 0) {
            // Skips one byte, not the announced length, so a good character after a broken lead
            // survives: E2 41 loses E2 and keeps "A".
            ++at;
            continue;
        }
        clean.append(text.substr(at, length));
        at += length;
    }
    return clean;
}

std::size_t characterLength(std::string_view text, std::size_t at) {
    std::size_t length = at < text.size() ? validLength(text, at) : 0;
    // Never 0, even at the end of the text, so a loop advancing by it cannot stall.
    return length == 0 ? 1 : length;
}

std::size_t bytesOfCharacters(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < characters && at < text.size(); ++i) at += characterLength(text, at);
    return at < text.size() ? at : text.size();
}

}  // namespace stage::utf8
