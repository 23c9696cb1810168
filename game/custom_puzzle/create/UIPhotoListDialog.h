#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;
class UISimpleDialog;

// The list of picture files a desktop player picks a photo from, while the pick waits. A tap on
// a file hands it to the pick; the flow that opened the list closes it once the pick ends and
// puts a file's error up here, so the player can pick another.
class UIPhotoListDialog : public SceneSingleton<UIPhotoListDialog> {
public:
    // Where the files come from and where a choice goes.
    struct Source {
        std::string Folder;
        // Full paths, in the order shown.
        std::vector<std::string> Files;
        // Hands a file to the waiting pick; returns why it could not be used, "" when it could.
        std::function<std::string(const std::string&)> Deliver;
        // Ends the waiting pick with nothing.
        std::function<void()> Cancel;
    };
    struct Row {
        UIMyButton* Button = nullptr;
        engine::Text* Name = nullptr;
    };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* CancelButton = nullptr;
        engine::ScrollRect* Scroll = nullptr;
        engine::RectTransform* ListRoot = nullptr;
        engine::Text* Message = nullptr;
        std::function<Row(engine::Transform*)> MakeRow;
    };
    static constexpr float RowHeight = 60;
    static constexpr float RowGap = 8;
    // Longer names are shortened in the middle, keeping the extension in view.
    static constexpr std::size_t MaxShownName = 30;

    void Bind(const Parts& parts);

    void Show(Source source);
    // Closes without ending the pick (the pick has already ended).
    void Hide();
    // The pick ended with nothing.
    void Cancel();
    void ShowError(const std::string& error);
    // Why the pick's file was refused, unless a tap here already said so with the file's name.
    void ShowPickError(const std::string& error);

    bool IsShow() const;
    const std::string& MessageText() const { return _message; }
    // The rows shown, by the path each delivers.
    const std::vector<std::string>& Files() const { return _source.Files; }
    UIMyButton* RowButton(std::size_t index) const;

    static std::string ShownName(const std::string& path);

private:
    void Choose(std::size_t index);
    void SetMessage(std::string text, bool error);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Text> _messageText;
    std::function<Row(engine::Transform*)> _makeRow;
    std::vector<Row> _rows;
    Source _source;
    std::string _message;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
