/*
 * Shows the registry's options on screen, a category a page, and writes the player's taps back to
 * it. Create builds the canvas, the page and a fixed set of rows once; after that only texts and
 * visibility change. Opening and page turning go through ShowCategory, which stores the names of
 * that category's options, and Refresh fills the rows from those names. TapRow and StepRow find
 * the option by its name again, change it through the registry and report the outcome in the
 * status line. Names are kept rather than pointers because an action may replace the registry's
 * rows.
 */
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"

#include <algorithm>

#include "engine/core/DebugOptionRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::DevTools {

namespace {

using engine::DebugOptionKind;
using engine::DebugOptionRegistry;
using engine::Vector2;
using namespace Game::HomeUiKit;
namespace Font = Theme::FontSize;

// Rows stand 62 units apart (56 and a gap of 6): row 0 is centred at 800 and row 11 at 800 - 11 *
// 62 = 118, so its lower edge is at 90, just above the status text, which ends at 70. A thirteenth
// row would run into that text.
constexpr float RowHeight = 56;
constexpr float RowWidth = 500;
constexpr float TopRowY = 800;

// AddTo ties the subscription to the button, so callers have nothing to keep or cancel.
void OnTap(UIMyButton* button, std::function<void()> action) {
    button->OnTapObservable().Subscribe([action](const engine::Unit&) { action(); }).AddTo(button);
}

// The pointers lead into the registry's own list, so they are for immediate use; ShowCategory
// copies the names out at once.
std::vector<const engine::DebugOption*> RowsOf(const std::string& category) {
    std::vector<const engine::DebugOption*> rows;
    for (const auto& option : DebugOptionRegistry::Instance().Options())
        if (option.Category == category) rows.push_back(&option);
    return rows;
}

// The panel last made by Create, which ShowCorner needs because it is static. Empty until then.
engine::Ref<UIDebugOptionsPanel>& Current() {
    static engine::Ref<UIDebugOptionsPanel> current;
    return current;
}

}  // namespace

// Does nothing before Create has run. It switches the tab alone, so an open page stays open.
void UIDebugOptionsPanel::ShowCorner(bool shown) {
    auto* panel = Current().Get();
    if (auto* corner = panel ? panel->_corner.Get() : nullptr) corner->GetGameObject()->SetActive(shown);
}

// Call it once: each call builds another canvas that outlives scene loads, and Current then points
// at the newest panel.
UIDebugOptionsPanel* UIDebugOptionsPanel::Create() {
    auto* root = HomeUiKit::ScreenCanvas("DebugOptionsCanvas", SortingOrder)->GetGameObject();
    engine::SceneManager::DontDestroyOnLoad(root);
    auto* panel = root->AddComponent<UIDebugOptionsPanel>();
    auto* parent = root->GetTransform();

    // A tab for touch on the right edge, half of it past the edge: it stays in the pages' side
    // margin, under the headers and above the tab bar, so it covers nothing a player taps.
    auto* corner = Button("DebugCorner", parent, {0, 0}, {2 * CornerTabReach, CornerTabHeight}, Theme::Grey, "");
    auto* cornerRect = RectOf(corner->GetGameObject());
    // Anchored to the top right corner, so the tab keeps its place at the edge on any canvas
    // width. Its centre lies at y = -186 - 28 = -214, which puts its top 186 below the screen's
    // top.
    cornerRect->SetAnchors({1, 1}, {1, 1});
    cornerRect->SetAnchoredPosition({0, -CornerTabTop - CornerTabHeight / 2});
    // The mark is centred at a quarter of the tab's width, which is the middle of the half that
    // stays on screen.
    Label(Rect("Mark", cornerRect, {CornerTabReach / 2, CornerTabHeight / 2}, {CornerTabReach, CornerTabHeight}), "D",
          Font::Caption, Theme::Ink);
    panel->_corner = engine::Ref<UIMyButton>(corner);

    // Scrim, card and rows all hang under this one object, so switching it shows or hides the
    // whole page. The corner tab is its sibling and stays.
    auto* page = Fill("DebugOptionsPage", parent);
    Box("Scrim", page->GetTransform(), {270, 480}, {540, 960}, Theme::Scrim);
    auto* card = Card("Card", page->GetTransform(), {270, 470}, {RowWidth + 20, 900}, Theme::Paper);
    auto* cardT = card->GetTransform();
    panel->_panel = engine::Ref<engine::GameObject>(page);
    panel->_prev =
        engine::Ref<UIMyButton>(IconButton("Prev", cardT, {40, 860}, {52, 52}, Theme::Blue, Theme::Icons::ArrowLeft));
    panel->_next = engine::Ref<UIMyButton>(
        IconButton("Next", cardT, {RowWidth - 80, 860}, {52, 52}, Theme::Blue, Theme::Icons::ArrowRight));
    panel->_close = engine::Ref<UIMyButton>(
        IconButton("Close", cardT, {RowWidth - 20, 860}, {52, 52}, Theme::Red, Theme::Icons::Close));
    panel->_title =
        engine::Ref<engine::Text>(Label(Rect("Title", cardT, {230, 860}, {300, 52}), "", Font::Title, Theme::Ink));
    panel->_status = engine::Ref<engine::Text>(
        Label(Rect("Status", cardT, {260, 40}, {RowWidth, 60}), "", Font::Caption, Theme::Muted));

    // The rows are made once and reused by every category; Refresh hides those a category does not
    // need.
    for (int i = 0; i < RowCount; ++i) {
        Row row;
        const float y = TopRowY - static_cast<float>(i) * (RowHeight + 6);
        row.Root = Rect("Row" + std::to_string(i), cardT, {260, y}, {RowWidth, RowHeight});
        auto* rowT = row.Root->GetTransform();
        // The tap area ends at x = 360 and Minus begins at 364, so stepping a number never counts
        // as a tap on the row.
        row.Button = Button("Tap", rowT, {180, RowHeight / 2}, {360, RowHeight}, Theme::Pale, "");
        row.Label = Label(Rect("Label", row.Button->GetTransform(), {180, RowHeight / 2}, {340, RowHeight}), "",
                          Font::Small, Theme::Ink, engine::TextAnchor::MiddleLeft);
        row.Value = Label(Rect("Value", rowT, {420, RowHeight / 2}, {110, RowHeight}), "", Font::Small, Theme::Blue);
        row.Minus = Button("Minus", rowT, {384, RowHeight / 2}, {40, RowHeight - 8}, Theme::Grey, "-", Font::Small);
        row.Plus = Button("Plus", rowT, {480, RowHeight / 2}, {40, RowHeight - 8}, Theme::Grey, "+", Font::Small);
        panel->_rows.push_back(row);
    }

    // The handlers hold a Ref and ask it on each tap, so a tap that comes after the panel is gone
    // does nothing.
    engine::Ref<UIDebugOptionsPanel> self(panel);
    OnTap(panel->_corner.Get(), [self] {
        if (auto* p = self.Get()) p->IsOpen() ? p->Close() : p->Open();
    });
    OnTap(panel->_close.Get(), [self] {
        if (auto* p = self.Get()) p->Close();
    });
    OnTap(panel->_prev.Get(), [self] {
        if (auto* p = self.Get()) p->ShowCategory(p->_category - 1);
    });
    OnTap(panel->_next.Get(), [self] {
        if (auto* p = self.Get()) p->ShowCategory(p->_category + 1);
    });
    // Each handler keeps its row's position, not an option: the same button serves whichever
    // option stands there on the current page.
    for (int i = 0; i < RowCount; ++i) {
        OnTap(panel->_rows[i].Button, [self, i] {
            if (auto* p = self.Get()) p->TapRow(i);
        });
        OnTap(panel->_rows[i].Minus, [self, i] {
            if (auto* p = self.Get()) p->StepRow(i, -1);
        });
        OnTap(panel->_rows[i].Plus, [self, i] {
            if (auto* p = self.Get()) p->StepRow(i, 1);
        });
    }
    // Starts closed with blank rows; the first Open fills them.
    page->SetActive(false);
    Current() = self;
    return panel;
}

// Comes back to the category left last time and reads its names anew, so options registered
// meanwhile appear.
void UIDebugOptionsPanel::Open() {
    if (auto* panel = _panel.Get()) panel->SetActive(true);
    ShowCategory(_category);
}

void UIDebugOptionsPanel::Close() {
    if (auto* panel = _panel.Get()) panel->SetActive(false);
}

// Also false when the page object is gone.
bool UIDebugOptionsPanel::IsOpen() const {
    auto* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

// Takes any index, which lets the arrows pass one below the first or one past the last.
void UIDebugOptionsPanel::ShowCategory(int index) {
    const auto categories = DebugOptionRegistry::Instance().Categories();
    const int count = static_cast<int>(categories.size());
    // Wraps around at both ends. With 5 categories, -1 gives -1 % 5 = -1, then + 5 = 4, the last
    // page; 5 gives 0. The addition is needed because % keeps the minus sign, and the test for 0
    // avoids a division by zero.
    _category = count == 0 ? 0 : ((index % count) + count) % count;
    _rowNames.clear();
    if (count > 0)
        for (const auto* option : RowsOf(categories[_category])) _rowNames.push_back(option->Name);
    if (auto* title = _title.Get()) title->SetText(count == 0 ? "No options" : categories[_category]);
    Refresh();
}

void UIDebugOptionsPanel::Refresh() {
    auto& registry = DebugOptionRegistry::Instance();
    for (int i = 0; i < RowCount; ++i) {
        Row& row = _rows[i];
        // A name the registry no longer knows gives null, and its row is hidden like an unused
        // one.
        const auto* option = i < static_cast<int>(_rowNames.size()) ? registry.Find(_rowNames[i]) : nullptr;
        row.Root->SetActive(option != nullptr);
        if (!option) continue;
        row.Label->SetText(option->ShownLabel());
        // Read-only numbers get no step buttons, in line with StepRow, which refuses them.
        const bool isNumber = option->Kind == DebugOptionKind::Int && !option->IsReadOnly();
        row.Minus->GetGameObject()->SetActive(isNumber);
        row.Plus->GetGameObject()->SetActive(isNumber);
        std::string value;
        if (option->Kind == DebugOptionKind::Action) {
            value = "Run";
        } else {
            // A question mark stands for a value the registry cannot give. A cut value has ten
            // characters again: "abcdefghijkl" becomes "..efghijkl".
            value = registry.GetValue(option->Name).value_or("?");
            // Long values (links) keep their end, where they differ.
            if (value.size() > 10) value = ".." + value.substr(value.size() - 8);
        }
        row.Value->SetText(value);
    }
}

// The message is kept apart from the text on screen, so LastMessage still answers when the text is
// gone.
void UIDebugOptionsPanel::Report(bool ok, const std::string& what, const std::string& error) {
    _lastMessage = ok ? what : error;
    if (auto* status = _status.Get()) status->SetText(_lastMessage);
}

void UIDebugOptionsPanel::TapRow(int row) {
    if (row < 0 || row >= static_cast<int>(_rowNames.size())) return;
    auto& registry = DebugOptionRegistry::Instance();
    const auto* option = registry.Find(_rowNames[row]);
    if (!option) return;
    // Copied because the call may replace the registry's rows, after which option must not be read
    // any more.
    const std::string name = option->Name;
    std::string error;
    bool ok = true;
    switch (option->Kind) {
        case DebugOptionKind::Action:
            ok = registry.Invoke(name, &error);
            Report(ok, name + " done", error);
            break;
        case DebugOptionKind::Bool:
            if (option->IsReadOnly()) return;
            // Whatever is not "true", a missing value included, turns to "true". The report reads
            // the value back, so it shows what the registry really holds.
            ok = registry.SetValue(name, registry.GetValue(name) == "true" ? "false" : "true", &error);
            Report(ok, name + " = " + registry.GetValue(name).value_or("?"), error);
            break;
        case DebugOptionKind::Enum: {
            // An empty list has no first choice to fall back on, so it must leave here.
            if (option->IsReadOnly() || option->Choices.empty()) return;
            const auto current = registry.GetValue(name).value_or("");
            auto at = std::find(option->Choices.begin(), option->Choices.end(), current);
            // Steps in a ring: with choices A, B and C, B gives C and C gives A. A value not in
            // the list starts over at A.
            const auto next =
                at == option->Choices.end() || at + 1 == option->Choices.end() ? option->Choices.front() : *(at + 1);
            ok = registry.SetValue(name, next, &error);
            Report(ok, name + " = " + registry.GetValue(name).value_or("?"), error);
            break;
        }
        // Nothing changes here, but the status line shows the value in full, where the row may
        // have cut it.
        case DebugOptionKind::Int:
        case DebugOptionKind::Text: Report(true, name + " = " + registry.GetValue(name).value_or("?"), ""); break;
    }
    // The action may have reloaded the registry's rows; look them up again.
    ShowCategory(_category);
}

// No range is applied here; whether a step is taken is SetValue's answer, and a refusal shows its
// error.
void UIDebugOptionsPanel::StepRow(int row, int delta) {
    if (row < 0 || row >= static_cast<int>(_rowNames.size())) return;
    auto& registry = DebugOptionRegistry::Instance();
    const auto* option = registry.Find(_rowNames[row]);
    if (!option || option->Kind != DebugOptionKind::Int || option->IsReadOnly()) return;
    const std::string name = option->Name;
    // std::stoll throws on text that is no number, so an Int option must give its value as digits.
    // A missing value counts as 0, and + then asks for 1.
    const long long current = std::stoll(registry.GetValue(name).value_or("0"));
    std::string error;
    const bool ok = registry.SetValue(name, std::to_string(current + delta), &error);
    Report(ok, name + " = " + registry.GetValue(name).value_or("?"), error);
    Refresh();
}

// The component sits on the canvas root and not on the page, so it still hears F12 while the page
// is hidden.
void UIDebugOptionsPanel::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) IsOpen() ? Close() : Open();
    // Read again each frame so that values changed elsewhere, such as by a running game, stay
    // current.
    if (IsOpen()) Refresh();
}

}  // namespace Game::DevTools
