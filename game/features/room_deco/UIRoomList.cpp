/*
 * Fills the list of opened rooms and the view of a single room, and records what the player chose.
 * UIRoomList::Show builds missing rows through the factory, reuses the rest and passes each its
 * room's progress from the save data. A tap on a row travels through its OnClick to the list,
 * which turns it into a Result. Neither the list nor the view hides itself on a tap: they set
 * Result, and hiding is a separate call.
 */
#include "game/features/room_deco/UIRoomList.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/features/room_deco/Room.h"
#include "game/foundation/core/ScrollRectExtension.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/shell/ShellHooks.h"

namespace Game {

using SaveData::MetaGameDataSaver;

// Shared by the rows and the room view, so a room carries the same title in both.
std::string RoomTitle(int roomNo) { return engine::Format(ShellHooks::Localize("DECO_ROOM_TITLE"), roomNo); }

// ---- UIRoomListContent ----

void UIRoomListContent::Bind(const Parts& p) {
    _gauge = engine::Ref<engine::GameObject>(p.Gauge);
    _checkMark = engine::Ref<engine::GameObject>(p.CheckMark);
    // The button is kept as its GameObject, since Show just switches it on or off. Taps come
    // through the subscription below.
    _viewButton = engine::Ref<engine::GameObject>(p.ViewButton ? p.ViewButton->GetGameObject() : nullptr);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _percentText = engine::Ref<engine::Text>(p.PercentText);
    _gaugeImage = engine::Ref<engine::Image>(p.GaugeImage);
    _subscriptions.Clear();
    engine::Ref<UIRoomListContent> self(this);
    // Both buttons lead to the same Click, and either may be missing.
    for (UIMyButton* button : {p.MainButton, p.ViewButton})
        if (button)
            _subscriptions.Add(button->OnTapObservable().Subscribe([self](const engine::Unit&) {
                if (auto* row = self.Get()) row->Click();
            }));
}

void UIRoomListContent::Click() {
    // Reports the key and number of the last Show, so a reused row answers for the room it
    // displays now.
    if (OnClick) OnClick(_roomKey, _roomNo);
}

void UIRoomListContent::Show(int roomNo, RoomKey roomKey, int unlockedCount) {
    _roomNo = roomNo;
    _roomKey = roomKey;
    // Both counts are cast first, as integer division would give 0 until the room is complete. If
    // propsSize were 8, 2 unlocked props would give 0.25.
    const float rate = static_cast<float>(unlockedCount) / static_cast<float>(Room::propsSize);
    // The gauge and the check mark with its view button exclude each other. The change comes when
    // the rate reaches 1.
    if (auto* gauge = _gauge.Get()) gauge->SetActive(rate < 1);
    if (auto* view = _viewButton.Get()) view->SetActive(rate >= 1);
    if (auto* check = _checkMark.Get()) check->SetActive(rate >= 1);
    if (auto* text = _percentText.Get()) text->SetText(engine::Format("{0}/{1}", unlockedCount, Room::propsSize));
    if (auto* image = _gaugeImage.Get()) image->SetFillAmount(rate);
    if (auto* text = _titleText.Get()) text->SetText(RoomTitle(roomNo));
}

// ---- UIRoomList ----

void UIRoomList::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _roomListContentTemplate = p.RowTemplate;
    _scrollContent = engine::Ref<engine::RectTransform>(p.ScrollContent);
    _scrollRect = engine::Ref<engine::ScrollRect>(p.ScrollRect);
    _subscriptions.Clear();
    engine::Ref<UIRoomList> self(this);
    if (p.BackButton)
        _subscriptions.Add(p.BackButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* list = self.Get()) list->OnBackClick();
        }));
    if (p.Dialog)
        p.Dialog->OnClose = [self] {
            if (auto* list = self.Get()) list->OnBackClick();
        };
}

bool UIRoomList::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIRoomList::Show() {
    auto& meta = MetaGameDataSaver::Instance().Data();
    const auto& keys = engine::EnumValues<RoomKey>();
    // Position of the current room among the enum's values, which also serves as the row index. It
    // stays 0 if no value matches.
    int current = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == meta.CurrentRoomKey) current = static_cast<int>(i);
    auto* content = _scrollContent.Get();
    engine::Ref<UIRoomList> self(this);
    // Builds just the rows that are short. With the current room at index 2 the first call makes
    // three rows, and a later call at index 3 adds one.
    while (content && _roomListContentTemplate && static_cast<int>(_roomListContentList.size()) < current + 1) {
        UIRoomListContent* row = _roomListContentTemplate(content);
        // Without this a factory that returns null would keep the loop running forever, as the
        // list would not grow.
        if (!row) break;
        row->OnClick = [self](RoomKey key, int roomNo) {
            if (auto* list = self.Get()) list->OnClick(key, roomNo);
        };
        _roomListContentList.emplace_back(row);
    }
    // Row i stands for keys[i] and carries the number i + 1. Rows past the current room stay in
    // the list but are switched off.
    for (std::size_t i = 0; i < _roomListContentList.size(); ++i) {
        auto* row = _roomListContentList[i].Get();
        // A destroyed row is skipped, not erased, because erasing it would shift the later rows
        // onto other rooms.
        if (!row) continue;
        const bool shown = static_cast<int>(i) <= current;
        row->GetGameObject()->SetActive(shown);
        if (shown) row->Show(static_cast<int>(i) + 1, keys[i], meta.GetUnlockedCount(keys[i]));
    }
    if (auto* scroll = _scrollRect.Get()) {
        // The list can be shorter than current + 1 when the content or the factory is missing, or
        // the factory returned null. The index is therefore checked, and the scroll falls back to
        // a fixed position.
        auto* row = current < static_cast<int>(_roomListContentList.size())
                        ? _roomListContentList[static_cast<std::size_t>(current)].Get()
                        : nullptr;
        if (row)
            ScrollRectExtension::ScrollToCenteringVertical(scroll, row->GetGameObject());
        else
            scroll->SetVerticalNormalizedPosition(1);
    }
    // Clears the choice of the previous visit before the dialog appears.
    Result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIRoomList::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIRoomList::OnClick(RoomKey roomKey, int roomNo) {
    // Choosing the room the player is already in means going back, so SelectedRoomKey and
    // SelectedRoomNo keep their old values.
    if (roomKey == MetaGameDataSaver::Instance().Data().CurrentRoomKey) {
        Result = ResultType::Back;
        return;
    }
    // The selection is written before Result, so it is complete once Result says SelectRoom.
    SelectedRoomKey = roomKey;
    SelectedRoomNo = roomNo;
    Result = ResultType::SelectRoom;
}

// ---- UIRoomView ----

void UIRoomView::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _subscriptions.Clear();
    engine::Ref<UIRoomView> self(this);
    if (p.CloseButton)
        _subscriptions.Add(p.CloseButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* view = self.Get()) view->OnClose();
        }));
    // The dialog's own close callback and the close button end in the same Result.
    if (p.Dialog)
        p.Dialog->OnClose = [self] {
            if (auto* view = self.Get()) view->OnClose();
        };
}

bool UIRoomView::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIRoomView::Show(int roomNo) {
    // Otherwise the Close of an earlier visit would still stand when the view opens again.
    Result = ResultType::None;
    if (auto* text = _titleText.Get()) text->SetText(RoomTitle(roomNo));
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIRoomView::HideImmediately() {
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
}

}  // namespace Game
