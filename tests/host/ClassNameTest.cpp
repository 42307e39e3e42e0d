/*
 * Checks that only the outermost type loses its namespaces, an anonymous one included, while
 * template arguments such as `c::D` keep theirs.
 */
#include <gtest/gtest.h>

#include "host/ClassName.h"

TEST(ClassName, DropsTheNamespacesOfTheOutermostTypeOnly) {
    struct Case {
        const char* qualified;
        const char* name;
    };
    const Case cases[] = {
        {"game::Wakeup_View", "Wakeup_View"},
        {"Wakeup_View", "Wakeup_View"},
        {"a::b::Popup<c::D, e::F>", "Popup<c::D, e::F>"},
        {"(anonymous namespace)::ProbeLayer", "ProbeLayer"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::withoutNamespaces(c.qualified), c.name) << c.qualified;
}
