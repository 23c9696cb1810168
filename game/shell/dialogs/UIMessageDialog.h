#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;
class UISimpleDialog;

// The one message dialog: a title, a message and up to two buttons, blue and red, each with its
// callback, and a close callback for the close buttons and the back key. Every callback runs
// before Result is set and before the dialog hides.
//
// A show that comes while a message is up waits its turn and appears once the one before has
// closed, so no caller loses its callbacks to another. IsShow() holds while any message is up or
// waiting; IsShowing(ticket) tells a caller about its own.
class UIMessageDialog : public SceneSingleton<UIMessageDialog> {
public:
    enum class ResultType { None = 0, Blue = 1, Red = 2, Close = 3 };
    using Ticket = std::uint64_t;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        // Its own canvas, sorting over the screens it covers.
        engine::Canvas* Canvas = nullptr;
        UIMyButton* BlueButton = nullptr;
        UIMyButton* RedButton = nullptr;
        engine::Text* BlueButtonText = nullptr;
        engine::Text* RedButtonText = nullptr;
        UIMyButton* BackGroundButton = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Text* MessageText = nullptr;
        engine::GameObject* TextArea = nullptr;
        engine::GameObject* TopRegular = nullptr;
        engine::GameObject* TopShallow = nullptr;
        engine::GameObject* BottomRegular = nullptr;
        engine::GameObject* BottomShallow = nullptr;
    };
    // Wires the buttons once and reads the canvas's sorting order as the default.
    void Bind(const Parts& parts);

    Ticket Show(std::string title, std::string message, std::function<void()> blueCallback, std::string blueButtonText,
                std::function<void()> redCallback, std::string redButtonText, std::function<void()> closeCallback,
                std::optional<int> customSortingOrder, bool bBackgroundButton, bool usingTopAndBottomShallow);
    Ticket ShowRedButtonDialog(std::string title, std::string message, std::function<void()> redCallback,
                               std::string redButtonText, std::function<void()> closeCallback);
    Ticket ShowBlueButtonDialog(std::string title, std::string message, std::function<void()> blueCallback,
                                std::string blueButtonText, std::function<void()> closeCallback);
    Ticket ShowMessageAndCloseDialog(std::string message, std::function<void()> closeCallback);
    Ticket ShowMessageOnlyDialog(std::string message, int customSortingOrder);

    // The close callback and Result = Close; the dialog stays up.
    void Close();
    // Hides the message on screen; the next waiting one follows.
    void Hide();

    bool IsShow() const;
    bool IsShowing(Ticket ticket) const;
    ResultType Result() const { return _result; }
    int WaitingCount() const { return static_cast<int>(_waiting.size()); }
    int DefaultSortingOrder() const { return _defaultSortingOrder; }

protected:
    void Update() override;

private:
    struct Request {
        Ticket Id = 0;
        std::string Title, Message, BlueText, RedText;
        std::function<void()> Blue, Red, Closed;
        std::optional<int> SortingOrder;
        bool BackgroundButton = false;
        bool Shallow = false;
    };
    void Present(Request request);
    void Finish(ResultType result);
    bool DialogShown() const;

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<UIMyButton> _blueButton, _redButton, _backGroundButton;
    engine::Ref<engine::Text> _blueButtonText, _redButtonText, _titleText, _messageText;
    engine::Ref<engine::GameObject> _textArea, _topRegular, _topShallow, _bottomRegular, _bottomShallow;
    std::function<void()> _blueCallback, _redCallback, _closeCallback;
    int _defaultSortingOrder = 0;
    ResultType _result = ResultType::None;
    Ticket _nextTicket = 1;
    Ticket _current = 0;
    std::deque<Request> _waiting;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
