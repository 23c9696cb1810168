#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Event.h"

namespace engine {

// Put on a dialog or page that closes on the back key. While it is active, enabled and back
// enabled it competes for presses; the BackKeyDispatcher gives each press to the topmost one.
class BackKeyReceiver : public Component {
public:
    BackKeyReceiver() = default;
    BackKeyReceiver(const BackKeyReceiver& other);
    ENGINE_CLONEABLE(BackKeyReceiver)

    // Higher is on top. Equal priorities: the higher canvas sort order, then the latest enabled.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Off: skipped, as if closed (a dialog mid-animation that must not close yet).
    bool BackEnabled() const { return _backEnabled; }
    void SetBackEnabled(bool value) { _backEnabled = value; }

    Event<>& OnBack() { return _onBack; }

    long long EnableSequence() const { return _enableSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 0;
    bool _backEnabled = true;
    long long _enableSequence = 0;
    Event<> _onBack;
};

}  // namespace engine
