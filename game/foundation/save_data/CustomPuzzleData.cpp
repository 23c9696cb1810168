/*
 * Marks a puzzle as uploaded with an expiry time, and judges by both whether the copy still
 * counts.
 */
#include "game/foundation/save_data/CustomPuzzleData.h"

namespace Game::SaveData {

void CustomPuzzleData::ChangeToUploadedState() {
    _uploadedToWeb = true;
    // A repeated upload starts the period again from now.
    _expireAt = engine::DateTime::UtcNow().AddDays(14);
}

bool CustomPuzzleData::HasValidFileInWebStorage() const {
    return _uploadedToWeb && _expireAt >= engine::DateTime::UtcNow();
}

}  // namespace Game::SaveData
