#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace stage {
namespace {

TEST(Utf8Test, SanitizeKeepsWholeCharactersAndDropsBrokenOnes) {
    const std::string heart = "\xE2\x9D\xA4";  // U+2764, three bytes
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"I " + heart + " you", "I " + heart + " you"},
        {"I " + heart.substr(0, 2), "I "},       // a prefix cut inside the character
        {"\xC3\xA9t\xC3", "\xC3\xA9t"},           // é t, then a lone lead byte
        {"a\x80" "b", "ab"},                      // stray continuation byte
        {"\xC0\xAF", ""},                         // overlong '/'
        {"\xED\xA0\x80", ""},                     // a surrogate
        {"\xF4\x90\x80\x80", ""},                 // past U+10FFFF
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},  // four-byte emoji
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::sanitize(c.in), c.out) << c.in;
}

TEST(Utf8Test, BytesOfCharactersStepsWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x9D\xA4z";  // a é ❤ z
    EXPECT_EQ(utf8::bytesOfCharacters(text, 0), 0u);
    EXPECT_EQ(utf8::bytesOfCharacters(text, 2), 3u);
    EXPECT_EQ(utf8::bytesOfCharacters(text, 3), 6u);
    EXPECT_EQ(utf8::bytesOfCharacters(text, 99), text.size());
}

}  // namespace
}  // namespace stage
