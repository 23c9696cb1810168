/*
 * Shows the player's custom puzzles as two thumbnail grids, own and received, and runs the create,
 * open, share and delete flows started from them. The saved record is the source of the lists:
 * Show turns its entries into content objects, and those report taps and long presses back to the
 * screen through callbacks. The flows are coroutines that hold the screen through a Ref and look
 * it up again after a wait, because it can be destroyed meanwhile. Counts, button visibility and
 * layout derive from the list of live contents, so a change to that list has to be followed by the
 * refresh calls. Choosing to play does not start the game here; it stores the selection and sets
 * the result.
 */
#include "game/custom_puzzle/UICustomPuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/PiecePattern.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/UIMessageDialog.h"

namespace Game {

namespace {

using Utility = CustomPuzzleTextureFileUtility;

SaveData::CustomPuzzleDataSaver& Saver() { return SaveData::CustomPuzzleDataSaver::Instance(); }
std::string Text(const std::string& key) { return LocalizationManager::Instance().Get(key); }

// The grid of a list: three thumbnails a row, the add or search button after the last one.
constexpr float CellWidth = 150;
constexpr float CellHeight = 225;
constexpr float Gap = 16;
constexpr int Columns = 3;

// Cells are measured from the top left corner of the content root, so y goes negative downwards.
// Index 4 is column 1, row 1: x = 16 + 75 + 166 = 257 and y = -(16 + 112.5 + 241) = -369.5. A
// transform that is not a RectTransform is left alone.
void Place(engine::Transform* transform, int index) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform);
    if (!rect) return;
    const int column = index % Columns;
    const int row = index / Columns;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({CellWidth, CellHeight});
    rect->SetAnchoredPosition({Gap + CellWidth / 2 + static_cast<float>(column) * (CellWidth + Gap),
                               -(Gap + CellHeight / 2 + static_cast<float>(row) * (CellHeight + Gap))});
}

// Rounds up to whole rows and keeps one gap above the first row and one below each row. Four cells
// give (4 + 2) / 3 = 2 rows and 16 + 2 * 241 = 498; no cells give just the gap of 16.
float ContentHeight(int cells) {
    const int rows = (cells + Columns - 1) / Columns;
    return Gap + static_cast<float>(rows) * (CellHeight + Gap);
}

// Out-back easing for the add effect's grow.
float OutBack(float t) {
    // Starts at 0 for t = 0 and ends at 1 for t = 1, but rises to about 1.1 on the way, which
    // gives the overshoot.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// The red-button message; true when its red button was tapped.
engine::Task<bool> ConfirmRedAsync(std::string text, engine::CancellationToken ct) {
    // With no dialog in the scene nobody can be asked, and that counts as a refusal, so nothing
    // gets deleted unasked.
    auto* message = UIMessageDialog::Instance();
    if (!message) co_return false;
    // The dialog holds the callback, so the flag is owned jointly instead of living in this
    // coroutine's frame. It stays false when the message closes in some other way than by the red
    // button.
    auto confirmed = std::make_shared<bool>(false);
    const auto ticket = message->ShowRedButtonDialog(
        "", std::move(text), [confirmed] { *confirmed = true; }, Text("CUSTOM_PUZZLE_DELETE_CONFIRM_BUTTON"), nullptr);
    // The wait follows the ticket of this very message and fetches the dialog anew at each check,
    // so a dialog that has gone ends the wait instead of being dereferenced.
    std::function<bool()> up = [ticket] {
        auto* m = UIMessageDialog::Instance();
        return m && m->IsShowing(ticket);
    };
    auto waiting = engine::WaitWhile(std::move(up), ct);
    co_await waiting;
    co_return *confirmed;
}

}  // namespace

// ---- content ----

void UICustomPuzzleContent::Bind(const Parts& parts) {
    _playButton = engine::Ref<UIMyButton>(parts.PlayButton);
    _deleteButton = engine::Ref<UIMyButton>(parts.DeleteButton);
    _image = engine::Ref<engine::Image>(parts.Image);
    // The engine's own button is needed as well, because the long press is timed from its
    // IsPressed state and not from the tap event.
    if (parts.PlayButton)
        _playPress = engine::Ref<engine::Button>(parts.PlayButton->GetGameObject()->GetComponent<engine::Button>());
    engine::Ref<UICustomPuzzleContent> self(this);
    if (parts.PlayButton)
        _subscriptions.Add(parts.PlayButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* c = self.Get();
            // The release that ends a long press is not a tap.
            if (!c || c->_longPressed) return;
            if (c->OnPlay) c->OnPlay(c->_fileName, c->_isFromWebType);
        }));
    if (parts.DeleteButton)
        _subscriptions.Add(parts.DeleteButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* c = self.Get();
            if (c && c->OnDelete) c->OnDelete(c->_fileName);
        }));
    // Exactly one of the two buttons should be active from the start, since IsDeleteMode reads the
    // mode from the delete button's active state.
    SwitchPlayMode();
}

void UICustomPuzzleContent::Setup(std::shared_ptr<engine::Texture2D> texture, std::string fileName,
                                  bool isFromWebType) {
    _texture = std::move(texture);
    _fileName = std::move(fileName);
    _isFromWebType = isFromWebType;
    // A null texture gives a null sprite, which clears the picture of an earlier Setup.
    _sprite = _texture ? engine::Sprite::Create(_texture) : nullptr;
    if (auto* image = _image.Get()) image->SetSprite(_sprite);
}

void UICustomPuzzleContent::SwitchDeleteMode() {
    if (auto* play = _playButton.Get()) play->GetGameObject()->SetActive(false);
    if (auto* del = _deleteButton.Get()) del->GetGameObject()->SetActive(true);
}

void UICustomPuzzleContent::SwitchPlayMode() {
    if (auto* play = _playButton.Get()) play->GetGameObject()->SetActive(true);
    if (auto* del = _deleteButton.Get()) del->GetGameObject()->SetActive(false);
}

bool UICustomPuzzleContent::IsDeleteMode() const {
    // There is no separate flag for the mode; a content bound without a delete button reports play
    // mode.
    auto* del = _deleteButton.Get();
    return del && del->GetGameObject()->ActiveSelf();
}

// Zero starts the effect, and a negative _effectTime means that none is running. Calling it again
// during the effect restarts it.
void UICustomPuzzleContent::PlayAddEffect() { _effectTime = 0; }

void UICustomPuzzleContent::Update() {
    // Unscaled time keeps the long press and the effect running at normal speed when the game's
    // time scale is changed or zero.
    const double dt = engine::Time::UnscaledDeltaTime();
    auto* press = _playPress.Get();
    // A hidden play button counts as released. Entering delete mode hides it, so the hold that
    // caused the switch ends there.
    const bool pressed = press && press->IsPressed() && press->GetGameObject()->ActiveInHierarchy();
    if (pressed) {
        if (!_holding) {
            _holding = true;
            // The frame in which the press is first seen counts as time zero; its delta is not
            // added, as the finger was not down for all of it.
            _held = 0;
            _longPressed = false;
        } else {
            _held += dt;
        }
        // A hold that lasts the whole second is the long press, while the finger is still down.
        if (!_longPressed && _held >= LongPressSeconds - 1e-9) {
            // Set before the callback runs, so one hold reports one long press however long it
            // lasts. The small tolerance in the test above absorbs rounding from summing frame
            // times.
            _longPressed = true;
            if (OnLongPressPlay) OnLongPressPlay();
        }
    } else if (_holding) {
        // _longPressed is left set here: the tap raised by this release still has to see it. The
        // next press clears it.
        _holding = false;
    }
    if (_effectTime >= 0) {
        // After 0.1 s: grow to 1.05 in 0.1 s (out-back), then back to 1 in 0.2 s.
        _effectTime += dt;
        // Negative during the initial delay, when the scale stays 1. At _effectTime 0.15, t is
        // 0.05, the easing gives about 1.088 and the scale is about 1.054; at 0.3, t is 0.2 and
        // the scale is 1.025.
        const double t = _effectTime - 0.1;
        float scale = 1;
        if (t > 0 && t < 0.1)
            scale = 1 + 0.05f * OutBack(static_cast<float>(t / 0.1));
        else if (t >= 0.1 && t < 0.3)
            scale = 1.05f - 0.05f * static_cast<float>((t - 0.1) / 0.2);
        else if (t >= 0.3)
            _effectTime = -1;
        // Also runs in the frame that ends the effect, with scale 1, so the content does not keep
        // a fraction of the last step.
        GetTransform()->SetLocalScale({scale, scale, 1});
    }
}

void UICustomPuzzleContent::OnDestroy() {
    // The image lets go of the sprite first, then the sprite and the texture references are
    // released, so the image is not left pointing at a released sprite.
    if (auto* image = _image.Get()) image->SetSprite(nullptr);
    _sprite.reset();
    _texture.reset();
}

// ---- screen ----

void UICustomPuzzle::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _addButton = engine::Ref<UIMyButton>(parts.AddButton);
    _searchButton = engine::Ref<UIMyButton>(parts.SearchButton);
    for (auto* button : parts.ViewBackButtons) _viewBackButtons.emplace_back(button);
    _myToggle = engine::Ref<UIMyToggle>(parts.MyPuzzleToggle);
    _sharedToggle = engine::Ref<UIMyToggle>(parts.SharedPuzzleToggle);
    _myScroll = engine::Ref<engine::ScrollRect>(parts.MyPuzzleScrollRect);
    _sharedScroll = engine::Ref<engine::ScrollRect>(parts.SharedScrollRect);
    _myRoot = engine::Ref<engine::RectTransform>(parts.MyPuzzlesContentRoot);
    _sharedRoot = engine::Ref<engine::RectTransform>(parts.SharedPuzzlesContentRoot);
    _myEmpty = engine::Ref<engine::Text>(parts.MyEmptyText);
    _sharedEmpty = engine::Ref<engine::Text>(parts.SharedEmptyText);
    _makeContent = parts.MakeContent;
    Self self(this);
    // Subscribes a button, if there is one, to an action on the screen. The subscription keeps
    // only self, so a tap that arrives after the screen is gone does nothing; the captured this is
    // used just during Bind.
    auto tap = [this, self](UIMyButton* button, std::function<void(UICustomPuzzle&)> action) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* screen = self.Get()) action(*screen);
        }));
    };
    tap(parts.AddButton, [](UICustomPuzzle& s) {
        // The limit is tested at the tap as well, although RefreshAddButton hides the button when
        // the list is full. This keeps the limit even if the button's visibility is out of step
        // with the list.
        if (!s.CanAddMyPuzzle()) {
            s.ShowMessageDialog(Text("CUSTOM_PUZZLE_NO_MORE_MESSAGE"));
            return;
        }
        s.StartCreate().Forget();
    });
    tap(parts.SearchButton, [](UICustomPuzzle& s) {
        if (!s.CanAddPuzzleFromWeb()) {
            s.ShowMessageDialog(Text("CUSTOM_PUZZLE_NO_MORE_MESSAGE"));
            return;
        }
        if (auto* find = UIFindCustomPuzzleDialog::Instance()) find->Show();
    });
    tap(parts.BackButton, [](UICustomPuzzle& s) { s.OnBackClick(); });
    for (auto* button : parts.ViewBackButtons) tap(button, [](UICustomPuzzle& s) { s.SwitchContentsPlayMode(); });
    for (auto* toggle : {parts.MyPuzzleToggle, parts.SharedPuzzleToggle})
        if (toggle)
            _subscriptions.Add(toggle->OnTapObservable().Subscribe([self](const engine::Unit&) {
                auto* s = self.Get();
                if (!s) return;
                s->ShowTab(s->IsMyTabOn());
                s->RefreshAddButton();
                s->RefreshSearchButton();
            }));
    if (parts.Dialog) {
        parts.Dialog->SetIsClosingCallHideMethod(false);
        // Closing the dialog ends in OnBackClick, the same handler as the back button, so both
        // ways out share one path.
        parts.Dialog->OnClose = [self] {
            if (auto* s = self.Get()) s->OnBackClick();
        };
    }
}

void UICustomPuzzle::Show(std::optional<std::string> focusContentFileName) {
    // Clears the choice of the previous visit, so an old Play result is not taken for a new one.
    _result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    auto& record = Saver().Data();
    // Names to drop are collected first and removed after the loop, because RemoveData changes the
    // very list being iterated.
    std::vector<std::string> stale;
    for (const auto& entry : record.CustomPuzzleDataList) {
        // Contents survive from an earlier Show, so a puzzle that is already listed is skipped;
        // otherwise reopening the screen would show it twice.
        if (FindContent(entry.FileName())) continue;
        const std::string& name = entry.FileName();
        bool listed = false;
        // The name comes from the saved record and is joined to a folder path below, so it must
        // pass this check first. A name that fails is dropped from the record without touching the
        // disk.
        if (Utility::IsValidStoredFileName(name)) {
            const std::string folder = Utility::GetSaveDirectoryPath();
            const std::string picture = folder + name;
            const std::string thumbnail = folder + Utility::ThumbnailFileNameOf(name);
            // Both files are required: a thumbnail without its picture could be listed but not
            // opened.
            if (engine::FileSystem::FileExists(picture) && engine::FileSystem::FileExists(thumbnail)) {
                try {
                    CreatePuzzleContent(Utility::LoadTexture(thumbnail), name, false, entry.IsFromWeb());
                    // Means that the thumbnail was read, not that a content was made.
                    // CreatePuzzleContent may return null when no root or factory is wired, and
                    // the record entry must survive that. An unreadable thumbnail throws before
                    // this line, and its entry is removed.
                    listed = true;
                } catch (const std::exception& e) {
                    engine::Log::Warning("Custom puzzle thumbnail could not be read: " + std::string(e.what()));
                }
            }
        }
        if (!listed) stale.push_back(name);
    }
    if (!stale.empty()) {
        for (const auto& name : stale) record.RemoveData(name);
        Saver().Save();
    }
    FocusContent(focusContentFileName);
    RefreshAddButton();
    RefreshSearchButton();
    // The screen opens in play mode even if it was left in delete mode.
    SwitchContentsPlayMode();
    // Copies whose removal the cloud did not confirm are asked after again.
    if (!CustomPuzzleSharing::IsMaintenance() && !record.PendingCloudDeleteList.empty())
        CustomPuzzleSharing::RetryPendingCloudDeletes(GetCancellationTokenOnDestroy()).Forget();
}

void UICustomPuzzle::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UICustomPuzzle::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// Counts live contents, not record entries, so a puzzle whose object has been destroyed no longer
// takes up a place under the limit.
int UICustomPuzzle::Count(bool fromWeb) const {
    int n = 0;
    for (const auto& ref : _puzzleContentList)
        if (auto* c = ref.Get(); c && c->IsFromWebType() == fromWeb) ++n;
    return n;
}

bool UICustomPuzzle::CanAddMyPuzzle() const { return Count(false) < Global::CustomPuzzleMyPuzzleMaxCount; }
bool UICustomPuzzle::CanAddPuzzleFromWeb() const { return Count(true) < Global::CustomPuzzleFromWebMaxCount; }

void UICustomPuzzle::RefreshAddButton() {
    // Visibility is set before Layout, because a shown button takes the cell after the last puzzle
    // and a hidden one gives it up.
    if (auto* add = _addButton.Get()) add->GetGameObject()->SetActive(CanAddMyPuzzle());
    Layout();
}

void UICustomPuzzle::RefreshSearchButton() {
    if (auto* search = _searchButton.Get()) search->GetGameObject()->SetActive(CanAddPuzzleFromWeb());
    Layout();
}

// Places both grids from the one content list, numbering own and received puzzles separately in
// list order. Five puzzles and a visible button fill six cells, so the root becomes two rows or
// 498 high.
void UICustomPuzzle::Layout() {
    for (bool fromWeb : {false, true}) {
        auto* root = (fromWeb ? _sharedRoot : _myRoot).Get();
        if (!root) continue;
        int index = 0;
        for (const auto& ref : _puzzleContentList)
            if (auto* c = ref.Get(); c && c->IsFromWebType() == fromWeb) Place(c->GetTransform(), index++);
        // Taken before the button gets its cell, so the empty text depends on puzzles alone and
        // shows even when the button is visible.
        const int puzzles = index;
        auto* button = (fromWeb ? _searchButton : _addButton).Get();
        if (button && button->GetGameObject()->ActiveSelf()) Place(button->GetTransform(), index++);
        root->SetSizeDelta({root->SizeDelta().x, ContentHeight(index)});
        if (auto* empty = (fromWeb ? _sharedEmpty : _myEmpty).Get()) empty->GetGameObject()->SetActive(puzzles == 0);
    }
}

void UICustomPuzzle::SwitchContentsPlayMode() {
    _deleteMode = false;
    for (const auto& button : _viewBackButtons)
        if (auto* b = button.Get()) b->GetGameObject()->SetActive(false);
    for (const auto& ref : _puzzleContentList)
        if (auto* c = ref.Get()) c->SwitchPlayMode();
}

void UICustomPuzzle::SwitchContentsDeleteMode() {
    // Remembered on the screen as well as in the contents, so that one created while the mode is
    // on can join it.
    _deleteMode = true;
    for (const auto& button : _viewBackButtons)
        if (auto* b = button.Get()) b->GetGameObject()->SetActive(true);
    for (const auto& ref : _puzzleContentList)
        if (auto* c = ref.Get()) c->SwitchDeleteMode();
}

bool UICustomPuzzle::IsDeleteMode() const { return _deleteMode; }

void UICustomPuzzle::SetBackKeyClosing(bool enabled) {
    if (auto* dialog = _dialog.Get()) dialog->SetBackButtonClosingEnabled(enabled);
}

void UICustomPuzzle::ShowMessageDialog(const std::string& message) {
    SetBackKeyClosing(false);
    Self self(this);
    // Runs when the message closes, or at once when there is no dialog; without the second case
    // the back key would stay off with nothing on screen to turn it on again.
    auto reopen = [self] {
        if (auto* s = self.Get()) s->SetBackKeyClosing(true);
    };
    if (auto* dialog = UIMessageDialog::Instance())
        dialog->ShowMessageAndCloseDialog(message, reopen);
    else
        reopen();
}

// Stores what the game should open with and leaves the starting to whoever reads the result. A
// file with no record entry still goes through, with an empty template name.
void UICustomPuzzle::Play(const std::string& fileName) {
    auto* entry = Saver().Data().GetData(fileName);
    const std::string templateName = entry ? entry->TemplateName() : std::string();
    Difficulty difficulty = Difficulty::Normal;
    // The template name is saved text and may match no known board. The exception is caught so
    // that the puzzle can still be chosen, with difficulty Normal; a known shape without piece
    // info gets Normal too.
    try {
        const auto [shape, count] = BoardTemplateDefinition::GetShapeAndCount(templateName);
        if (PiecePattern::HasInfo(shape, count)) difficulty = PiecePattern::GetDifficulty(shape, count);
    } catch (const std::exception&) {
        engine::Log::Warning("Custom puzzle template is unknown: " + templateName);
    }
    _selectedDifficulty = difficulty;
    _isGrayScaleMode = false;
    _isRotationMode = false;
    _selectedBoardTemplateName = templateName;
    _selectedBoardTextureFileName = fileName;
    // Set after the selection fields, so that a Play result comes with a complete selection.
    _result = ResultType::Play;
}

std::vector<UICustomPuzzleContent*> UICustomPuzzle::Contents() const {
    std::vector<UICustomPuzzleContent*> out;
    for (const auto& ref : _puzzleContentList)
        if (auto* c = ref.Get()) out.push_back(c);
    return out;
}

UICustomPuzzleContent* UICustomPuzzle::FindContent(const std::string& fileName) const {
    for (const auto& ref : _puzzleContentList)
        if (auto* c = ref.Get(); c && c->FileName() == fileName) return c;
    return nullptr;
}

bool UICustomPuzzle::IsMyTabOn() const {
    auto* toggle = _myToggle.Get();
    // Without a usable toggle the own tab counts as on, so there is always one list to show.
    return !toggle || !toggle->Toggle() || toggle->Toggle()->IsOn();
}

bool UICustomPuzzle::IsAddButtonShown() const {
    auto* add = _addButton.Get();
    return add && add->GetGameObject()->ActiveSelf();
}

bool UICustomPuzzle::IsSearchButtonShown() const {
    auto* search = _searchButton.Get();
    return search && search->GetGameObject()->ActiveSelf();
}

void UICustomPuzzle::ShowTab(bool own) {
    if (auto* scroll = _myScroll.Get()) scroll->GetGameObject()->SetActive(own);
    if (auto* scroll = _sharedScroll.Get()) scroll->GetGameObject()->SetActive(!own);
}

void UICustomPuzzle::FocusContent(const std::optional<std::string>& name) {
    // Switches the lists directly as well as through the toggle, so the right one appears even
    // when no toggle is bound.
    auto turnOn = [this](bool own) {
        if (auto* toggle = (own ? _myToggle : _sharedToggle).Get()) toggle->TurnOn();
        ShowTab(own);
    };
    if (!name) {
        turnOn(true);
        return;
    }
    auto* content = FindContent(*name);
    // A name that is not listed, such as one Show has just dropped as stale, keeps the current tab
    // instead of jumping to another.
    if (!content) {
        engine::Log::Warning("focusContent is not found.");
        ShowTab(IsMyTabOn());
        return;
    }
    const bool own = !content->IsFromWebType();
    // The scroll position below is worked out from the cell's position and the root's height, so
    // both must be current.
    Layout();
    if (auto* scroll = (own ? _myScroll : _sharedScroll).Get()) {
        auto* root = (own ? _myRoot : _sharedRoot).Get();
        auto* view = dynamic_cast<engine::RectTransform*>(scroll->GetTransform());
        auto* rect = dynamic_cast<engine::RectTransform*>(content->GetTransform());
        if (root && view && rect) {
            const float contentHeight = root->SizeDelta().y;
            const float viewHeight = view->Size().y;
            // The pivot is the cell's middle and y is negative downwards, so the negated value is
            // the distance from the top of the content to the middle of the cell.
            const float centre = -rect->AnchoredPosition().y;
            const float room = contentHeight - viewHeight;
            // 1 is the top of the list and 0 the bottom. With four rows the content is 980 high;
            // in a view of 500 there is room for 480, and the third row, centred at 610.5, gives 1
            // - 360.5 / 480 = 0.249. The clamp holds the first and last rows at the ends, and
            // content that fits in the view stays at the top.
            const float y = room > 0 ? std::clamp(1 - (centre - viewHeight / 2) / room, 0.0f, 1.0f) : 1.0f;
            scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
        }
    }
    turnOn(own);
}

UICustomPuzzleContent* UICustomPuzzle::CreatePuzzleContent(std::shared_ptr<engine::Texture2D> texture,
                                                           const std::string& fileName, bool withPlayAddEffect,
                                                           bool isFromWebType) {
    auto* root = (isFromWebType ? _sharedRoot : _myRoot).Get();
    // Returns null when nothing can be made, so callers must not count on a content.
    if (!_makeContent || !root) return nullptr;
    auto* content = _makeContent(root);
    if (!content) return nullptr;
    content->GetGameObject()->SetActive(true);
    Self self(this);
    // The callbacks hold a Ref and not the screen itself, so a content that outlives the screen
    // calls nothing.
    content->OnPlay = [self](const std::string& name, bool fromWeb) {
        if (auto* s = self.Get()) s->OnPlay(name, fromWeb).Forget();
    };
    content->OnLongPressPlay = [self] {
        if (auto* s = self.Get()) s->SwitchContentsDeleteMode();
    };
    content->OnDelete = [self](const std::string& name) {
        if (auto* s = self.Get()) s->OnDelete(name).Forget();
    };
    content->Setup(std::move(texture), fileName, isFromWebType);
    // Otherwise a puzzle added during delete mode would be the only one showing its play button.
    if (_deleteMode) content->SwitchDeleteMode();
    // Must come before Layout, which places only contents that are in this list.
    _puzzleContentList.emplace_back(content);
    if (withPlayAddEffect) content->PlayAddEffect();
    Layout();
    return content;
}

// ---- create ----

engine::Task<void> UICustomPuzzle::StartCreate() { return CreateAsync(Self(this), GetCancellationTokenOnDestroy()); }

// Guards one run of CreateSteps. It works through self alone, since the screen can be destroyed
// while the player is still choosing a photo.
engine::Task<void> UICustomPuzzle::CreateAsync(Self self, engine::CancellationToken ct) {
    auto* screen = self.Get();
    // One create at a time: a second photo waits until this one is done.
    if (!screen || screen->_creating) co_return;
    if (!screen->CreateNewPuzzleAsync) {
        engine::Log::Info("No photo source is wired to the custom puzzle screen.");
        co_return;
    }
    // Set before the first wait, so a second tap meanwhile finds it. It has to be cleared on every
    // way out, or no further puzzle could be created on this screen.
    screen->_creating = true;
    auto creating = CreateSteps(self, ct);
    try {
        co_await creating;
    } catch (...) {
        // CreateSteps turns the back key off early and may throw before turning it on again, so
        // both states are restored here before the exception goes on.
        if (auto* s = self.Get()) {
            s->_creating = false;
            s->SetBackKeyClosing(true);
        }
        throw;
    }
    if (auto* s = self.Get()) s->_creating = false;
}

engine::Task<void> UICustomPuzzle::CreateSteps(Self self, engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen) co_return;
    screen->SetBackKeyClosing(false);
    auto creating = screen->CreateNewPuzzleAsync(ct);
    const std::optional<NewPuzzle> made = co_await creating;
    screen = self.Get();
    if (!screen) co_return;
    // No puzzle, no picture and a cancelled token are treated alike: nothing is saved or listed,
    // and the back key works again.
    if (!made || !made->Picture || ct.IsCancellationRequested()) {
        screen->SetBackKeyClosing(true);
        co_return;
    }
    const std::string fileName = made->FileName.empty() ? Utility::GetUniqueFileName() : made->FileName;
    const std::string id = Utility::StemOf(fileName);
    // The new picture itself is used for the list now; a later Show in a fresh screen reads the
    // stored thumbnail file instead.
    auto thumbnail = made->Picture;
    try {
        // Saving comes before the preview wait, so the puzzle is kept whatever is chosen there,
        // even if the screen goes away meanwhile. If saving throws, nothing is listed, so the list
        // does not show a puzzle without files.
        Utility::SaveDataAndTextureToLocal(fileName, *thumbnail, made->TemplateName, true, false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Custom puzzle could not be saved: ") + e.what());
        screen->SetBackKeyClosing(true);
        co_return;
    }
    // With no preview wired the choice stays None, and the new puzzle is just listed. OpenAsync
    // differs: there the default is Play.
    PreviewChoice choice = PreviewChoice::None;
    if (screen->ShowPreviewAsync) {
        auto previewing = screen->ShowPreviewAsync(
            PreviewRequest{thumbnail, id, made->TemplateName, true, false, PreviewTitle::Created}, ct);
        choice = co_await previewing;
        screen = self.Get();
        if (!screen) co_return;
    }
    // The new thumbnail is listed before the choice is acted on.
    screen->CreatePuzzleContent(thumbnail, fileName, true, false);
    screen->RefreshAddButton();
    screen->RefreshSearchButton();
    if (choice == PreviewChoice::Play) {
        screen->Play(fileName);
    } else if (choice == PreviewChoice::Share) {
        // Sharing spans cloud calls, so its hooks look the screen up at each call and do nothing
        // once it is gone.
        auto sharing = CustomPuzzleSharing::UploadFileAndShare(fileName,
                                                               {[self](bool on) {
                                                                    if (auto* s = self.Get()) s->SetBackKeyClosing(on);
                                                                },
                                                                [self](const std::string& message) {
                                                                    if (auto* s = self.Get())
                                                                        s->ShowMessageDialog(message);
                                                                }},
                                                               ct);
        co_await sharing;
    }
    if (auto* s = self.Get()) s->SetBackKeyClosing(true);
}

// ---- open ----

engine::Task<void> UICustomPuzzle::OnPlay(std::string fileName, bool isFromWeb) {
    // A file with an old style name is renamed before it is opened. The file, the saved record and
    // the listed content must all change together, or the next lookup by name would miss one of
    // them. When the rename gives no name, the puzzle opens under the old one.
    if (Utility::CheckOldFileName(fileName)) {
        if (auto renamed = Utility::RenameToNewUniqueFileName(fileName)) {
            Saver().Data().RenameFile(fileName, *renamed);
            Saver().Save();
            if (auto* content = FindContent(fileName)) content->Rename(*renamed);
            // Reassigned last, because the record and the content are still looked up by the old
            // name above. The parameter is a copy, so Content::Rename cannot change it midway.
            fileName = *renamed;
        }
    }
    return OpenAsync(Self(this), std::move(fileName), isFromWeb, GetCancellationTokenOnDestroy());
}

engine::Task<void> UICustomPuzzle::OpenAsync(Self self, std::string fileName, bool isFromWeb,
                                             engine::CancellationToken ct) {
    auto loading = CustomPuzzlePictureLoader::Instance().LoadForCustomPuzzle(fileName);
    const auto data = co_await loading;
    auto* screen = self.Get();
    // A picture that could not be loaded ends the flow without a preview, and the list stays as it
    // was.
    if (!data || !screen || ct.IsCancellationRequested()) co_return;
    // Without a preview a tap on a thumbnail leads straight to play.
    PreviewChoice choice = PreviewChoice::Play;
    if (screen->ShowPreviewAsync) {
        PreviewRequest request{data->Texture,
                               Utility::StemOf(fileName),
                               data->TemplateName.value_or(std::string()),
                               !isFromWeb,
                               isFromWeb,
                               isFromWeb ? PreviewTitle::Friend : PreviewTitle::MyPuzzle};
        auto previewing = screen->ShowPreviewAsync(std::move(request), ct);
        choice = co_await previewing;
        screen = self.Get();
        if (!screen) co_return;
    }
    if (choice == PreviewChoice::Play) {
        // The picture stays cached for the game.
        screen->Play(fileName);
        // Returns before the DestroyCache at the end, which the other choices reach.
        co_return;
    }
    if (choice == PreviewChoice::Share) {
        auto sharing = CustomPuzzleSharing::UploadFileAndShare(fileName,
                                                               {[self](bool on) {
                                                                    if (auto* s = self.Get()) s->SetBackKeyClosing(on);
                                                                },
                                                                [self](const std::string& message) {
                                                                    if (auto* s = self.Get())
                                                                        s->ShowMessageDialog(message);
                                                                }},
                                                               ct);
        co_await sharing;
    }
    CustomPuzzlePictureLoader::Instance().DestroyCache(fileName);
}

// ---- delete ----

engine::Task<void> UICustomPuzzle::OnDelete(std::string contentFileName) {
    return DeleteAsync(Self(this), std::move(contentFileName), GetCancellationTokenOnDestroy());
}

// Asks first, then deals with the cloud copy, and removes the local copy last, since the cloud
// step still needs the record entry. A refusal at any question leaves the puzzle in place.
engine::Task<void> UICustomPuzzle::DeleteAsync(Self self, std::string fileName, engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen) co_return;
    screen->SetBackKeyClosing(false);
    auto asking = ConfirmRedAsync(Text("CUSTOM_PUZZLE_DELETE_CONFIRM_MESSAGE"), ct);
    bool confirmed = co_await asking;
    screen = self.Get();
    if (!screen || ct.IsCancellationRequested()) co_return;
    if (confirmed) {
        // Used only before the next wait; the record may change while waiting, so the pointer must
        // not be kept across it.
        auto* entry = Saver().Data().GetData(fileName);
        if (entry && entry->HasValidFileInWebStorage()) {
            if (CustomPuzzleSharing::IsMaintenance()) {
                // The cloud copy stays until it expires; only this device's copy goes.
                auto again = ConfirmRedAsync(Text("CUSTOM_PUZZLE_SHARE_MAINTENANCE_DELETE_1") + "\n\n" +
                                                 Text("CUSTOM_PUZZLE_SHARE_MAINTENANCE_DELETE_2"),
                                             ct);
                // Replaces the first answer, so refusing here keeps the puzzle although the first
                // question was accepted.
                confirmed = co_await again;
            } else {
                auto deleting = CustomPuzzleSharing::DeleteFromCloud(fileName, ct);
                // The result is not looked at: local removal goes ahead even when the cloud does
                // not confirm, because the entry has then joined the pending list that Show
                // retries.
                co_await deleting;
            }
            screen = self.Get();
            if (!screen) co_return;
        }
        if (confirmed) {
            // The content goes first, because the two refreshes count what is left and may bring
            // back a button hidden at the limit.
            screen->DestroyPuzzleContentAndRemoveData(fileName);
            screen->RefreshAddButton();
            screen->RefreshSearchButton();
        }
    }
    screen->SetBackKeyClosing(true);
}

void UICustomPuzzle::DestroyPuzzleContentAndRemoveData(const std::string& contentFileName) {
    auto* content = FindContent(contentFileName);
    // Nothing at all is removed in this case, neither the files nor the record entry.
    if (!content) {
        engine::Log::Error("CustomPuzzleContent(" + contentFileName + ") is not found.");
        return;
    }
    // Taken off the list before the object is destroyed, so that the Layout below closes the gap
    // instead of placing it again. References whose content is already gone are swept out too.
    std::erase_if(_puzzleContentList, [content](const engine::Ref<UICustomPuzzleContent>& ref) {
        return ref.Get() == content || !ref.Get();
    });
    engine::Object::Destroy(content->GetGameObject());
    // The name is read after the content was destroyed, so callers must pass a string of their own
    // and not the content's; DeleteAsync passes its copy.
    CustomPuzzleSharing::DeleteLocal(contentFileName);
    Layout();
}

}  // namespace Game
