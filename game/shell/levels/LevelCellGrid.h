#pragma once

// The grid of level cells the level lists show (the main list's group, a puzzle pack): five
// columns of numbered cells with the three difficulty stars and a lock, built when first needed
// and kept between shows. The page decides which level each cell shows and what a tap does.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Game {
class UIMyButton;
class UISimpleDialog;

class LevelCellGrid {
public:
    static constexpr int Columns = 5;

    // Fits the grid to `count` cells under `content`: extra cells go, missing ones are built
    // and named `namePrefix` and their number. A tap on the cell at `index` calls onTap(index);
    // the subscription joins `subscriptions`. Without a content nothing is built.
    void Fit(engine::Transform* content, int count, const std::string& namePrefix,
             const std::function<void(int index)>& onTap, engine::CompositeDisposable& subscriptions);
    int Size() const { return static_cast<int>(_cells.size()); }

    // Shows the cell at `index` as `level`: number, stars (`completed`: normal, hard, expert) and
    // lock; only an open cell takes taps.
    void ShowCell(int index, int level, bool open, const std::array<bool, 3>& completed);
    // The level the cell at `index` shows, 0 when there is no such cell.
    int LevelAt(int index) const;

    // The cell showing `level`: nullptr, false and "" when none does.
    UIMyButton* CellButton(int level) const;
    bool IsCellOpen(int level) const;
    std::string CellText(int level) const;

private:
    struct Cell {
        engine::Ref<UIMyButton> Button;
        engine::Ref<engine::Text> Text;
        std::array<engine::Ref<engine::Image>, 3> Stars;
        engine::Ref<engine::Image> Lock;
        int Level = 0;
        bool Open = false;
    };
    const Cell* CellOf(int level) const;

    std::vector<Cell> _cells;
};

// The two ways back out of a level page: the page dialog's close (the back key) and its back
// button. The dialog is then not hidden by its close; the page's flow hides it.
void BindLevelPageBack(UISimpleDialog* dialog, UIMyButton* backButton, std::function<void()> onBack,
                       engine::CompositeDisposable& subscriptions);

}  // namespace Game
