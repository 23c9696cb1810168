/*
 * Shows a scrolling list of picture files and passes the tapped one to the pick that waits for it.
 * Bind stores the parts and must run before Show; Show keeps the Source, fits a pool of rows to
 * its files and opens the dialog. A tap goes through Choose to Source.Deliver, and an error that
 * comes back lands in the message line. Cancelling hides the dialog first and then tells the pick.
 */
#include "game/custom_puzzle/create/UIPhotoListDialog.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIPhotoListDialog::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _scroll = engine::Ref<engine::ScrollRect>(parts.Scroll);
    _root = engine::Ref<engine::RectTransform>(parts.ListRoot);
    _messageText = engine::Ref<engine::Text>(parts.Message);
    _makeRow = parts.MakeRow;
    engine::Ref<UIPhotoListDialog> self(this);
    if (parts.CancelButton)
        _subscriptions.Add(parts.CancelButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* d = self.Get()) d->Cancel();
        }));
    // The close button and the back key give up on the pick as Cancel does.
    if (parts.Dialog)
        parts.Dialog->OnClose = [self] {
            if (auto* d = self.Get()) d->Cancel();
        };
}

// Lengths are in bytes, not letters. A 40-byte ASCII name becomes its first 17 bytes, an ellipsis
// and its last 12.
std::string UIPhotoListDialog::ShownName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    if (name.size() <= MaxShownName) return name;
    // Bytes are cut only outside a UTF-8 sequence, so no half letter shows.
    auto boundary = [&](std::size_t at) {
        while (at > 0 && at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) --at;
        return at;
    };
    const std::size_t tail = 12;
    // One place is kept for the ellipsis: 30 - 12 - 1 = 17. The head's cut moves back and the
    // tail's moves forward to the start of a letter, so either part can only get shorter.
    const std::size_t headEnd = boundary(MaxShownName - tail - 1);
    std::size_t tailStart = name.size() - tail;
    while (tailStart < name.size() && (static_cast<unsigned char>(name[tailStart]) & 0xC0) == 0x80) ++tailStart;
    return name.substr(0, headEnd) + "\u2026" + name.substr(tailStart);
}

void UIPhotoListDialog::Show(Source source) {
    _source = std::move(source);
    auto* root = _root.Get();
    // The rows are a pool that only grows: three files after five reuse the first three rows. A
    // row without a button is not stored, so the loop below can use Button unchecked.
    while (root && _makeRow && _rows.size() < _source.Files.size()) {
        const std::size_t index = _rows.size();
        Row row = _makeRow(root);
        if (!row.Button) break;
        engine::Ref<UIPhotoListDialog> self(this);
        // The handler keeps the row's index, not a path, so a reused row delivers the file the
        // latest Show put there.
        _subscriptions.Add(row.Button->OnTapObservable().Subscribe([self, index](const engine::Unit&) {
            if (auto* d = self.Get()) d->Choose(index);
        }));
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row.Button->GetTransform())) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            // Offsets run down from the top anchor: row 0 lies at -(8 + 30) = -38 and row 1 at
            // -106.
            rect->SetAnchoredPosition(
                {0, -(RowGap + RowHeight / 2 + static_cast<float>(index) * (RowHeight + RowGap))});
        }
        _rows.push_back(row);
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const bool used = i < _source.Files.size();
        _rows[i].Button->GetGameObject()->SetActive(used);
        if (used && _rows[i].Name) _rows[i].Name->SetText(ShownName(_source.Files[i]));
    }
    if (root) {
        // Two rows need 8 + 2 * 68 = 144, gaps included. The smaller count is used because some
        // rows may not have been made.
        const std::size_t shown = std::min(_rows.size(), _source.Files.size());
        root->SetSizeDelta({root->SizeDelta().x, RowGap + static_cast<float>(shown) * (RowHeight + RowGap)});
    }
    if (auto* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
    if (_source.Files.empty())
        SetMessage(
            _source.Folder.empty() ? "No pictures folder was found." : "No JPEG or PNG files in " + _source.Folder,
            false);
    else
        SetMessage("", false);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIPhotoListDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIPhotoListDialog::Cancel() {
    Hide();
    if (_source.Cancel) _source.Cancel();
}

void UIPhotoListDialog::ShowError(const std::string& error) { SetMessage(error, true); }

void UIPhotoListDialog::ShowPickError(const std::string& error) {
    // Choose writes the name, a colon and the error, so a matching ending means the reason is
    // already shown. An empty error matches too and leaves the message alone.
    if (!_message.ends_with(error)) ShowError(error);
}

bool UIPhotoListDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UIMyButton* UIPhotoListDialog::RowButton(std::size_t index) const {
    return index < _rows.size() && index < _source.Files.size() ? _rows[index].Button : nullptr;
}

void UIPhotoListDialog::Choose(std::size_t index) {
    if (index >= _source.Files.size() || !_source.Deliver) return;
    // Copied, so the error text below does not depend on _source.Files staying the same through
    // Deliver.
    const std::string path = _source.Files[index];
    const std::string error = _source.Deliver(path);
    // A good file ends the pick, and its flow closes the list; a bad one stays listed.
    if (!error.empty()) ShowError(ShownName(path) + ": " + error);
}

void UIPhotoListDialog::SetMessage(std::string text, bool error) {
    _message = std::move(text);
    if (auto* label = _messageText.Get()) {
        label->SetText(_message);
        label->SetColor(error ? Theme::Red : Theme::Ink);
    }
}

}  // namespace Game
