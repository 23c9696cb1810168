#pragma once

#include "engine/base/EnumNames.h"

namespace Game {

// The player's verdict on a picture, as the result screen asks it and analytics names it.
ENGINE_ENUM(PictureRating, int, None, Like, Dislike)

}  // namespace Game
