#pragma once

namespace engine {

// The value of a stream that only says "it happened" (a tap, a tick).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine
