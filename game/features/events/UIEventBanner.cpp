/*
 * Fills one event banner and keeps its countdown current. Bind stores the widgets and hooks up the
 * tap, Setup then picks the event, and Update rewrites the time text; both later steps skip
 * widgets that were not bound.
 */
#include "game/features/events/UIEventBanner.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/events/EventSpriteLoader.h"
#include "game/features/events/EventUtils.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIEventBanner::Bind(const Parts& parts) {
    _bg = engine::Ref<engine::Image>(parts.Bg);
    _thumbnailText = engine::Ref<engine::Text>(parts.ThumbnailText);
    _remainTimeText = engine::Ref<engine::Text>(parts.RemainTimeText);
    if (parts.MainPanelButton) {
        engine::Ref<UIEventBanner> self(this);
        // The handler checks the banner through its Ref at each tap and reads OnClicked and the
        // key only then, so both may be set after Bind.
        _subscriptions.Add(parts.MainPanelButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* banner = self.Get(); banner && banner->OnClicked) banner->OnClicked(banner->_eventKey);
        }));
    }
}

void UIEventBanner::Setup(Game::EventKey eventKey) {
    _eventKey = eventKey;
    if (_bg.Get())
        EventSpriteLoader::LoadIntoAsync(_bg, EventSpriteLoader::Kind::Banner, eventKey,
                                         GetCancellationTokenOnDestroy())
            .Forget();
    if (auto* text = _thumbnailText.Get())
        text->SetText(LocalizationManager::Instance().Get(EventUtils::GetEventNameLocalizationKey(eventKey)));
    // Fills the countdown at once instead of leaving old text until the next frame.
    Update();
}

void UIEventBanner::Update() {
    auto* text = _remainTimeText.Get();
    // Before Setup the key is None, and looking up a key without a row would throw.
    if (!text || _eventKey == Game::EventKey::None) return;
    const std::string remain = FormatRemainTime(EventUtils::GetRemainTime(_eventKey));
    text->SetText(remain.empty() ? std::string()
                                 : engine::Format(LocalizationManager::Instance().Get("EVENT_REMAIN_TIME"), remain));
}

}  // namespace Game
