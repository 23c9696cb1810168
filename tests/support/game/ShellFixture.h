#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "tests/support/EngineFixture.h"

namespace shelltest {

// A 540 x 960 screen with one canvas, scripted taps, and a trace of what the controls did:
// "haptic:<type>" and "sound" from the feedback hooks, plus whatever a test appends.
class ShellTest : public enginetest::EngineTest {
public:
    using EngineTest::_frames;
    using EngineTest::_log;
    using EngineTest::UnobservedMessages;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        // The theme's sprites, as the build renders them.
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        input = engine::ScriptedInputSource::Attach();
        auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        Game::ShellHooks::SetHapticRequester(
            [this](Game::HapticType type) { trace.push_back("haptic:" + std::string(engine::EnumName(type))); });
        Game::ShellHooks::SetSelectSoundPlayer([this] { trace.push_back("sound"); });
    }

    engine::RectTransform* Root() const { return static_cast<engine::RectTransform*>(canvas->GetTransform()); }

    // A rect of `size` whose centre is `center` in screen pixels, under `parent` (the canvas).
    static engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                        engine::Vector2 size) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return object;
    }
    Game::UIMyButton* MakeButton(const std::string& name, engine::Vector2 center, engine::Transform* parent = nullptr) {
        auto* object = MakeRect(name, parent ? parent : Root(), center, {120, 60});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        return object->AddComponent<Game::UIMyButton>();
    }
    Game::UIMyToggle* MakeToggle(const std::string& name, engine::Vector2 center, engine::ToggleGroup* group,
                                 engine::Transform* parent = nullptr) {
        auto* object = MakeRect(name, parent ? parent : Root(), center, {120, 60});
        object->AddComponent<engine::Image>();
        auto* toggle = Game::UIMyToggle::AddTo(object);
        toggle->Toggle()->SetGroup(group);
        return toggle;
    }
    // Subscribes "tap:<name>" into the trace.
    template <class Control>
    void Record(Control* control, const std::string& name) {
        subscriptions.push_back(std::make_shared<engine::Disposable>(control->OnTapObservable().Subscribe(
            [this, name](const engine::Unit&) { trace.push_back("tap:" + name); })));
    }

    // Down in the next frame, up (and the click) in the one after.
    void Tap(engine::Vector2 at) {
        input->Tap(at);
        _frames.Step(2);
    }
    void Back() {
        input->KeyPress(engine::KeyCode::Escape);
        _frames.Step(2);
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<engine::Disposable>> subscriptions;
};

}  // namespace shelltest
