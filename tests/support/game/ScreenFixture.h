/*
 * Extends the shell fixture for tests of play screens, replacing services, sound and haptics with
 * fakes and recorders. SetUp keeps shared pointers to the ones tests need, so a test can tap a
 * control and then read the outcome from them. Tests rely on SetUp having run, since those
 * pointers are empty until then. TearDown takes down the shell before it restores the data path
 * and deletes the folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/haptics/HapticDevice.h"
#include "engine/clients/haptics/RecordingHapticBackend.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/support/game/ShellFixture.h"

namespace screentest {

// The shell fixture plus what the play screens reach: a save store in a fresh folder, the
// service hub on fakes (A/B group, tablet, ads), a recording sound device with the claim
// clips, a recording haptic device, and English texts for the keys the screens look up.
class ScreenTest : public shelltest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "screens-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the six X's in place, so
        // `pattern` must be a writable string that ends in them.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // Read before the next line overwrites it, so that TearDown can restore it.
        _previousPersistent = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(_folder.string());

        mediation = std::make_shared<engine::FakeAdMediationClient>();
        events = std::make_shared<engine::FakeEventAnalyticsClient>();
        Game::ServiceClients clients;
        // The client set gets a copy of the pointer, so `mediation` still reaches the same fake
        // after the set is moved into the hub. The same goes for `events`.
        clients.Mediation = mediation;
        clients.Bidder = std::make_shared<engine::FakeBidderClient>();
        clients.EventAnalytics = events;
        clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
        clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
        clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
        clients.Social = std::make_shared<engine::FakeSocialClient>();
        Game::SDKProvider::UseClients(std::move(clients));

        audio = std::make_shared<engine::NullAudioBackend>();
        engine::Audio::SetBackend(audio);
        haptics = std::make_shared<engine::RecordingHapticBackend>();
        engine::HapticDevice::SetBackend(haptics);
        auto* mapObject = engine::GameObject::Create("AudioMap");
        auto* map = mapObject->AddComponent<Game::AudioMap>();
        // The clips are the fixture's own members, so a test can name the same objects when it
        // asks PlaysOf about them.
        map->AssignClip("Coin", coin);
        map->AssignClip("CoinLoop", coinLoop);

        // A key outside the table comes back unchanged, so a screen that looks up another text
        // shows the key itself. The {0} in a text is returned as it stands; filling it in is left
        // to the caller.
        Game::ShellHooks::SetLocalizer([](const std::string& key) {
            static const std::map<std::string, std::string> texts = {
                {"COMMON_LEVEL", "Level {0}"}, {"DAILY_BONUS_DAY", "Day {0}"}, {"COMMON_CUSTOM_PUZZLE", "My Puzzle"}};
            auto it = texts.find(key);
            return it == texts.end() ? key : it->second;
        });
    }
    void TearDown() override {
        // The shell goes first, while the data path still points at the test's folder and the
        // folder exists.
        ShellTest::TearDown();
        engine::Application::SetPersistentDataPath(_previousPersistent);
        std::error_code ignored;
        // The error code keeps a failed deletion from throwing out of TearDown.
        std::filesystem::remove_all(_folder, ignored);
    }

    // Writes to the event fake made in SetUp, so it cannot be called before that.
    void SetAbKey(const std::string& group) { events->SetRemoteValue("abkey", group); }

    // The centre of a UI object in screen pixels, where a tap hits it.
    static engine::Vector2 CenterOf(const engine::Component* component) {
        // The cast is unchecked: the component must be non-null and sit on an object whose
        // transform is a RectTransform.
        auto* rect = static_cast<engine::RectTransform*>(component->GetTransform());
        auto r = rect->WorldRect();
        // A rect at x 100 with width 40 gives 120.
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    template <class T>
    void TapOn(const T* component) {
        Tap(CenterOf(component));
    }

    // Holds one entry per recorded play, so a clip played twice appears twice.
    std::vector<std::shared_ptr<const engine::AudioClip>> PlayedClips() const {
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const auto& call : audio->Plays()) clips.push_back(call.Clip);
        return clips;
    }
    // Clips are compared by pointer, not by name or length: another clip also called "Coin" would
    // not be counted.
    int PlaysOf(const std::shared_ptr<engine::AudioClip>& clip) const {
        int count = 0;
        for (const auto& call : audio->Plays())
            if (call.Clip == clip) ++count;
        return count;
    }

    std::shared_ptr<engine::FakeAdMediationClient> mediation;
    std::shared_ptr<engine::FakeEventAnalyticsClient> events;
    std::shared_ptr<engine::NullAudioBackend> audio;
    std::shared_ptr<engine::RecordingHapticBackend> haptics;
    // Both clips are made with the fixture object itself, so they already exist when SetUp assigns
    // them to the audio map.
    std::shared_ptr<engine::AudioClip> coin = std::make_shared<engine::AudioClip>("Coin", 0.3f);
    std::shared_ptr<engine::AudioClip> coinLoop = std::make_shared<engine::AudioClip>("CoinLoop", 1.0f);

private:
    std::filesystem::path _folder;
    std::string _previousPersistent;
};

}  // namespace screentest
