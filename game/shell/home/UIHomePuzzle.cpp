/*
 * Builds and drives a single picture card that is reused for whichever level group and difficulty
 * is selected. Build must run first, since it makes the cells and the bottom bar that the other
 * methods fill. Setup then starts loading the picture and numbers the cells, and Show waits for
 * that to finish before it opens cleared cells, marks the frontier and, if asked, plays a reveal.
 * The loader's picture is held under _textureName and goes back through DestroyTexture. The
 * coroutines are static and hold a Ref, because the card can be destroyed while they wait.
 */
#include "game/shell/home/UIHomePuzzle.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/play/level/HomePuzzle.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/home/HomePuzzleLoader.h"
#include "game/shell/home/UIHomePuzzleContent.h"
#include "game/shell/home/UITopPlayButton.h"

namespace Game {

namespace {

// Gives the key of a localised format string that takes the group's first and last level. The
// return after the switch covers a value outside the three cases, which reads as Normal.
std::string NameKey(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal: return "LEVELS_NAME";
        case Difficulty::Hard: return "LEVELS_NAME_HARD";
        case Difficulty::Expert: return "LEVELS_NAME_EXPERT";
    }
    return "LEVELS_NAME";
}

}  // namespace

void UIHomePuzzle::Build() {
    auto* root = GetGameObject()->GetTransform();
    const auto size = HomeUiKit::RectOf(GetGameObject())->SizeDelta();
    // The lowest 110 units are kept for the play button or nameplate; the picture and its grid
    // share what is left above.
    const float gridHeight = size.y - 110;
    auto* pictureObject = HomeUiKit::Rect("Picture", root, {size.x / 2, 110 + gridHeight / 2}, {size.x, gridHeight});
    auto* picture = pictureObject->AddComponent<engine::RawImage>();
    picture->SetColor(Theme::Pale);
    picture->SetRaycastTarget(false);
    _picture = engine::Ref<engine::RawImage>(picture);
    const float cellWidth = size.x / Columns;
    const float cellHeight = gridHeight / Rows;
    for (int i = 0; i < LevelGroup::LevelNumInGroup; ++i) {
        // Cells fill row by row: index 7 gives column 2, row 1, the third cell of the second row.
        // Heights count up from the bottom, so the row offset is taken away from gridHeight.
        const int column = i % Columns;
        const int row = i / Columns;  // the first level at the top left
        auto* cellObject = HomeUiKit::Rect("Cell" + std::to_string(i + 1), pictureObject->GetTransform(),
                                           {cellWidth * (column + 0.5f), gridHeight - cellHeight * (row + 0.5f)},
                                           {cellWidth - 2, cellHeight - 2});
        auto* cell = cellObject->AddComponent<UIHomePuzzleContent>();
        // The size is 2 units less than the grid step in both directions, which leaves a thin gap
        // between neighbours. Setup and Show rely on _cells keeping this level order.
        cell->Build(cellWidth - 2, cellHeight - 2);
        _cells.emplace_back(cell);
    }
    // The level-up glow sits behind the button; the markers and the sparkle ride on it.
    auto* glow = HomeUiKit::Card("LevelUpGlow", root, {size.x / 2, 50}, {330, 110}, Theme::Gold, Theme::Pill);
    auto* play = HomeUiKit::Button("PlayButton", root, {size.x / 2, 50}, {300, 84}, Theme::Orange, "");
    UITopPlayButton::Parts playParts;
    playParts.Button = play;
    playParts.LevelText = HomeUiKit::Label(play->GetGameObject(), "", Theme::FontSize::Title, Theme::Paper);
    playParts.LevelUpGlow = glow;
    playParts.HardActive =
        HomeUiKit::Icon("HardActive", play->GetTransform(), {30, 42}, 36, Theme::Icons::Medal, Theme::Hard)
            ->GetGameObject();
    playParts.ExpertActive =
        HomeUiKit::Icon("ExpertActive", play->GetTransform(), {30, 42}, 36, Theme::Icons::Medal, Theme::Expert)
            ->GetGameObject();
    playParts.LevelUpSparkle =
        HomeUiKit::Icon("LevelUpSparkle", play->GetTransform(), {280, 74}, 40, Theme::Icons::Star)->GetGameObject();
    auto* playButton = play->GetGameObject()->AddComponent<UITopPlayButton>();
    playButton->Bind(playParts);
    _topPlayButton = engine::Ref<UITopPlayButton>(playButton);
    _playText = engine::Ref<engine::Text>(playParts.LevelText);
    _playButton = engine::Ref<UIMyButton>(play);
    engine::Ref<UIHomePuzzle> self(this);
    // The handler is read at the moment of the tap, so UITop can assign OnTappedPlayButton after
    // Build has run. Calling a copy keeps the function alive even if the handler is replaced
    // during the call.
    _playSubscription = play->OnTapObservable().Subscribe([self](const engine::Unit&) {
        if (auto* card = self.Get())
            if (auto action = card->OnTappedPlayButton) action();
    });
    // Shares its centre with the play button. RefreshButtonsAndNameplate shows one and hides the
    // other, so they do not overlap on screen.
    auto* nameplate = HomeUiKit::Card("Nameplate", root, {size.x / 2, 50}, {size.x, 84}, Theme::Pale);
    _nameplate = engine::Ref<engine::Text>(HomeUiKit::Label(nameplate, "", Theme::FontSize::Body, Theme::Ink));
}

engine::Task<void> UIHomePuzzle::Setup(int levelGroupNo, Game::Difficulty difficulty) {
    // The order matters here. The older setup is cancelled before a new source replaces its token,
    // and DestroyTexture must run while _textureName still holds the old name, or the wrong
    // picture would be handed back.
    _setupCancel.Cancel();
    _setupCancel = engine::CancellationTokenSource();
    _isSetupComplete = false;
    _levelGroupNo = levelGroupNo;
    _difficulty = difficulty;
    DestroyTexture();
    _textureName = HomePuzzle::GetTextureName(levelGroupNo, difficulty);
    return SetupCore(engine::Ref<UIHomePuzzle>(this), levelGroupNo, difficulty, _textureName, _setupCancel.Token());
}

// Loads the picture, then fills the card. The name is a copy of its own, because a newer Setup
// changes the member while this one waits. Cancelling does not break off the load; the token is
// looked at once the load has returned.
engine::Task<void> UIHomePuzzle::SetupCore(engine::Ref<UIHomePuzzle> self, int groupNo, Game::Difficulty difficulty,
                                           std::string textureName, engine::CancellationToken ct) {
    auto loading = HomePuzzleLoader::LoadTexture(textureName);
    auto texture = co_await loading;
    auto* card = self.Get();
    if (!card || ct.IsCancellationRequested()) {
        // Only this setup's own reference goes back; a newer setup of the same picture keeps its own.
        if (texture) HomePuzzleLoader::DestroyTexture(textureName);
        co_return;
    }
    // An empty texture is accepted too: the card stays pale, its cells are still numbered and the
    // setup counts as complete, so a waiting Show goes on.
    card->ApplyPicture(texture);
    const int first = LevelGroup::GetLevelBegin(groupNo);
    for (std::size_t i = 0; i < card->_cells.size(); ++i)
        if (auto* cell = card->_cells[i].Get()) cell->Setup(first + static_cast<int>(i), difficulty);
    card->_isSetupComplete = true;
}

// Takes over the picture, or clears it when given null. White shows the texture in its own
// colours, while Pale fills the empty frame.
void UIHomePuzzle::ApplyPicture(std::shared_ptr<engine::Texture2D> texture) {
    _texture = std::move(texture);
    if (auto* picture = _picture.Get()) {
        picture->SetTexture(_texture);
        picture->SetColor(_texture ? engine::Color(1, 1, 1, 1) : Theme::Pale);
    }
}

engine::Task<void> UIHomePuzzle::Show(int lastNewClearedLevel, bool withAnimation, engine::CancellationToken ct) {
    return ShowCore(engine::Ref<UIHomePuzzle>(this), lastNewClearedLevel, withAnimation, ct);
}

engine::Task<void> UIHomePuzzle::ShowCore(engine::Ref<UIHomePuzzle> self, int lastNewClearedLevel, bool withAnimation,
                                          engine::CancellationToken ct) {
    if (auto* card = self.Get(); card && !card->_isSetupComplete) {
        // The wait also ends when the card is gone, which the check after it catches. If another
        // Setup starts meanwhile, the flag drops again and the wait lasts until the newer one is
        // done.
        auto waiting = engine::WaitUntil(
            [self] {
                auto* c = self.Get();
                return !c || c->_isSetupComplete;
            },
            ct);
        co_await waiting;
    }
    auto* card = self.Get();
    if (!card) co_return;
    card->GetGameObject()->SetActive(true);
    card->RefreshButtonsAndNameplate();
    const bool completed = card->IsCompleted();
    // A finished card shown at rest has no bevels, so the picture is seen whole. With animation
    // they stay on until the end, where a finished card drops them.
    const bool bevel = withAnimation || !completed;
    for (auto& ref : card->_cells)
        if (auto* cell = ref.Get()) cell->Show(bevel);
    // Null when the frontier lies on another card or at another difficulty.
    auto* frontier = card->FrontierCell();
    if (frontier) frontier->SetSelected(true);
    if (!withAnimation) co_return;
    UIHomePuzzleContent* cleared = nullptr;
    for (auto& ref : card->_cells)
        if (auto* cell = ref.Get(); cell && cell->Level() == lastNewClearedLevel) cleared = cell;
    // The frontier loses its orange during the reveal and gets it back afterwards, so the mark
    // moves on only once the cleared tile has opened.
    if (frontier) frontier->SetSelected(false);
    if (cleared) {
        auto reveal = cleared->PlayDoneAnimAsync(ct);
        co_await reveal;
    }
    // Everything is looked up afresh after the wait, since the card or its cells may have gone in
    // the meantime.
    if (auto* again = self.Get())
        if (auto* cell = again->FrontierCell()) cell->SetSelected(true);
    auto resting = engine::Delay(0.2, ct);
    co_await resting;
    if (auto* again = self.Get(); again && completed)
        for (auto& ref : again->_cells)
            if (auto* cell = ref.Get()) cell->HideBevel();
}

UIHomePuzzleContent* UIHomePuzzle::FrontierCell() const {
    const auto [level, difficulty] = HomePuzzle::GetLatestHomePuzzleData();
    // The difficulty is compared as well, because the same level number exists at more than one
    // difficulty.
    for (auto& ref : _cells)
        if (auto* cell = ref.Get(); cell && cell->Level() == level && cell->Difficulty() == difficulty) return cell;
    return nullptr;
}

void UIHomePuzzle::RefreshButtonsAndNameplate() {
    const auto [level, difficulty] = HomePuzzle::GetLatestHomePuzzleData();
    const bool here = HasLevel(level, difficulty);
    if (auto* play = _playButton.Get()) play->GetGameObject()->SetActive(here);
    // What the button starts comes from GetPlayTarget, a separate rule from the frontier that
    // decides whether the button is shown.
    const auto [playLevel, playDifficulty] = HomePuzzle::GetPlayTarget();
    if (auto* button = _topPlayButton.Get()) button->SetLevel(playLevel, playDifficulty);
    if (auto* nameplate = _nameplate.Get()) {
        // The Ref points at the label, so its parent, the nameplate's card, is switched and the
        // background goes with the text.
        nameplate->GetGameObject()->GetTransform()->Parent()->GetGameObject()->SetActive(!here);
        std::string title =
            engine::Format(LocalizationManager::Instance().Get(NameKey(_difficulty)),
                           LevelGroup::GetLevelBegin(_levelGroupNo), LevelGroup::GetLevelEnd(_levelGroupNo));
        const std::string description = HomePuzzle::GetDescription(_levelGroupNo, _difficulty);
        if (!description.empty()) title += "  " + description;
        nameplate->SetText(title);
    }
}

void UIHomePuzzle::RefreshDifficulty(int, Game::Difficulty) {
    const auto [level, difficulty] = HomePuzzle::GetPlayTarget();
    // Only the label changes; whether the button is shown is left to RefreshButtonsAndNameplate.
    if (auto* button = _topPlayButton.Get()) button->SetLevel(level, difficulty);
}

// Both ends count: on a card running from 41 to 80, levels 41 and 80 belong to it and 81 does not.
bool UIHomePuzzle::HasLevel(int level, Game::Difficulty difficulty) const {
    return difficulty == _difficulty && LevelGroup::GetLevelBegin(_levelGroupNo) <= level &&
           level <= LevelGroup::GetLevelEnd(_levelGroupNo);
}

bool UIHomePuzzle::IsEndLevel(int level) const {
    // A last group can reach past the highest existing level. Its final cell then is no playable
    // level, and the answer is false.
    return level == LevelGroup::GetLevelEnd(_levelGroupNo) && level <= LevelGroup::MaxLevelNum();
}

bool UIHomePuzzle::IsCompleted() const { return LevelGroup::IsCompletedAllLevelInGroup(_levelGroupNo, _difficulty); }

void UIHomePuzzle::Hide() { GetGameObject()->SetActive(false); }

// Gives the picture back once. While a load is still under way _texture is empty and nothing is
// returned here; Setup and OnDestroy cancel beforehand, so that load returns its own. The emptied
// name also tells UITop::ShowCore to set the card up again.
void UIHomePuzzle::DestroyTexture() {
    if (_textureName.empty()) return;
    if (_texture) HomePuzzleLoader::DestroyTexture(_textureName);
    ApplyPicture(nullptr);
    _textureName.clear();
}

void UIHomePuzzle::OnDestroy() {
    _setupCancel.Cancel();
    DestroyTexture();
}

UIMyButton* UIHomePuzzle::PlayButton() const { return _playButton.Get(); }
UITopPlayButton* UIHomePuzzle::TopPlayButton() const { return _topPlayButton.Get(); }
std::string UIHomePuzzle::PlayButtonText() const {
    auto* text = _playText.Get();
    return text ? text->GetText() : std::string();
}
bool UIHomePuzzle::IsPlayButtonShown() const {
    auto* play = _playButton.Get();
    // Checks the whole hierarchy, so a button on a hidden card counts as not shown.
    return play && play->GetGameObject()->ActiveInHierarchy();
}
std::string UIHomePuzzle::NameplateText() const {
    auto* text = _nameplate.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
