#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// The home pages' header: a title, a gem and a star counter, back, close and achievement
// buttons, on one of two backgrounds. Each page fills it when it opens.
class UITopHeaderV2 : public SceneSingleton<UITopHeaderV2> {
public:
    enum class BgType { MainColor = 0, SubColor = 1, None = 2 };
    enum class TitleColorType { White = 0, Plum = 1 };

    // Throws Exception "colorType {0} is not defined." for a value outside the two.
    static engine::Color TitleColor(TitleColorType type);

    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
        UIMyButton* BackButton = nullptr;
        UIMyButton* CloseButton = nullptr;
        UIMyButton* AchievementButton = nullptr;
        engine::GameObject* Gem = nullptr;
        engine::GameObject* Star = nullptr;
        engine::Text* GemText = nullptr;
        engine::Text* StarText = nullptr;
        engine::GameObject* BgMain = nullptr;
        engine::GameObject* BgSub = nullptr;
        engine::Text* TitleText = nullptr;
        engine::RectTransform* GemIconRect = nullptr;
        engine::RectTransform* CenterRect = nullptr;
    };
    // Wires the buttons once and starts hidden.
    void Setup(const Parts& parts);

    void Show(const std::string& titleKey, TitleColorType titleColor, BgType bgType, bool bGem, bool bStar, bool bBack,
              bool bClose, bool bAchievement, int gemNum, const std::string& starNum, std::function<void()> onBackClick,
              std::function<void()> onCloseClick, std::function<void()> onAchievementClick);
    void Hide();
    void ChangeTitle(const std::string& titleKey);
    // Counts the gem text from `startNum` to `endNum` in plain digits.
    engine::Tween PlayGemCount(int startNum, int endNum, float duration);
    // Flies `addNum` gems as 15 sprites from `posFrom` to the gem icon, counting the text up from
    // `startNum` (with group separators) as they land. The caller has credited the gems already,
    // so a claim the effect refuses shows the sum at once.
    void PlayGemClaim(int startNum, int addNum, engine::Vector3 posFrom);
    void PlayGemClaimFromCenter(int startNum, int addNum);

    engine::Vector3 GemIconPos() const;
    bool IsVisible() const;
    int TweenGemNum() const { return _tweenGemNum; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UIMyButton> _backButton, _closeButton, _achievementButton;
    engine::Ref<engine::GameObject> _gem, _star, _bgMain, _bgSub;
    engine::Ref<engine::Text> _gemText, _starText, _titleText;
    engine::Ref<engine::RectTransform> _gemIconRect, _centerRect;
    std::function<void()> _onBackClick, _onCloseClick, _onAchievement;
    int _tweenGemNum = 0;
    engine::Tween _gemCount;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
