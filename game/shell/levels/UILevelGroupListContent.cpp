/*
 * Draws one level group in a cell that the list reuses, and reports taps on it. Show turns a list
 * position into a group number and refreshes the texts, colour, lock and button from the group's
 * progress. Taps reach OnClick by two routes that exclude each other: the button for an open
 * group, OnPointerClick for a closed one.
 */
#include "game/shell/levels/UILevelGroupListContent.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UILevelGroupListContent::Awake() {
    if (auto* button = GetComponent<UIMyButton>()) {
        engine::Ref<UILevelGroupListContent> self(this);
        // Subscribed once, with the group number read at the time of the tap, so a reused cell
        // reports the group it shows now.
        _tapSubscription = button->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* cell = self.Get())
                if (auto click = cell->OnClick) click(cell->_groupNo);
        });
    }
}

void UILevelGroupListContent::OnPointerClick(engine::PointerEventData& data) {
    // An open group is reported by its button (throttled, with its feedback).
    if (data.Button != 0 || LevelGroup::IsOpen(_groupNo)) return;
    // The closed group goes through the same callback as an open one; the receiver has to check
    // for itself whether the group is open.
    if (auto click = OnClick) click(_groupNo);
}

// "Title" leads to the child "Title/Label". The result is null when the child or its text is
// absent, and nothing is cached, so a cloned cell finds its own label.
engine::Text* UILevelGroupListContent::FindText(const char* name) const {
    auto* child = GetTransform()->Find(std::string(name) + "/Label");
    return child ? child->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void UILevelGroupListContent::Show(int index) {
    // Positions count from zero and groups from 1, so index 0 shows group 1.
    const int g = index + 1;
    _groupNo = g;
    const int stars = LevelGroup::CalcStarNumInGroup(g);
    const int maxStars = LevelGroup::GetMaxStarNumInGroup(g);
    const bool open = LevelGroup::IsOpen(g);
    // Stars are tested first: 120 of 120 gives Perfect, while 30 of 120 gives Open or Locked
    // depending on the group.
    _look = stars >= maxStars ? Look::Perfect : open ? Look::Open : Look::Locked;
    if (auto* title = FindText("Title"))
        title->SetText(engine::Format(LocalizationManager::Instance().Get("LEVELS_NAME"), LevelGroup::GetLevelBegin(g),
                                      LevelGroup::GetLevelEnd(g)) +
                       (open ? "" : "  (locked)"));
    if (auto* text = FindText("Stars")) text->SetText(engine::Format("{0}/{1}", stars, maxStars));
    // Switching the button off for a closed group leaves its taps to OnPointerClick.
    if (auto* button = GetComponent<UIMyButton>()) button->SetInteractable(open);
    // A locked group shows a lock where its stars go.
    for (const char* child : {"Stars", "StarIcon"})
        if (auto* t = GetTransform()->Find(child)) t->GetGameObject()->SetActive(open);
    if (auto* lock = GetTransform()->Find("Lock")) lock->GetGameObject()->SetActive(!open);
    if (auto* image = GetComponent<engine::Image>())
        image->SetColor(_look == Look::Perfect ? Theme::Gold : _look == Look::Open ? Theme::Blue : Theme::Grey);
}

std::string UILevelGroupListContent::TitleText() const {
    auto* text = FindText("Title");
    return text ? text->GetText() : std::string();
}

std::string UILevelGroupListContent::StarText() const {
    auto* text = FindText("Stars");
    return text ? text->GetText() : std::string();
}

}  // namespace Game
