#pragma once
// One page of the skin screen: the skins of one kind, in sections by the way they are obtained
// (bought at random, owned from the start, anniversary rewards), in a vertical scroll view.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
class Transform;
}  // namespace engine

namespace Game {

class UISkinContent;

class UISkinPage : public engine::Component {
public:
    using Self = engine::Ref<UISkinPage>;
    static constexpr int RandomSelectTotalMillisecondsDuration = 2000;
    static constexpr int RandomSelectPerOneMillisecondsDuration = 150;
    static constexpr double ScrollSeconds = 0.2;

    struct ContentParentInfo {
        SkinUnlockType UnlockType = SkinUnlockType::Random;
        // A rect under the content; its cells are laid out in a grid under a heading.
        engine::RectTransform* Parent = nullptr;
        // Shown only while the section has cells (its heading).
        std::vector<engine::GameObject*> ActivateObjects;
    };
    struct Parts {
        Game::SkinType SkinType = Game::SkinType::Frame;
        engine::ScrollRect* ScrollRect = nullptr;
        // The scrolled content: anchored at the view's top, as tall as its sections.
        engine::RectTransform* Content = nullptr;
        std::vector<ContentParentInfo> Sections;
        // Makes one cell under the given section parent (the copy of the cell template).
        std::function<UISkinContent*(engine::Transform*)> CreateCell;
        engine::Vector2 CellSize{150, 150};
        engine::Vector2 Spacing{16, 16};
        int Columns = 3;
        float HeadingHeight = 50;
    };
    void Bind(Parts parts);

    // Makes the missing cells, puts each in its section in catalogue order and lays them out; the
    // first time, the page is scrolled to its top. The cells are made when the page is first shown
    // or first asked for (EnsureContent), not with the screen: a page of them costs milliseconds
    // the start-up can spare.
    void RefreshContent();
    // The cells, made once.
    void EnsureContent();
    // Every cell follows the skin record.
    void RefreshPage();
    // The key whose toggle is on; an error in the log and None when no cell is on.
    SkinKey GetCurSelectedSkinKey() const;
    // The locked cells of random skins, in cell order.
    std::vector<UISkinContent*> LockRandomSkinContentList() const;
    // Highlights the locked random skins in turn for about two seconds (never one cell twice in
    // a row), scrolls to `unlockSkinKey` and plays its unlock. The record has been changed
    // already: the animation only shows it.
    static engine::Task<void> RandomSelectAsync(Self self, std::function<void()> startCallback,
                                                std::function<void()> endCallback, SkinKey unlockSkinKey,
                                                engine::CancellationToken ct);
    std::shared_ptr<engine::Sprite> GetSkinContentImageSpriteBySkinKey(SkinKey key) const;
    UISkinContent* ContentOf(SkinKey key) const;
    const std::vector<engine::Ref<UISkinContent>>& Contents() const { return _skinContentList; }

    Game::SkinType SkinType() const { return _parts.SkinType; }
    engine::ScrollRect* Scroll() const;
    // The vertical scroll position that centres `cell` in the view (1 is the top).
    float CenteringPositionOf(UISkinContent* cell) const;

    std::function<void()> OnEnableCallback;

protected:
    void OnEnable() override;

private:
    void OnSelected(SkinKey key);
    void Layout();
    const ContentParentInfo* SectionOf(SkinUnlockType type) const;

    Parts _parts;
    bool _contentMade = false;
    std::vector<engine::Ref<UISkinContent>> _skinContentList;
};

}  // namespace Game
