/*
 * Declares the room list, its rows and the single room view, which display saved progress and
 * report the player's choice. Bind hands each its scene objects and has to come before Show, which
 * fills them in. Choices are left in the public Result of the list or the view, and each Show
 * resets it to None.
 */
#pragma once
// The list of rooms opened so far, one row each, and the view of one room.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

// One row: the room's title and progress, or a check mark and a view button once complete.
class UIRoomListContent : public engine::Component {
public:
    struct Parts {
        UIMyButton* MainButton = nullptr;
        UIMyButton* ViewButton = nullptr;
        engine::GameObject* Gauge = nullptr;
        engine::GameObject* CheckMark = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Text* PercentText = nullptr;
        engine::Image* GaugeImage = nullptr;
    };
    void Bind(const Parts& parts);

    // Expects the room's count of unlocked props, which it measures against Room::propsSize to
    // choose between gauge and check mark.
    void Show(int roomNo, RoomKey roomKey, int unlockedCount);
    int RoomNo() const { return _roomNo; }
    RoomKey Key() const { return _roomKey; }

    // Receives the room's key and number on a tap of either button. UIRoomList sets it when it
    // builds the row, and an empty one is ignored.
    std::function<void(RoomKey, int)> OnClick;

private:
    void Click();

    engine::Ref<engine::GameObject> _gauge;
    engine::Ref<engine::GameObject> _checkMark;
    engine::Ref<engine::GameObject> _viewButton;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _percentText;
    engine::Ref<engine::Image> _gaugeImage;
    engine::CompositeDisposable _subscriptions;
    int _roomNo = 0;
    RoomKey _roomKey = RoomKey::Room1;
};

// Keeps its rows between visits and adds more as further rooms open.
class UIRoomList : public SceneSingleton<UIRoomList> {
public:
    enum class ResultType { None = 0, SelectRoom = 1, Back = 2 };
    // Builds one row under the scroll content (the scene's row template).
    using RowFactory = std::function<UIRoomListContent*(engine::Transform* content)>;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        // May return null, in which case Show stops building and works with the rows it has.
        RowFactory RowTemplate;
        engine::RectTransform* ScrollContent = nullptr;
        engine::ScrollRect* ScrollRect = nullptr;
        UIMyButton* BackButton = nullptr;
    };
    void Bind(const Parts& parts);

    // Rows for the rooms up to the current one, the current one centred.
    void Show();
    void Hide();
    // Sets SelectRoom with the selection below, or Back when the key is the current room's.
    void OnClick(RoomKey roomKey, int roomNo);
    void OnBackClick() { Result = ResultType::Back; }
    bool IsShow() const;
    const std::vector<engine::Ref<UIRoomListContent>>& Rows() const { return _roomListContentList; }

    ResultType Result = ResultType::None;
    // Written together with SelectedRoomNo, and meaningful when Result is SelectRoom. Show does
    // not reset the pair.
    RoomKey SelectedRoomKey = RoomKey::Room1;
    int SelectedRoomNo = 0;

private:
    engine::Ref<UISimpleDialog> _dialog;
    RowFactory _roomListContentTemplate;
    engine::Ref<engine::RectTransform> _scrollContent;
    engine::Ref<engine::ScrollRect> _scrollRect;
    // Ordered like the values of RoomKey, so an index here is also an index there. Refs let Show
    // notice a row that has been destroyed.
    std::vector<engine::Ref<UIRoomListContent>> _roomListContentList;
    engine::CompositeDisposable _subscriptions;
};

// Shows one room's title over the dialog's controls. It holds no room key, so the caller must keep
// track of which room is on view.
class UIRoomView : public SceneSingleton<UIRoomView> {
public:
    enum class ResultType { None = 0, Close = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* CloseButton = nullptr;
        engine::Text* TitleText = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(int roomNo);
    void HideImmediately();
    // Records the wish to close; the dialog stays up until HideImmediately is called.
    void OnClose() { Result = ResultType::Close; }
    bool IsShow() const;

    ResultType Result = ResultType::None;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Text> _titleText;
    engine::CompositeDisposable _subscriptions;
};

// "Room {0}" for a room number.
std::string RoomTitle(int roomNo);

}  // namespace Game
