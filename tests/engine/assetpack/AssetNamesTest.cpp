// Every asset name the game writes in its sources is one the stand-in pack holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "AssetNameAudit.h"
#include "DeclaredNames.h"
#include "DynamicNames.h"
#include "RepoPaths.h"
#include "SourceLiterals.h"

namespace assetpack {
namespace {

// Drops the line numbers, so that the cases below can list texts alone.
std::vector<std::string> textsOf(const std::vector<SourceLiteral>& literals) {
    std::vector<std::string> texts;
    for (const auto& literal : literals) texts.push_back(literal.text);
    return texts;
}

// A path that can't be opened gives an empty string and no error, so callers must check first if
// that matters.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SourceLiterals, ReadsLiteralsAsTheCompilerDoes) {
    // The rows cover what could throw a scanner off: quotes inside comments, escaped quotes, '"'
    // as a character, the apostrophes in 1'000'000, raw strings that contain )" before their own
    // end, neighbouring literals that join into one across comments and prefixes, and // inside a
    // string.
    const struct {
        const char* source;
        std::vector<std::string> literals;
    } cases[] = {
        {R"(auto a = "Splash.png";)", {"Splash.png"}},
        {"// \"old.png\"\n/* \"older.png\"\n */ f(\"new.png\");", {"new.png"}},
        {R"(play("Let's \"go\".mp3"); open("a\\b.png");)", {"Let's \"go\".mp3", "a\\b.png"}},
        {R"(c == '"' ? "x.png" : c == '\'' ? "y.png" : "z.png";)", {"x.png", "y.png", "z.png"}},
        {R"(int n = 1'000'000; auto s = "n.png";)", {"n.png"}},
        {R"code(R"(raw "quoted".png)"; R"x(a)"b)x";)code", {"raw \"quoted\".png", "a)\"b"}},
        {"sprite(\"Wakwup_\" \"pillow.png\"); s = \"a\" /* joined */ u8\"b.png\" R\"(c)\";", {"Wakwup_pillow.png", "ab.pngc"}},
        {"auto url = \"http://x//y\"; // \"gone.png\"", {"http://x//y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(textsOf(stringLiterals(c.source)), c.literals) << c.source;

    const auto lines = stringLiterals("f(\"a\");\n/* two\nlines */ g(\n\"b.png\");");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[1].line, 4);
}

TEST(AssetNameAudit, ReportsNamesThePackWouldNotHold) {
    DeclaredNames declared;
    declared.files = {"Splash.png", "welldone.json", "welldone.atlas", "common pick.mp3"};
    declared.patterns = {"Level_%d.png", "Frame_%02d.png"};
    // Only the key decides; the audit doesn't look at the reason.
    const std::map<std::string, std::string> allowed = {{"%s_%s.mp3", "idle voices"}};
    const char* source = R"(
        createSprite(this, "Splash.png", 0, 0);          // declared
        skeleton("welldone.json", "welldone.atlas");      // declared, atlas made by the skeleton entry
        TapSound(); play("common pick.mp3");
        sprintf(name, "Level_%d.png", n);                 // a pattern
        sprintf(name, "Frame_%02d.png", n);               // a padded pattern
        sprintf(name, "%s_%s.mp3", prefix, animation);    // allowed
        log("Level : %d");                                // not an asset name
        createSprite(this, "Spalsh.png", 0, 0);
        sprintf(name, "Cloud_%d.png", n);
        sprintf(name, "Wakeup_%s.mp3", animation);
        sprintf(name, "Level_%d_%d.png", a, b);
        particle("Stars.PLIST");
    )";
    std::vector<std::string> found;
    for (const auto& problem : auditSource("game/x.cpp", source, declared, allowed)) found.push_back(problem.toString());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "game/x.cpp:9: \"Spalsh.png\" is declared in no manifest",
                         "game/x.cpp:10: \"Cloud_%d.png\" matches no pattern entry of a manifest",
                         "game/x.cpp:11: \"Wakeup_%s.mp3\" is built at run time: list it in assets/dynamic-names.txt "
                         "with the reason",
                         "game/x.cpp:12: \"Level_%d_%d.png\" is built at run time: list it in "
                         "assets/dynamic-names.txt with the reason",
                         "game/x.cpp:13: \"Stars.PLIST\" is declared in no manifest",
                     }));
}

TEST(DynamicNames, EveryNameIsQuotedAndGivesItsReason) {
    const DynamicNames names = parseDynamicNames(
        "# comment\n"
        "\n"
        "\"%s_%s.mp3\"   idle voices by animation name\n"
        "\"Say \\\"hi\\\".mp3\" quoted inside\n"
        "\"%s%s.mp3\"\n"
        "%d.png no quotes\n"
        "\"%s_%s.mp3\" again\n");
    EXPECT_EQ(names.reasons.size(), 2u);
    EXPECT_EQ(names.reasons.at("%s_%s.mp3"), "idle voices by animation name");
    // Escapes are undone as in source literals, so the key equals the text that the audit looks
    // up.
    EXPECT_EQ(names.reasons.at("Say \"hi\".mp3"), "quoted inside");
    // Errors begin with the line number, so a caller can put the file name and a colon in front.
    EXPECT_EQ(names.errors, (std::vector<std::string>{"5: \"%s%s.mp3\" needs a reason after it",
                                                      "6: a line starts with a quoted, non-empty name",
                                                      "7: \"%s_%s.mp3\" is listed twice"}));
}

// Runs the audit on the real sources. The names come from the manifest folder and the list of
// dynamic names, and each .cpp and .h file under the game's sources is checked against both.
TEST(GameSources, NameOnlyAssetsThePackHolds) {
    const DeclaredNames declared = readDeclaredNames(manifestFolder());
    // Stops here, since names missing from a broken manifest would be reported as faults in the
    // sources.
    ASSERT_TRUE(declared.errors.empty()) << declared.errors.front();
    // readFile would turn a missing file into an empty list, and each allowed name would then fail
    // with a misleading reason.
    ASSERT_TRUE(std::filesystem::exists(dynamicNamesFile())) << dynamicNamesFile();
    const DynamicNames dynamic = parseDynamicNames(readFile(dynamicNamesFile()));
    for (const auto& error : dynamic.errors) ADD_FAILURE() << dynamicNamesFile().string() << ":" << error;
    // The audit tests the ending before it looks at this list, so a name without an asset ending
    // would have no effect.
    for (const auto& [name, reason] : dynamic.reasons)
        EXPECT_TRUE(namesAsset(name)) << "\"" << name << "\" in dynamic-names.txt does not end like an asset file";

    std::vector<std::filesystem::path> sources;
    for (const auto& item : std::filesystem::recursive_directory_iterator(gameSources()))
        if (item.is_regular_file() && (item.path().extension() == ".cpp" || item.path().extension() == ".h"))
            sources.push_back(item.path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(sources.begin(), sources.end());
    // With no sources the loop below would find no problems, and the test would pass without
    // checking anything.
    ASSERT_FALSE(sources.empty()) << "no sources under " << gameSources();

    std::vector<NameProblem> problems;
    for (const auto& path : sources) {
        // Paths relative to the repository read the same wherever it is checked out.
        const std::string relative = path.lexically_relative(repoRoot()).string();
        for (auto& problem : auditSource(relative, readFile(path), declared, dynamic.reasons))
            problems.push_back(std::move(problem));
    }
    // Gathers all problems into one failure, so a single run shows the whole list.
    std::string report;
    for (const auto& problem : problems) report += "\n  " + problem.toString();
    EXPECT_TRUE(problems.empty()) << problems.size() << " asset names are missing from assets/*.manifest:" << report;
}

}  // namespace
}  // namespace assetpack
