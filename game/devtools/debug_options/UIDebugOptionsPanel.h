#pragma once
// The developer options as an overlay over every scene: F12 or the tab on the right edge opens it; one
// category a page, the arrows turn the pages; a row's tap runs its action, turns its toggle or
// steps its choice, and numbers have - and + beside them. Text rows show their value (they are
// set with --debug-option).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Game {
class UIMyButton;
}

namespace Game::DevTools {

class UIDebugOptionsPanel : public engine::Component {
public:
    static constexpr int RowCount = 12;
    static constexpr int SortingOrder = 900;
    // The corner tab: how far it reaches in from the right edge, how tall it is, and how far its
    // top is below the top edge (canvas units).
    static constexpr float CornerTabReach = 18;
    static constexpr float CornerTabHeight = 56;
    static constexpr float CornerTabTop = 186;

    struct Row {
        engine::GameObject* Root = nullptr;
        UIMyButton* Button = nullptr;
        engine::Text* Label = nullptr;
        engine::Text* Value = nullptr;
        UIMyButton* Minus = nullptr;
        UIMyButton* Plus = nullptr;
    };

    // The panel on a canvas of its own that survives scene loads (one for the process).
    static UIDebugOptionsPanel* Create();

    // The corner button is left out of recordings: the capture scenes hide it (F12 still opens).
    static void ShowCorner(bool shown);

    void Open();
    void Close();
    bool IsOpen() const;
    void ShowCategory(int index);
    int CategoryIndex() const { return _category; }
    // The option names on the page shown, top to bottom.
    std::vector<std::string> RowNames() const { return _rowNames; }
    const std::string& LastMessage() const { return _lastMessage; }

    // Taps, as the row's button does them (tests reach them through the buttons too).
    void TapRow(int row);
    void StepRow(int row, int delta);

    // Built by Create.
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _status;
    std::vector<Row> _rows;
    engine::Ref<UIMyButton> _corner, _prev, _next, _close;

protected:
    void Update() override;

private:
    void Refresh();
    void Report(bool ok, const std::string& what, const std::string& error);

    int _category = 0;
    std::vector<std::string> _rowNames;
    std::string _lastMessage;
};

}  // namespace Game::DevTools
