#pragma once

namespace Game {

// The title shown in the window and by --version.
const char* GameName();

}  // namespace Game
