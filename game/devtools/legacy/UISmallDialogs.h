#pragma once
// Small screens of the older mode: the exit confirmation, the offline notice and the two-second
// ad-break cover.
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class UIMyButton;
class UISimpleDialog;

class UIExitConfirm : public SceneSingleton<UIExitConfirm> {
public:
    enum class ResultType { None = 0, Quit = 1, Play = 2 };

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* PlayButton = nullptr;
        UIMyButton* QuitButton = nullptr;
        UIMyButton* CloseButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    ResultType Result() const { return _result; }

private:
    void Close(ResultType result);

    engine::Ref<UISimpleDialog> _dialog;
    ResultType _result = ResultType::None;
    engine::Disposable _play, _quit, _close;
};

class UIOffline : public SceneSingleton<UIOffline> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    // The device says the internet cannot be reached.
    static bool IsOffline();
    // Shown for as long as the device is offline; ends at once, hidden, when it is online.
    engine::Task<void> ShowWhileOffline(engine::CancellationToken ct);

private:
    using Self = engine::Ref<UIOffline>;
    static engine::Task<void> ShowWhileOfflineAsync(Self self, engine::CancellationToken ct);

    engine::Ref<UISimpleDialog> _dialog;
};

class UIAdBreak : public SceneSingleton<UIAdBreak> {
public:
    static constexpr double BreakSeconds = 2.0;

    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
    };
    void Bind(const Parts& parts);

    // Covers the screen and blocks touches; ends after two seconds, the cover staying until Hide.
    engine::Task<void> Show(engine::CancellationToken ct);
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
