/*
 * Draws the current lives from Lives onto the count, timer, infinity mark and add button. While
 * the wallet is shown, Update calls RefreshLives, which takes a new reading, writes the texts and
 * raises an event if the count text differs from what stood there before. No count is stored here:
 * the text itself serves as the previous value.
 */
#include "game/devtools/lives/LivesWallet.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/devtools/lives/Lives.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

namespace {
// The text getters return references, so the fallback for a missing text needs storage that
// outlives the call.
const std::string Empty;
}

void LivesWallet::Bind(const Parts& parts) {
    _addButton = engine::Ref<UIMyButton>(parts.AddButton);
    _countText = engine::Ref<engine::Text>(parts.CountText);
    _timerText = engine::Ref<engine::Text>(parts.TimerText);
    _infiniteMark = engine::Ref<engine::GameObject>(parts.InfiniteMark);
    // Decided once, at Bind: a button that is missing or inactive at that moment is left untouched
    // by later refreshes.
    _usingAddButton = parts.AddButton && parts.AddButton->GetGameObject()->ActiveSelf();
}

engine::Observable<engine::Unit> LivesWallet::ClickAddBtn() const {
    if (auto* button = _addButton.Get()) return button->OnTapObservable();
    return engine::Subject<engine::Unit>().AsObservable();
}

void LivesWallet::Show() {
    // Refreshed before the object is activated, so it does not appear with old texts.
    RefreshLives();
    _isShow = true;
    GetGameObject()->SetActive(true);
}

void LivesWallet::Hide() {
    _isShow = false;
    GetGameObject()->SetActive(false);
}

void LivesWallet::Update() {
    if (_isShow) RefreshLives();
}

void LivesWallet::RefreshLives() {
    const LivesInfo info = Lives::GetLivesInfo();
    const engine::TimeSpan t = engine::TimeSpan::FromSeconds(info.TimeLeft);
    // Taken before the texts are overwritten, for the comparison below.
    const std::string before = CountText();
    std::string timer, count;
    const bool unlimited = Lives::IsUnlimitedTime();
    // Components of the span, not totals: an hour and five minutes reads 1:05:00.
    if (unlimited)
        timer = t.Hours() == 0 ? engine::Format("{0}:{1:00}", t.Minutes(), t.Seconds())
                               : engine::Format("{0}:{1}:{2:00}", t.Hours(), t.Minutes(), t.Seconds());
    else if (info.Lives >= Lives::FullLivesCount)
        timer = "Full";
    else
        timer = engine::Format("{0}:{1:00}", t.Minutes(), t.Seconds());
    // Left empty during an unlimited period, so going from "3" to unlimited also counts as a
    // change and raises the event.
    if (!unlimited) count = engine::Format("{0}", info.Lives);
    if (auto* text = _timerText.Get()) text->SetText(timer);
    if (auto* text = _countText.Get()) text->SetText(count);
    if (auto* mark = _infiniteMark.Get()) mark->SetActive(unlimited);
    // Raised after the texts and the mark are set, so a listener reads the new values.
    if (count != before) _onChangeLivesCountText.OnNext(engine::Unit{});
    if (_usingAddButton)
        if (auto* button = _addButton.Get()) button->SetInteractable(!unlimited && info.Lives < Lives::FullLivesCount);
}

void LivesWallet::PlayBoundsAnim() {
    ++_boundsCount;
    auto* transform = GetTransform();
    // A bounce still running is stopped and the scale put back to 1; otherwise a second life
    // arriving quickly would start from a half-grown wallet. The whole bounce takes 0.12 + 0.18 =
    // 0.3 seconds.
    _bounce.Kill();
    transform->SetLocalScale({1, 1, 1});
    auto bounce = engine::Tweens::CreateSequence();
    bounce.Append(engine::Tweens::Scale(transform, 1.2f, 0.12))
        .Append(engine::Tweens::Scale(transform, 1.0f, 0.18))
        .SetLink(GetGameObject());
    _bounce = bounce;
}

const std::string& LivesWallet::CountText() const {
    auto* text = _countText.Get();
    return text ? text->GetText() : Empty;
}

const std::string& LivesWallet::TimerText() const {
    auto* text = _timerText.Get();
    return text ? text->GetText() : Empty;
}

bool LivesWallet::IsInfiniteMarkShown() const {
    auto* mark = _infiniteMark.Get();
    return mark && mark->ActiveSelf();
}

}  // namespace Game
