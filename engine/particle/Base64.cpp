/*
 * Turns base64 text into bytes in one pass. A 256-entry table built at compile time sorts each
 * input byte into a sextet value or one of three negative marks, and the decoder gathers sextets
 * in bits until four of them make three bytes. Padding is only counted in the loop; whether it
 * fits the last group is judged afterwards.
 */
#include "engine/particle/Base64.h"

#include <array>

namespace stage {

namespace {

constexpr int8_t kInvalid = -1;
constexpr int8_t kSkip = -2;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    for (char c : std::string_view(" \t\r\n\f\v")) table[static_cast<uint8_t>(c)] = kSkip;
    table['='] = kPad;
    return table;
}

constexpr std::array<int8_t, 256> kTable = makeTable();

}  // namespace

// Text that is empty or only whitespace gives an empty vector, not nullopt, so a caller that needs
// bytes must test for both.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int pending = 0;   // sextets collected in the current group of four
    int padding = 0;
    for (char c : text) {
        int8_t value = kTable[static_cast<uint8_t>(c)];
        if (value == kSkip) continue;
        if (value == kInvalid) return std::nullopt;
        if (value == kPad) {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after the padding
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++pending == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            pending = 0;
        }
    }
    // A trailing group of two or three sextets carries one or two bytes, padded or not.
    if (pending == 1 || padding > 2 || (padding > 0 && pending + padding != 4)) return std::nullopt;
    // Two sextets hold 12 bits, and the top 8 are the byte: "TQ==" gives 19 and 16, so bits is
    // 1232, and 1232 >> 4 is 77, 'M'.
    if (pending == 2) {
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (pending == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

}  // namespace stage
