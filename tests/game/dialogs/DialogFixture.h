#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/game/ShellFixture.h"

namespace deviceservicestest {

// The shell's screen and scripted taps, with the persistent data in a temporary folder.
class DialogTest : public shelltest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        _folder =
            std::filesystem::temp_directory_path() / ("puzzle-services2-ui-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        _previous = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(_folder.string());
    }
    void TearDown() override {
        ShellTest::TearDown();
        engine::Application::SetPersistentDataPath(_previous);
        std::filesystem::remove_all(_folder);
    }

    engine::GameObject* Panel(const std::string& name, engine::Transform* parent = nullptr) {
        return MakeRect(name, parent ? parent : Root(), {0, 0}, {0, 0});
    }
    // An engine button (image and button) centred at `center` in screen pixels.
    engine::Button* PlainButton(const std::string& name, engine::Vector2 center, engine::Transform* parent) {
        auto* object = MakeRect(name, parent, center, {80, 60});
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    // A tap, then enough frames for the next tap to pass the shell's throttle.
    void TapAndSettle(engine::Vector2 at) {
        Tap(at);
        _frames.Step(4);
    }

    std::filesystem::path _folder;
    std::string _previous;
};

}  // namespace deviceservicestest
