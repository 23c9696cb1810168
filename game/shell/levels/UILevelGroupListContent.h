#pragma once
// One level group cell of the recycling list: "Levels a-b", the group's stars, and its look.
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/shell/controls/RecyclingListContent.h"

namespace engine {
class Text;
}

namespace Game {

// A closed group's button takes no taps; the cell itself still reports them, so the page can
// say what opens the group.
class UILevelGroupListContent : public RecyclingListContent, public engine::IPointerClickHandler {
public:
    enum class Look { Perfect, Open, Locked };
    UILevelGroupListContent() = default;
    // Copies find their own parts again.
    UILevelGroupListContent(const UILevelGroupListContent& other) : RecyclingListContent(other) {}
    ENGINE_CLONEABLE(UILevelGroupListContent)
    void Show(int index) override;
    int GroupNo() const { return _groupNo; }
    Look CellLook() const { return _look; }
    std::string TitleText() const;
    std::string StarText() const;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Text* FindText(const char* name) const;
    engine::Disposable _tapSubscription;
    int _groupNo = 1;
    Look _look = Look::Locked;
};

}  // namespace Game
