/*
 * Builds the providers and brings the services up one after another in a single coroutine.
 * Instance makes the hub on first use from the clients in the process-wide state; Initialize then
 * starts RunInitialize, which loads the settings, starts the services in order and finally asks
 * for ads. LoopAsync runs beside it and adds frame time to _timeoutTimer, which the wait for
 * remote values reads. That wait ends early through OnByteBrewInitializedLazy, which also passes
 * the A/B value to Firebase, or parks it until Firebase is up.
 */
#include "game/services/hub/SDKProvider.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/foundation/core/Logging.h"

namespace Game {

namespace {

struct HubState {
    std::unique_ptr<SDKProvider> Instance;
    std::optional<ServiceClients> Clients;
};

HubState& Hub() {
    static HubState state;
    return state;
}

ENGINE_ON_APPLICATION_LOAD("Game::SDKProvider", [] {
    Hub().Instance.reset();
    Hub().Clients.reset();
});

void WarnTimeout(const std::string& what) {
    Logging::Warning(what + " did not answer within 5 s of game time; start-up goes on without it");
}

}  // namespace

SDKProvider& SDKProvider::Instance() {
    auto& hub = Hub();
    if (!hub.Instance) {
        ServiceClients clients =
            hub.Clients ? *hub.Clients : ServiceClients::CreateLocal(engine::Application::PersistentDataPath());
        hub.Instance = std::make_unique<SDKProvider>(std::move(clients));
    }
    return *hub.Instance;
}

// Destroys the current hub at once, so references taken from Instance() or its providers dangle
// afterwards. The new hub is not built until Instance() is next called.
void SDKProvider::UseClients(ServiceClients clients) {
    Hub().Instance.reset();
    Hub().Clients = std::move(clients);
}

namespace {
// The bucket of shared custom puzzles. The local stand-in keeps it as a folder name.
const char* const CloudBucketRoot = "gs://picture-swap-puzzle.local/";
}  // namespace

SDKProvider::SDKProvider(ServiceClients clients) : _clients(std::move(clients)) {
    // The mediation provider reaches the bidder and the remote values, so those two are made
    // first; constructing a provider starts nothing.
    _byteBrew = std::make_unique<ByteBrewSDKProvider>(_clients.EventAnalytics);
    _amazon = std::make_unique<AmazonSDKProvider>(_clients.Bidder, _clients.Mediation);
    _max = std::make_unique<MaxSdkProvider>(_clients.Mediation, *_amazon, *_byteBrew);
    _adjust = std::make_unique<AdjustSDKProvider>(_clients.Attribution);
    _facebook = std::make_unique<FacebookSDKProvider>(_clients.Social);
    _firebase = std::make_unique<FirebaseSDKProvider>(_clients.CloudAnalytics, _clients.CrashReporter);
    _firebaseRemoteConfig = std::make_unique<FirebaseRemoteConfigSDKProvider>(_clients.CloudRemoteConfig);
    _gdpr = std::make_unique<GDPRProvider>(*_max);
    _lumadex = std::make_unique<LumadexSDKProvider>();
    // The callback below reads Firebase's state at the time it is called, not now. The pointer
    // stays good because _firebaseCloud is declared after _firebase and is therefore destroyed
    // before it.
    FirebaseSDKProvider* firebase = _firebase.get();
    _firebaseCloud = std::make_unique<FirebaseCloudProvider>(_clients.Cloud, CloudBucketRoot,
                                                             [firebase] { return firebase->IsInitialized(); });
}

// Ends LoopAsync, which would otherwise go on writing _timeoutTimer in a destroyed hub.
SDKProvider::~SDKProvider() { _lifetime.Cancel(); }

// Once start-up has finished this gives back a default-constructed task. A call during a run
// shares that run's task, so its own version, time and token are ignored. A run that ended with an
// exception leaves _isInitialized false, and the next call starts the whole order again.
engine::Task<void> SDKProvider::Initialize(std::string installVersion, std::string installTime,
                                           engine::CancellationToken token) {
    if (_isInitialized) return engine::Task<void>();
    if (_running && !_running->IsCompleted()) return *_running;
    _running = RunInitialize(std::move(installVersion), std::move(installTime), token);
    return *_running;
}

engine::Task<void> SDKProvider::RunInitialize(std::string installVersion, std::string installTime,
                                              engine::CancellationToken token) {
    // Started before the first wait because the ByteBrew wait below depends on the timer it
    // advances; without it that wait would have no time limit.
    LoopAsync(token).Forget();

    auto loading = engine::Resources::LoadAsync<engine::TextAsset>(SDKParameter::ResourceName, token);
    auto asset = co_await loading;
    if (!asset) throw engine::IOException("The settings resource \"SDKParameter\" is missing");
    _sdkParameter = SDKParameter::LoadFromText(asset->Text());
    const SDKParameter& parameter = *_sdkParameter;

    Invoke(OnStartAmazonInitializing);
    _amazon->SetParameter(parameter.Amazon());
    _amazon->InitializeSDK();

    Invoke(OnStartMaxInitializing);
    _timeoutTimer = 0;
    _max->InitializeSDK(parameter.MAX(), token).Forget();
    // Each await takes a ready-made task: g++ 12 mishandles temporaries that live across one.
    std::function<bool()> maxInitialized = [this] { return _max->IsInitialized(); };
    auto maxWait = WaitUntilOrTimeoutAsync(std::move(maxInitialized), StartupWaitTimeoutSeconds, token);
    const bool maxReady = co_await maxWait;
    // Ads asked for later are kept and loaded once it does come up.
    if (!maxReady) WarnTimeout("MaxSDK");

    Invoke(OnStartAdjustInitializing);
    auto adjustStart = _adjust->InitializeSDK(parameter.Adjust(), token);
    co_await adjustStart;
    auto attributionWait = WaitForAttributionAsync(token);
    co_await attributionWait;

    Invoke(OnStartFacebookInitializing);
    auto facebookWait = AwaitWithTimeoutAsync(_facebook->InitializeSDK(token), StartupWaitTimeoutSeconds, token);
    const bool facebookReady = co_await facebookWait;
    if (!facebookReady) WarnTimeout("Facebook SDK");

    Invoke(OnStartGDPRInitializing);
    _gdpr->InitializeAsync();

    Invoke(OnStartByteBrewInitializing);
    _isByteBrewInitializedLazy = false;
    _timeoutTimer = 0;
    // Set before InitializeSDK, like the flag reset above, so that a callback raised inside that
    // call is not lost.
    _byteBrew->OnInitializedLazy = [this] { OnByteBrewInitializedLazy(); };
    _byteBrew->InitializeSDK();
    _timeoutTimer = 0;
    // The timer must pass 5, not just reach it: with 0.5 s added per frame, ten frames give 5.0
    // and the eleventh, at 5.5, ends the wait.
    std::function<bool()> valuesOrTimeout = [this] { return _isByteBrewInitializedLazy || _timeoutTimer > 5.0f; };
    auto valuesWait = engine::WaitUntil(std::move(valuesOrTimeout), token);
    co_await valuesWait;
    if (!_isByteBrewInitializedLazy) WarnTimeout("ByteBrew remote values");

    _byteBrew->SetCustomUserDataAttribute("install_version", installVersion);
    _byteBrew->SetCustomUserDataAttribute("install_time", installTime);

    _lumadex->InitializeSDK();

    Invoke(OnStartFirebaseInitializing);
    auto firebaseStart = _firebase->InitializeSDK(!_gdpr->IsGDPRTarget(), token);
    co_await firebaseStart;
    if (_firebase->IsInitialized()) {
        _firebaseCloud->OnReady();
        // A value that came before Firebase was parked by OnByteBrewInitializedLazy and is
        // delivered here. If Firebase did not come up, the reset below drops it.
        if (_pendingCloudAbPattern) _firebase->SetUserProperty("ab_pattern", *_pendingCloudAbPattern);
    }
    _pendingCloudAbPattern.reset();

    auto remoteConfigWait =
        AwaitWithTimeoutAsync(_firebaseRemoteConfig->InitializeSDK(), StartupWaitTimeoutSeconds, token);
    const bool remoteConfigReady = co_await remoteConfigWait;
    if (!remoteConfigReady) WarnTimeout("Firebase Remote Config");

    _max->LoadAds();
    // Reached only when nothing threw. It says the order was completed, not that each service
    // answered, as a timed-out one is merely logged.
    _isInitialized = true;
}

// Asks again after each 0.5 s pause until an answer holds a result. The counter adds up only these
// pauses, so at most ten requests are made (counter 0, 0.5 and so on to 4.5) and the time spent
// inside requests comes on top. A request that times out ends the wait at once instead of being
// repeated.
engine::Task<void> SDKProvider::WaitForAttributionAsync(engine::CancellationToken token) {
    float counter = 0;
    while (!token.IsCancellationRequested() && counter < 5.0f) {
        auto request = _adjust->GetAttributionAsync();
        std::function<bool()> requestEnded = [request] { return request.IsCompleted(); };
        auto requestWait = WaitUntilOrTimeoutAsync(std::move(requestEnded), StartupWaitTimeoutSeconds, token);
        const bool answered = co_await requestWait;
        if (!answered) {
            WarnTimeout("Adjust attribution");
            co_return;
        }
        if (request.GetResult()) co_return;
        auto delay = engine::Delay(0.5f, engine::DelayType::DeltaTime, token);
        co_await delay;
        counter += 0.5f;
    }
}

// Runs once per frame until the caller's token or the hub's destruction ends it; the linked source
// joins the two. The end of start-up does not stop it.
engine::Task<void> SDKProvider::LoopAsync(engine::CancellationToken token) {
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, _lifetime.Token());
    auto ended = linked.Token();
    while (!ended.IsCancellationRequested()) {
        _timeoutTimer += engine::Time::DeltaTime();
        co_await engine::Yield(engine::PlayerLoopTiming::Update, ended);
    }
}

void SDKProvider::OnByteBrewInitializedLazy() {
    const std::string value = _byteBrew->GetRemoteValue(RemoteConfigKey::abkey);
    _byteBrew->SetCustomUserDataAttribute("ab_pattern", value);
    // In the start-up order the values come before the cloud analytics is up: that is expected,
    // so the value waits for it instead of being dropped with a warning.
    if (_firebase->IsInitialized())
        _firebase->SetUserProperty("ab_pattern", value);
    else
        _pendingCloudAbPattern = value;
    _isByteBrewInitializedLazy = true;
    Logging::Info("ab_pattern=" + value, "#Info#");
}

}  // namespace Game
