#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Game {

// One cell of a recycling list: told which item it shows; reports taps through OnClick.
class RecyclingListContent : public engine::Component {
public:
    virtual void Show(int index) = 0;

    std::function<void(int)> OnClick;
};

}  // namespace Game
