/*
 * Calls SdlInputSource with plain numbers, as if they came from SDL, and checks the engine events
 * that TakeEvents returns in order, or the key that MapKey gives.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlInputSource.h"

using namespace engine;
using engine::sdl::SdlInputSource;

namespace {

// SDL's own numbers: buttons 1 left, 3 right, 4 the first extra; key codes are ASCII for
// printable keys and 27 for Escape. (The tests see no SDL header.)
constexpr int Left = 1, Right = 3, Extra = 4;
// SDL codes a key without a character as bit 30 plus its scancode, 57 for Caps Lock.
constexpr int Escape = 27, CapsLock = (1 << 30) | 57;

TEST(SdlInputSourceTest, MouseBecomesTheBottomLeftPointerAndEscapeTheBackKey) {
    SdlInputSource source;
    // Rows are flipped against the window height of 960: y 0 becomes 960 - 1 - 0 = 959, and 959
    // becomes 0.
    source.MouseButton(true, Left, 10, 0, false, 960);
    source.MouseMotion(12, 959, false, 960);
    source.MouseButton(false, Right, 12, 959, false, 960);
    source.MouseButton(true, Extra, 1, 1, false, 960);  // no such button here
    source.MouseButton(true, Left, 1, 1, true, 960);    // a touch's mouse copy
    source.Key(true, Escape, false);
    source.Key(true, Escape, true);  // auto-repeat
    source.Key(false, Escape, false);
    source.Key(true, CapsLock, false);

    auto events = source.TakeEvents();
    // Nine calls leave five events: the extra button, the touch's copy, the repeat and the
    // unmapped Caps Lock add nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].Type, InputEventType::PointerDown);
    EXPECT_EQ(events[0].Position, Vector2(10, 959));
    EXPECT_EQ(events[1].Type, InputEventType::PointerMove);
    EXPECT_EQ(events[1].Position, Vector2(12, 0));
    EXPECT_EQ(events[2].Type, InputEventType::PointerUp);
    // SDL's right button, 3, is the engine's button 1.
    EXPECT_EQ(events[2].Button, 1);
    EXPECT_EQ(events[3].Type, InputEventType::KeyDown);
    EXPECT_EQ(events[3].Key, KeyCode::Escape);
    EXPECT_EQ(events[4].Type, InputEventType::KeyUp);
    // Taking the events also empties the queue.
    EXPECT_TRUE(source.TakeEvents().empty());
}

TEST(SdlInputSourceTest, KeysMapByRange) {
    EXPECT_EQ(SdlInputSource::MapKey('a'), KeyCode::A);
    EXPECT_EQ(SdlInputSource::MapKey('z'), KeyCode::Z);
    EXPECT_EQ(SdlInputSource::MapKey('0'), KeyCode::Alpha0);
    EXPECT_EQ(SdlInputSource::MapKey('9'), KeyCode::Alpha9);
    EXPECT_EQ(SdlInputSource::MapKey((1 << 30) | 69), KeyCode::F12);
    // Scancode 57 lies just below F1 at 58, so this checks the lower edge of the function key
    // range.
    EXPECT_FALSE(SdlInputSource::MapKey(CapsLock));
}

}  // namespace
