/*
 * Checks which addresses Application::openURL lets through and which object
 * Application::instance() reports. The URL tests replace the static opener and observer with
 * callbacks that note each address, so nothing is really opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/LogCapture.h"
#include "engine/platform/Application.h"

using namespace stage;

namespace {

struct UrlCase {
    std::string url;
    bool accepted;
};

// The scheme may be in any case but must be http or https, followed by "//" and something after
// it. Spaces and control characters are refused wherever they stand, and the length limit is
// inclusive: 8 + 2040 bytes pass, one more does not.
const std::vector<UrlCase> kUrls = {
    {"https://play.example.com/store/apps/details?id=com.example.game", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/Privacy", true},
    {"hTtP://example.com/a%20b", true},
    {"https://" + std::string(2040, 'a'), true},  // 2048 bytes in all
    {"https://" + std::string(2041, 'a'), false},
    {"market://details?id=com.example.game", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://example.com", false},
    {"https:", false},
    {"https://", false},
    {"http:example.com", false},
    {" https://example.com", false},
    {"https://example.com/;$(reboot)\n", false},
    {"https://example.com/\x01", false},
    {"https://exa mple.com", false},
    {"", false},
};

class ApplicationUrls : public ::testing::Test {
protected:
    void SetUp() override {
        Application::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Application::setUrlObserver([this](const std::string& url) { observed.push_back(url); });
    }
    void TearDown() override {
        // The callbacks capture this fixture, but Application keeps them statically, so they must
        // be cleared before the fixture is destroyed.
        Application::setUrlOpener(nullptr);
        Application::setUrlObserver(nullptr);
    }
    std::vector<std::string> opened;
    std::vector<std::string> observed;
};

}  // namespace

TEST_F(ApplicationUrls, OnlyWebAddressesAreOpened) {
    test::LogCapture log("application");
    std::vector<std::string> accepted;
    size_t refused = 0;
    for (const UrlCase& c : kUrls) {
        SCOPED_TRACE(c.url.substr(0, 60));
        EXPECT_EQ(Application::openURL(c.url), c.accepted);
        if (c.accepted) accepted.push_back(c.url);
        else ++refused;
    }
    // Compares order and exact text, so an address must reach both callbacks unchanged, capitals
    // included.
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(observed, accepted);
    EXPECT_EQ(log.count(), refused);
}

TEST_F(ApplicationUrls, OpenerFailureIsReported) {
    Application::setUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::openURL("https://example.com"));
    // The observer hears of an accepted address even when the opener then fails.
    EXPECT_EQ(observed.size(), 1u);
}

TEST(Application, NewestLivingObjectIsCurrent) {
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return false; }
    };
    EXPECT_EQ(Application::instance(), nullptr);
    {
        // The inner block ends this object's life, after which instance() must be null again.
        Game game;
        EXPECT_EQ(Application::instance(), &game);
        EXPECT_FALSE(Application::instance()->applicationDidFinishLaunching());
    }
    EXPECT_EQ(Application::instance(), nullptr);
}
