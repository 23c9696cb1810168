#pragma once
// The level group list: one cell per group of 40 main levels with its stars, yellow when every
// star is won, blue when open, grey with a lock when closed, in a recycling list centred on the
// group asked for. A tap on an open group or the back key decides Result; a tap on a closed one
// says which level opens it.
#include <optional>
#include <string>

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/dialogs/UIMessageDialog.h"

namespace Game {
class RecyclingListProvider;
class UILevelGroupListContent;
class UIMyButton;
class UISimpleDialog;

class UILevelGroupList : public SceneSingleton<UILevelGroupList> {
public:
    enum class ResultType { None = 0, SelectLevel = 1, Back = 2 };
    enum class CellLook { Perfect, Open, Locked };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        RecyclingListProvider* Provider = nullptr;
        UIMyButton* BackButton = nullptr;
    };
    void Setup(const Parts& parts);
    void Show(int targetGroupNo);
    void Hide();
    void OnClick(int groupNo);
    void OnBackClick();

    ResultType Result() const { return _result; }
    int SelectedGroupNo() const { return _selectedGroupNo; }
    // The group the list was opened on (the requested one when open, else group 1).
    int CenteredGroupNo() const { return _centeredGroupNo; }
    bool IsShow() const;
    // The cell on screen for a group; nullptr when the list has not laid one out for it.
    UILevelGroupListContent* Cell(int groupNo) const;
    CellLook LookOf(int groupNo) const;
    std::string CellTitle(int groupNo) const;
    std::string CellStars(int groupNo) const;
    UIMyButton* CellButton(int groupNo) const;
    // The message a tap on a closed group shows.
    static std::string LockedMessage(int groupNo);

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<RecyclingListProvider> _provider;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    int _selectedGroupNo = 1;
    int _centeredGroupNo = 1;
    std::optional<UIMessageDialog::Ticket> _lockedMessage;
};

}  // namespace Game
