/*
 * Checks the device helpers by calling the static NativeUtils facade and reading what reached the
 * bridge underneath. SetUp puts the Android plugin over a fake bridge that records vibrations,
 * opened pages and dialogs, and whose API level a test can change between calls. Two tests replace
 * that plugin: one runs the same Android plugin over the desktop bridge, the other passes none and
 * gets the fallback. The plugin is shared static state, so each SetUp installs a new one.
 */
#include <gtest/gtest.h>

#include "engine/clients/device/DesktopDeviceBridge.h"
#include "engine/clients/device/FakeDeviceBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "game/foundation/localization/SystemLanguage.h"
#include "game/services/device/NativeUtils.h"
#include "game/services/device/NativeUtilsPlugin_Android.h"
#include "game/services/device/NativeUtilsPlugin_Stub.h"
#include "game/services/hub/BuildFlags.h"
#include "tests/support/game/DeviceServicesFixture.h"

using namespace engine;
using Ostrinel::NativeUtilsPlugin_Android;
using Ostrinel::Native::FeedbackType;
using Ostrinel::Native::NativeUtils;
using Vibration = FakeDeviceBridge::Vibration;

namespace {

class DeviceBridgeTest : public deviceservicestest::DeviceServicesTest {
public:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        _device = std::make_shared<FakeDeviceBridge>();
        _plugin = std::make_shared<NativeUtilsPlugin_Android>(_device, "https://store.example/");
        // The facade gets the package name separately from the plugin; store links are built for
        // this app, not for an id the caller passes.
        NativeUtils::SetPlugin(_plugin, _device->Package);
    }
    std::shared_ptr<FakeDeviceBridge> _device;
    std::shared_ptr<NativeUtilsPlugin_Android> _plugin;
};

}  // namespace

TEST_F(DeviceBridgeTest, HapticPatternsByApiLevel) {
    struct Row {
        FeedbackType type;
        int api;
        Vibration expected;
    };
    // At level 26 and above the calls are oneShot and waveform, at 25 vibrate and pattern.
    // Patterns alternate waiting and vibrating in milliseconds, starting with a wait: 0, 5, 100, 5
    // buzzes at once for 5, rests for 100 and buzzes for 5 again.
    const Row rows[] = {
        {FeedbackType::ImpactLight, 33, {"oneShot", {1}}},
        {FeedbackType::Selection, 33, {"oneShot", {1}}},
        {FeedbackType::ImpactMedium, 26, {"oneShot", {5}}},
        {FeedbackType::ImpactHeavy, 25, {"vibrate", {10}}},
        {FeedbackType::NotificationSuccess, 26, {"waveform", {0, 5, 100, 5}}},
        {FeedbackType::NotificationWarning, 25, {"pattern", {0, 5, 200, 5}}},
        {FeedbackType::NotificationError, 33, {"waveform", {0, 5, 50, 5, 50, 5}}},
    };
    for (const Row& row : rows) {
        _device->Vibrations.clear();
        _device->Api = row.api;
        NativeUtils::HapticFeedback(row.type);
        ASSERT_EQ(_device->Vibrations.size(), 1u);
        EXPECT_EQ(_device->Vibrations[0], row.expected) << static_cast<int>(row.type) << " at " << row.api;
    }
    _device->Vibrations.clear();
    // A value outside the enum must do nothing, not fall into one of the patterns.
    NativeUtils::HapticFeedback(static_cast<FeedbackType>(99));
    EXPECT_TRUE(_device->Vibrations.empty());
}

TEST_F(DeviceBridgeTest, SizesAreInDensityIndependentUnits) {
    // Pixels divided by the scale: 1080 / 2.75 is 392.7 and 2400 / 2.75 is 872.7.
    EXPECT_NEAR(NativeUtils::GetWidth(), 392.7f, 0.05f);
    EXPECT_NEAR(NativeUtils::GetHeight(), 872.7f, 0.05f);
    EXPECT_FLOAT_EQ(NativeUtils::GetScale(), 2.75f);
    _device->Api = 16;  // no real metrics: the system bars are left out
    // About 826.9 units, 126 pixels less than the full height of 2400.
    EXPECT_NEAR(NativeUtils::GetHeight(), 2274 / 2.75f, 0.05f);
    EXPECT_EQ(NativeUtils::GetBuildNumber(), "42");
    EXPECT_EQ(NativeUtils::GetVersion(), "1.2.3");
}

TEST_F(DeviceBridgeTest, StorePageAndDialogNameThisAppWhateverIdIsPassed) {
    NativeUtils::OpenReview("id123456");
    ASSERT_EQ(_device->OpenedUrls.size(), 1u);
    EXPECT_EQ(_device->OpenedUrls[0], "https://store.example/store/apps/details?id=app.test.puzzle");

    std::vector<bool> answers;
    NativeUtils::OpenReviewDialog("other", "Rate", "Like it?", "Yes", "No", [&](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(_device->Dialogs.size(), 1u);
    EXPECT_EQ(_device->Dialogs[0].Spec.NegativeButton, "No");
    // The fake lets both buttons be pressed on one dialog, so one callback shows both answers in
    // order.
    _device->Dialogs[0].OnClick(IDeviceBridge::ButtonNegative);
    _device->Dialogs[0].OnClick(IDeviceBridge::ButtonPositive);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // One page came from OpenReview, so the two clicks together opened only one more.
    EXPECT_EQ(_device->OpenedUrls.size(), 2u);

    NativeUtils::Alert("T", "M");
    EXPECT_EQ(_device->Dialogs.back().Spec.PositiveButton, "OK");
    EXPECT_FALSE(_device->Dialogs.back().Spec.NegativeButton);
}

TEST_F(DeviceBridgeTest, DesktopAnswersFromThisMachine) {
    Screen::SetSize(540, 960);
    Application::SetVersion("3.4.5");
    // The Android plugin stays the same; only the bridge below it changes, and width and height
    // then equal the screen size set above.
    NativeUtils::SetPlugin(std::make_shared<NativeUtilsPlugin_Android>(std::make_shared<DesktopDeviceBridge>()),
                           "app.local.picturepuzzle");
    EXPECT_EQ(NativeUtils::GetDataDirectory(), Folder());
    EXPECT_EQ(NativeUtils::GetCacheDirectory(), Folder() + "/cache");
    EXPECT_EQ(NativeUtils::GetVersion(), "3.4.5");
    EXPECT_FLOAT_EQ(NativeUtils::GetWidth(), 540);
    EXPECT_FLOAT_EQ(NativeUtils::GetHeight(), 960);
    // The language is what stands before the underscore or hyphen. C, POSIX and an empty locale
    // name no language and give English.
    for (auto [locale, language] :
         {std::pair{"de_DE.UTF-8", "de"}, {"ja_JP", "ja"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"}, {"pt-BR", "pt"}})
        EXPECT_EQ(DesktopDeviceBridge::LanguageOfLocale(locale), language) << locale;

    NativeUtils::ShowWebView("https://example.com/page?token=secret#frag");
    // The link is logged without its query and fragment, since either may carry private values.
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "open link https://example.com/page?<redacted>"));
    EXPECT_FALSE(_log->Contains("secret"));
}

TEST_F(DeviceBridgeTest, EditorBuildsGetTheFallback) {
    Game::BuildFlags flags;
    flags.InEditor = true;
    Game::BuildFlags::Set(flags);
    NativeUtils::SetPlugin(nullptr, "");
    Game::DeviceLocale::SetCultureNameForTests("en-US");
    EXPECT_FALSE(NativeUtils::IsHapticFeedbackSupported());
    EXPECT_EQ(NativeUtils::GetLanguage(), "English");
    EXPECT_FLOAT_EQ(NativeUtils::GetScale(), 1);
    NativeUtils::OpenReview("x");
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "open link https://play.google.com/store/apps/details?<redacted>"));
    // The culture override is global, so it is cleared here or later tests would inherit it.
    Game::DeviceLocale::SetCultureNameForTests(std::nullopt);
}
