#pragma once

// The social service's client library, by role: the game only reports app activations.

#include <functional>

namespace engine {

class ISocialClient {
public:
    virtual ~ISocialClient() = default;
    virtual bool IsInitialized() = 0;
    // onHideGame(isGameShown): the library's own screens cover (false) or uncover (true) the game.
    virtual void Init(std::function<void()> initCallback, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
