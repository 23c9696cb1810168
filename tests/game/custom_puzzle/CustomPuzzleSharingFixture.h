#pragma once

// Two games on one machine sharing the local cloud: each "device" is a data folder of its own
// (records, pictures, anonymous user), the cloud store is one shared folder served over loopback.
// The scene holds the message dialog, the waiting cover, the share controller (on a recording
// share sheet) and the shared-puzzle dialogs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/device/FakeShareSheet.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/device/ShareController.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "tests/support/game/PlayTestSupport.h"

namespace custompuzzletest {

namespace fs = std::filesystem;
using Utility = Game::CustomPuzzleTextureFileUtility;

class SharingTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Screen::SetSize(540, 960);
        _shared = (_folder / "shared-cloud").string();
        _sheet = std::make_shared<engine::FakeShareSheet>();
        StartDevice("A");
        // The theme's sprites, as the build renders them, for tests that draw.
        if (DrawsSprites()) engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        // The dialogs sort over the screens they open from.
        canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(20);
        auto* canvas = canvasObject->GetTransform();
        Game::CustomPuzzleDialogBuilder::CreateAll(canvas);
        Game::PlayScreenBuilder::CreateMessageDialog(canvas);
        Game::PlayScreenBuilder::CreateNativeWaiting(canvas);
        engine::GameObject::Create("Share")->AddComponent<Game::ShareController>();
    }
    void TearDown() override {
        engine::HttpClient::AbortAll();
        engine::DateTime::ResetClock();
        PlayTest::TearDown();
    }

    virtual bool DrawsSprites() const { return false; }

    // A device is a data folder; the statics of the one before (records, loader, services) go.
    void StartDevice(const std::string& name) {
        engine::Application::SetPersistentDataPath((_folder / name).string());
        engine::Application::RunOnLoadResets();
        engine::Texture2D::Install();
        Game::ServiceClients clients;
        clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
        clients.Bidder = std::make_shared<engine::FakeBidderClient>();
        clients.EventAnalytics = _events;
        clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
        clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
        clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
        clients.Social = std::make_shared<engine::FakeSocialClient>();
        clients.Cloud = Game::CloudClients::CreateLocal((_folder / name).string(), true, _shared);
        Game::SDKProvider::UseClients(std::move(clients));
        auto ready = Game::SDKProvider::Instance().Firebase().InitializeSDK(true, {});
        RunUntilDone(ready);
        Game::RemoteSettings::SetRemoteValue(Game::RemoteConfigKey::share_enable, "1");
        if (_sheet) Game::ShareController::SetShareSheet(_sheet);
    }

    Game::SaveData::CustomPuzzlePlayerData& Record() {
        return Game::SaveData::CustomPuzzleDataSaver::Instance().Data();
    }

    // An own puzzle as the create flow keeps it: picture, thumbnail and record entry.
    std::string MakeOwnPuzzle(const std::string& templateName = "Pieces_28_G", int width = 800, int height = 1200) {
        const std::string fileName = Utility::GetUniqueFileName();
        auto picture = engine::DecodeImage(Bytes(Jpeg("Level_001", width, height)));
        engine::Texture2D texture(std::move(picture), "crop");
        Utility::SaveDataAndTextureToLocal(fileName, texture, templateName, true, false);
        return fileName;
    }

    std::string CloudObject(const std::string& fileName) const {
        return _shared + "/storage/picture-swap-puzzle.local/CustomPuzzle/" + fileName;
    }
    std::vector<std::string> ReportDocuments() const {
        std::vector<std::string> files;
        const fs::path folder = fs::path(_shared) / "docs" / "ReportPuzzles";
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().string());
        return files;
    }

    // The texts on screen that are shown now (messages, dialog labels).
    static bool OnScreen(const std::string& text) {
        for (auto* label : engine::FindObjectsByType<engine::Text>())
            if (label->GetGameObject()->ActiveInHierarchy() && label->GetText() == text) return true;
        return false;
    }
    static bool MessageUp() {
        auto* message = Game::UIMessageDialog::Instance();
        return message && message->IsShow();
    }
    static void CloseMessage() {
        if (auto* message = Game::UIMessageDialog::Instance()) message->Hide();
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    std::string _shared;
    std::shared_ptr<engine::FakeShareSheet> _sheet;
};

}  // namespace custompuzzletest
