#include <gtest/gtest.h>

#include <string>

#include "engine/base/Printable.h"

namespace stage {
namespace {

TEST(Printable, EscapesWhatATerminalWouldActOnAndCutsLongRuns) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"Girl_Sleep.json", 120, "Girl_Sleep.json"},
        {"Café Müller.png", 120, "Café Müller.png"},  // whole UTF-8 characters stay
        {"a\nb\tc\rd", 120, "a\\nb\\tc\\rd"},
        {std::string("\x1b[2J\x00\x7f", 6), 120, "\\x1b[2J\\x00\\x7f"},
        {"\xff\xfe ok \xc3", 120, "\\xff\\xfe ok \\xc3"},  // bytes that are no UTF-8, a cut-off character
        {"abcdefghij", 4, "abcd…(6 more bytes)"},
        {"\x01\x02\x03", 5, "\\x01…(2 more bytes)"},  // an escape is never split
        {"", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(printable(c.text, c.limit), c.expected);
    }
}

}  // namespace
}  // namespace stage
