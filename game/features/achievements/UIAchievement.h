#pragma once
// The achievements page: the three main-level medals, and one row per dated event with a mark
// for each difficulty at which the whole event was completed; rows of events still to come are
// hidden, the newest event comes first. Everything is derived from the progress records on
// every show.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Game {
class UIMyButton;
class UISimpleDialog;

// One event's row.
class UIEventAchievement : public engine::Component {
public:
    struct Parts {
        engine::GameObject* Content = nullptr;  // shown only when something was achieved
        engine::Image* Bg = nullptr;            // the event's thumbnail
        std::array<engine::GameObject*, 3> Frames{};
        engine::Text* ThumbnailText1 = nullptr;
        engine::Text* ThumbnailText2 = nullptr;
    };
    void Bind(const Parts& parts);
    void Setup(Game::EventKey eventKey);
    void SetProgress(bool bNormal, bool bHard, bool bExpert);
    Game::EventKey EventKey() const { return _eventKey; }
    bool IsAcquired() const { return _isAcquired; }
    bool IsFrameShown(Difficulty difficulty) const;

private:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Image> _bg;
    std::array<engine::Ref<engine::GameObject>, 3> _frames;
    engine::Ref<engine::Text> _text1, _text2;
    Game::EventKey _eventKey = Game::EventKey::None;
    bool _isAcquired = false;
};

class UIAchievement : public SceneSingleton<UIAchievement> {
public:
    enum class ResultType { None = 0, Back = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* BackButton = nullptr;
        std::array<engine::GameObject*, 3> Medals{};
        std::array<engine::GameObject*, 3> HideTexts{};
        engine::ScrollRect* Scroll = nullptr;
        engine::RectTransform* RowRoot = nullptr;
        float RowHeight = 100;
        float RowSpacing = 12;
        // Makes one row under the root (built by the scene's builder, in the theme).
        std::function<UIEventAchievement*(engine::Transform* root)> MakeRow;
    };
    void Setup(Parts parts);
    void Show();
    void Hide();
    void OnBackClick();
    ResultType Result() const { return _result; }
    bool IsShow() const;
    bool IsMedalShown(Difficulty difficulty) const;
    // The rows shown, top to bottom.
    std::vector<UIEventAchievement*> VisibleRows() const;

private:
    Parts _parts;
    engine::Ref<UISimpleDialog> _dialog;
    std::array<engine::Ref<engine::GameObject>, 3> _medals, _hideTexts;
    engine::Ref<engine::RectTransform> _rowRoot;
    engine::Ref<engine::ScrollRect> _scroll;
    std::vector<engine::Ref<UIEventAchievement>> _rows;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
};

// Opened by the play controller when a clear completes a whole event at a difficulty.
class UIEventAchievementDialog : public SceneSingleton<UIEventAchievementDialog> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        std::array<engine::GameObject*, 3> Titles{};
        UIMyButton* CloseButton = nullptr;
        UIEventAchievement* Achievement = nullptr;
    };
    void Setup(const Parts& parts);
    void Show(Game::EventKey eventKey, Difficulty difficulty);
    void Hide();
    bool IsShow() const;
    const UIEventAchievement* Achievement() const { return _achievement.Get(); }
    bool IsTitleShown(Difficulty difficulty) const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    std::array<engine::Ref<engine::GameObject>, 3> _titles;
    engine::Ref<UIEventAchievement> _achievement;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
