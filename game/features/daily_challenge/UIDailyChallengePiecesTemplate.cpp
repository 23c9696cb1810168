/*
 * Drives one calendar page: it deals the picture and consecutive days out to the pieces, then
 * plays the step from the day just cleared to today. Setup stores the parts, Initialize gives them
 * their texture and days, and Show needs both, since it finds pieces by the day they carry. Show
 * is a static coroutine that holds a Ref to the page and looks it up again after its waits,
 * because the page may be destroyed meanwhile. A gift that is due is granted before the cleared
 * piece plays its done animation.
 */
#include "game/features/daily_challenge/UIDailyChallengePiecesTemplate.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallengeContent.h"
#include "game/features/daily_challenge/UIDailyChallengeDialog.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

void UIDailyChallengePiecesTemplate::Setup(const Parts& parts) {
    for (std::size_t i = 0; i < _dayList.size(); ++i)
        _dayList[i] = engine::Ref<UIDailyChallengeContent>(parts.DayList[i]);
    _frameContent = engine::Ref<UIDailyChallengeContent>(parts.FrameContent);
    _selectedMark = engine::Ref<engine::RectTransform>(parts.SelectedMark);
    _tryingObjRoot = engine::Ref<engine::GameObject>(parts.TryingObjRoot);
    _clearObjRoot = engine::Ref<engine::GameObject>(parts.ClearObjRoot);
    _clearContents.clear();
    for (auto* content : parts.ClearContents) _clearContents.emplace_back(content);
}

// Texture coordinates count rows from the bottom and pieces from the top, so the row is flipped.
// Index 4 is column 1, row 1, which gives x = 1/3 and y = (5 - 1 - 1) / 5 = 0.6.
engine::Rect UIDailyChallengePiecesTemplate::PieceUv(int index) {
    const int column = index % Columns;
    const int row = index / Columns;  // 0: the top row
    const float w = 1.0f / Columns, h = 1.0f / Rows;
    return {static_cast<float>(column) * w, static_cast<float>(Rows - 1 - row) * h, w, h};
}

int UIDailyChallengePiecesTemplate::GetGiftGem(int day) { return DailyChallenge::GetGiftGem(day); }

void UIDailyChallengePiecesTemplate::Initialize(std::shared_ptr<engine::Texture2D> texture, int dayBegin) {
    _texture = texture;
    _dayBegin = dayBegin;
    for (std::size_t i = 0; i < _dayList.size(); ++i)
        if (auto* piece = _dayList[i].Get()) piece->Initialize(texture, dayBegin + static_cast<int>(i));
    if (auto* frame = _frameContent.Get()) frame->Initialize(texture, -1);
    for (auto& content : _clearContents)
        if (auto* piece = content.Get()) piece->Initialize(texture, -1);
}

// Null for an index outside 0 to 14 and also for a piece that was not supplied.
UIDailyChallengeContent* UIDailyChallengePiecesTemplate::Piece(int index) const {
    return index >= 0 && index < PieceCount ? _dayList[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool UIDailyChallengePiecesTemplate::IsComplete() const {
    auto* clear = _clearObjRoot.Get();
    return clear && clear->ActiveSelf();
}

bool UIDailyChallengePiecesTemplate::IsMarkerShown() const {
    auto* mark = _selectedMark.Get();
    return mark && mark->GetGameObject()->ActiveSelf();
}

int UIDailyChallengePiecesTemplate::MarkedDay() const { return _markedDay; }

void UIDailyChallengePiecesTemplate::SetComplete(bool complete) {
    if (auto* trying = _tryingObjRoot.Get()) trying->SetActive(!complete);
    if (auto* clear = _clearObjRoot.Get()) clear->SetActive(complete);
}

void UIDailyChallengePiecesTemplate::PlaceMarker(int today) {
    auto* mark = _selectedMark.Get();
    if (!mark) return;
    // Matches by day, not by index. When no piece carries `today`, as on a finished page, the
    // marker and _markedDay keep their old values.
    for (auto& ref : _dayList) {
        auto* piece = ref.Get();
        if (!piece || piece->Day() != today) continue;
        mark->SetPosition(piece->GetTransform()->Position());
        _markedDay = today;
        return;
    }
}

engine::Task<void> UIDailyChallengePiecesTemplate::Show(Self self, int today, bool playDoneAnim,
                                                        engine::CancellationToken ct,
                                                        std::function<void()> onGiftGranted) {
    auto* pieces = self.Get();
    if (!pieces) co_return;
    pieces->SetComplete(false);
    for (auto& ref : pieces->_dayList)
        if (auto* piece = ref.Get()) piece->Show(today);
    // Today must be past the last piece: with _dayBegin 1 the pieces hold days 1 to 15, so today
    // 15 is still open and 16 completes the page.
    const bool complete = today >= pieces->_dayBegin + PieceCount;
    if (!playDoneAnim) {
        if (complete) {
            pieces->SetComplete(true);
            co_return;
        }
        pieces->PlaceMarker(today);
        co_return;
    }
    // Stays null when the previous day belongs to another page: with _dayBegin 16 and today 16, no
    // piece holds day 15, so only the marker is placed.
    UIDailyChallengeContent* yesterday = nullptr;
    for (auto& ref : pieces->_dayList)
        if (auto* piece = ref.Get(); piece && piece->Day() + 1 == today) yesterday = piece;
    if (yesterday) {
        // The Ref and the copied day are what the steps after the waits use; the raw pointer could
        // dangle by then.
        UIDailyChallengeContent::Self piece(yesterday);
        const int day = yesterday->Day();
        // Collapsed before the first wait, so the piece is not seen at full size ahead of its
        // animation.
        yesterday->GetTransform()->SetLocalScale({0, 0, 1});
        if (auto* mark = pieces->_selectedMark.Get()) mark->GetGameObject()->SetActive(false);
        auto pausing = engine::Delay(MarkerWaitSeconds, ct);
        co_await pausing;
        if (!self.Get() || ct.IsCancellationRequested()) co_return;
        if (DailyChallenge::IsGiftDay(day)) {
            const int gift = GetGiftGem(day);
            auto jumping = UIDailyChallengeContent::JumpToHideGiftBoxAsync(piece, ct);
            co_await jumping;
            if (auto* dialog = UIDailyChallengeDialog::Instance()) {
                auto granting = dialog->Show(gift, Global::DailyChallengeGiftBoxAdReward, ct, onGiftGranted);
                co_await granting;
            } else {
                // No dialog to open it in: the gems are never lost for that.
                engine::Log::Warning("The daily gift dialog is not in this scene; the gift is credited directly");
                auto& players = SaveData::PlayerDataSaver::Instance();
                // Gems first, then the callback, then one Save, so the gems and whatever the
                // callback changes in the record are stored together.
                players.Data().GemNum += gift;
                if (onGiftGranted) onGiftGranted();
                players.Save();
            }
            if (!self.Get() || ct.IsCancellationRequested()) co_return;
        }
        auto growing = UIDailyChallengeContent::PlayDoneAnimAsync(piece, ct);
        co_await growing;
        auto settling = engine::Delay(MarkerWaitSeconds, ct);
        co_await settling;
        pieces = self.Get();
        if (!pieces || ct.IsCancellationRequested()) co_return;
        if (auto* mark = pieces->_selectedMark.Get()) mark->GetGameObject()->SetActive(true);
        if (complete) {
            pieces->SetComplete(true);
            // The handler is copied before the call, so it stays valid even if it replaces
            // OnFilledPieces or destroys the page; the page is looked up again below for the same
            // reason.
            if (auto filled = pieces->OnFilledPieces) filled();
        }
    }
    pieces = self.Get();
    if (pieces) pieces->PlaceMarker(today);
}

}  // namespace Game
