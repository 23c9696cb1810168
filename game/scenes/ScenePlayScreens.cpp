#include "game/scenes/ScenePlayScreens.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationManager.h"
#include "game/shell/HomeUiKit.h"
#include "game/shell/UIMyButton.h"

namespace Game {

using namespace HomeUiKit;

std::shared_ptr<ScenePlayScreens> ScenePlayScreens::Build(engine::Transform* canvas) {
    auto screens = std::make_shared<ScenePlayScreens>();
    auto* header = Box("PlayHeader", canvas, {270, 915}, {540, 90}, Blue);
    screens->_header = engine::Ref<engine::GameObject>(header);
    screens->_headerText = engine::Ref<engine::Text>(Label(header, "", 30, engine::Color(1, 1, 1, 1)));
    header->SetActive(false);

    auto* result = Box("ResultScreen", canvas, {270, 480}, {540, 960}, engine::Color(0.1f, 0.12f, 0.18f, 0.85f));
    screens->_result = engine::Ref<engine::GameObject>(result);
    auto* card = Box("ResultCard", result->GetTransform(), {270, 520}, {440, 420}, Pale);
    auto* textBox = Rect("ResultText", card->GetTransform(), {220, 270}, {400, 220});
    screens->_resultText = engine::Ref<engine::Text>(Label(textBox, "", 34, Ink));
    auto* next = Button("NextButton", card->GetTransform(), {220, 70}, {260, 84}, Orange, "Next", 34);
    screens->_nextButton = engine::Ref<UIMyButton>(next);
    std::weak_ptr<ScenePlayScreens> weak = screens;
    screens->_nextSubscription = next->OnTapObservable().Subscribe([weak](const engine::Unit&) {
        if (auto self = weak.lock()) self->ResultHide();
    });
    result->SetActive(false);
    return screens;
}

void ScenePlayScreens::HeaderSetup(GameMode, Difficulty difficulty, int level, int, int gemNum, bool) {
    const char* key = difficulty == Difficulty::Hard     ? "COMMON_LEVEL_HARD"
                      : difficulty == Difficulty::Expert ? "COMMON_LEVEL_EXPERT"
                                                         : "COMMON_LEVEL";
    _levelLabel = engine::Format(LocalizationManager::Instance().Get(key), level);
    _gemNum = gemNum;
    _pieceNum = 0;
    RefreshHeader();
}

void ScenePlayScreens::HeaderShow() {
    if (auto* header = _header.Get()) header->SetActive(true);
}
void ScenePlayScreens::HeaderShow(bool) { HeaderShow(); }
void ScenePlayScreens::HeaderHide() {
    if (auto* header = _header.Get()) header->SetActive(false);
}
void ScenePlayScreens::HeaderSetMaxPieceNum(int maxPieceNum) {
    _maxPieceNum = maxPieceNum;
    RefreshHeader();
}
void ScenePlayScreens::HeaderPlayGauge(int pieceNum) {
    _pieceNum = pieceNum;
    RefreshHeader();
}
void ScenePlayScreens::HeaderSetGemNum(int gemNum, bool) {
    _gemNum = gemNum;
    RefreshHeader();
}

void ScenePlayScreens::RefreshHeader() {
    if (auto* text = _headerText.Get())
        text->SetText(_maxPieceNum > 0 ? engine::Format("{0}   {1}/{2}", _levelLabel, _pieceNum, _maxPieceNum)
                                       : _levelLabel);
}

void ScenePlayScreens::ResultShow(int level, int ownGem, int rewardGem, int, int, bool) {
    if (auto* text = _resultText.Get())
        text->SetText(engine::Format("Level {0} clear!\n\nGems {1}\n+{2}", level, ownGem, rewardGem));
    if (auto* result = _result.Get()) result->SetActive(true);
    _resultShown = true;
}

void ScenePlayScreens::ResultHide() {
    if (auto* result = _result.Get()) result->SetActive(false);
    _resultShown = false;
}

UIMyButton* ScenePlayScreens::NextButton() const { return _nextButton.Get(); }
std::string ScenePlayScreens::HeaderText() const {
    auto* text = _headerText.Get();
    return text ? text->GetText() : std::string();
}
std::string ScenePlayScreens::ResultText() const {
    auto* text = _resultText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
