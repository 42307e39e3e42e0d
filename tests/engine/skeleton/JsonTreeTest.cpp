/*
 * Checks that JSON text parses into a tree that keeps member order, converts loosely, and answers
 * lookups that fail with a default instead of an error. Malformed text gives no tree but a
 * message, and nesting depth must not matter.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/JsonTree.h"

using namespace stage;

TEST(JsonTree, KeepsMemberOrderAndReadsTolerantly) {
    std::optional<JsonTree> tree = JsonTree::parse(R"({"zeta": 1, "alpha": "2.5", "mid": [true, "x", null], "flag": "true"})");
    ASSERT_TRUE(tree);
    JsonValue root = tree->root();
    std::vector<std::string> keys;
    for (auto [key, value] : root.items()) keys.emplace_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "flag"}));
    EXPECT_FLOAT_EQ(root.getFloat("alpha", 0.0f), 2.5f);  // numbers written as strings
    EXPECT_TRUE(root.getBool("flag", false));
    EXPECT_EQ(root["mid"].size(), 3u);
    EXPECT_EQ(root["mid"].at(1).asString(), "x");
    EXPECT_TRUE(root["mid"].at(2).isNull());
    // Missing values answer with the default, at any depth.
    EXPECT_FLOAT_EQ(root["absent"]["deeper"].getFloat("x", 7.0f), 7.0f);
    EXPECT_FALSE(root["mid"].at(9).exists());
    // A value of the wrong kind, here an array, counts as missing for getFloat.
    EXPECT_FLOAT_EQ(root.getFloat("mid", 3.0f), 3.0f);
}

TEST(JsonTree, RejectsMalformedTextWithAMessage) {
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2", "{\"a\": 1} trailing", "nul"}) {
        std::string error;
        EXPECT_FALSE(JsonTree::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTree, DeepNestingDoesNotExhaustTheStack) {
    // A parser that recursed once per bracket would need 200000 stack frames here. The root's size
    // is 1 because each array holds just the next one.
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    std::optional<JsonTree> tree = JsonTree::parse(deep);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->root().size(), 1u);
}
