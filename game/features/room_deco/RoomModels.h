#pragma once
// The three rooms' models, described as data and registered as the templates "Rooms/Room1" to
// "Rooms/Room3": a floor, two walls and ten props made of simple lit solids, with framing
// targets and the effects of a first opening and of a completed room.
#include <string>

namespace Game::RoomModels {

// Registers the room templates once (again after the templates were cleared).
void Register();

// The game picture the room's frame holds.
std::string PictureName(int roomNo);

}  // namespace Game::RoomModels
