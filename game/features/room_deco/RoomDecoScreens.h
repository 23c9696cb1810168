#pragma once
// Builds the room game's screens in the game's theme on a canvas of their own: the room screen
// with its touch guard, the chest, the room list, the room view and the decoration dialog.
namespace engine {
class Canvas;
}

namespace Game {

class UIDecoDialog;
class UIHomeMeta;
class UIHomeMetaChest;
class UIRoomList;
class UIRoomView;

struct RoomDecoScreens {
    engine::Canvas* Canvas = nullptr;
    UIHomeMeta* HomeMeta = nullptr;
    UIHomeMetaChest* Chest = nullptr;
    UIRoomList* RoomList = nullptr;
    UIRoomView* RoomView = nullptr;
    UIDecoDialog* DecoDialog = nullptr;
};

// `sortingOrder`: the canvas's, over whatever else the scene draws.
RoomDecoScreens BuildRoomDecoScreens(int sortingOrder);

}  // namespace Game
