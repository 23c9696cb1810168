// Links on the desktop: logged always, handed to the opener only when one is set (the app sets
// the system's opener once its window is up), and only web links ever reach xdg-open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clients/device/DesktopDeviceBridge.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DesktopLinkOpenerTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        DesktopDeviceBridge::SetLinkOpener(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(DesktopLinkOpenerTest, LinksReachTheOpenerOnlyWhileOneIsSet) {
    DesktopDeviceBridge bridge;
    bridge.OpenUrl("https://example.com/headless");  // no opener: only logged, nothing runs

    std::vector<std::string> opened;
    DesktopDeviceBridge::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    bridge.OpenUrl("https://example.com/terms?lang=en");
    DesktopDeviceBridge::SetLinkOpener(nullptr);
    bridge.OpenUrl("https://example.com/after");

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms?lang=en"});
}

TEST_F(DesktopLinkOpenerTest, OnlyWebLinksAreHandedToTheSystem) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://Example.com", true},
        {"http://example.com/a?b=c#d", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"market://details?id=app", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"https://example.com/\x7f", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopDeviceBridge::IsWebLink(c.url), c.web) << c.url;
        // A refused link never starts the opener; accepted ones are not tried here.
        if (!c.web) {
            EXPECT_FALSE(DesktopDeviceBridge::OpenWithSystemOpener(c.url)) << c.url;
        }
    }
}

}  // namespace
