/*
 * Drives the room scene from the saved progress: its actions read or change the data in
 * MetaGameDataSaver and bring the room on show into line. Setup has to supply the provider before
 * Initialize runs, or no room is created. The saved count of unlocked props is also the index of
 * the next prop to place.
 */
#include "game/devtools/MetaGameDebugController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"

namespace Game::DevTools {

using SaveData::MetaGameDataSaver;

void MetaGameDebugController::Setup(EnvironmentController* environment, RoomProvider* provider) {
    _environmentController = engine::Ref<EnvironmentController>(environment);
    _roomProvider = engine::Ref<RoomProvider>(provider);
}

void MetaGameDebugController::Initialize() {
    // Set first, so that Start doesn't repeat the work when the scene has already called this.
    _initialized = true;
    // The room camera may be switched off until the room shows.
    auto framings = engine::FindObjectsByType<FramingController>(true);
    _framingController = engine::Ref<FramingController>(framings.empty() ? nullptr : framings.front());
    if (auto* environment = _environmentController.Get()) environment->ChangeEnvironment(EnvironmentType::MetaGame);
    // The camera is switched on before the room is created, because CreateRoom ends by focusing
    // the framing.
    EnableRoomCamera();
    CreateRoom();
}

void MetaGameDebugController::CreateRoom() {
    auto* provider = _roomProvider.Get();
    if (!provider) return;
    auto& meta = MetaGameDataSaver::Instance().Data();
    const RoomKey key = meta.CurrentRoomKey;
    const int unlocked = meta.GetUnlockedCount(key);
    // Lets go of the old room first, so the member doesn't refer to it while the provider makes
    // the next one.
    _room = {};
    _room = engine::Ref<Room>(provider->CreateRoom(key, unlocked, true));
    if (auto* framing = _framingController.Get()) framing->Focus();
}

// Nobody awaits the task, so it is tied to this object by the token cancelled on destroy.
void MetaGameDebugController::UnlockRoomPropAsync() {
    UnlockRoomProp(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> MetaGameDebugController::UnlockRoomProp(Self self, engine::CancellationToken ct) {
    auto* controller = self.Get();
    if (!controller) co_return;
    const RoomKey key = MetaGameDataSaver::Instance().Data().CurrentRoomKey;
    // With three props placed, at indices 0 to 2, the count 3 is the next index. A count equal to
    // propsSize means that the room is full.
    const int index = MetaGameDataSaver::Instance().Data().GetUnlockedCount(key);
    auto* room = controller->_room.Get();
    if (index < 0 || index > Room::propsSize - 1 || !room) co_return;
    auto unlocking = Room::OnUnlockAsync(Room::Self(room), index, ct);
    const bool shown = co_await unlocking;
    // Counted once, by the one purchase that showed this prop.
    auto& meta = MetaGameDataSaver::Instance().Data();
    // Two quick requests can both start at index 3. The first raises the count to 4, so the second
    // finds 4 instead of 3 and saves nothing; a change of room during the wait stops it too.
    if (!shown || meta.CurrentRoomKey != key || meta.GetUnlockedCount(key) != index) co_return;
    meta.UnlockRoomProp(key);
    MetaGameDataSaver::Instance().Save();
}

engine::Vector3 MetaGameDebugController::GetLastUnlockedRoomPropPosition() const {
    auto* room = _room.Get();
    if (!room) return engine::Vector3::Zero();
    auto& meta = MetaGameDataSaver::Instance().Data();
    const int unlocked = meta.GetUnlockedCount(meta.CurrentRoomKey);
    if (unlocked <= 0) return engine::Vector3::Zero();
    // The count is one past the last prop placed: 4 unlocked gives index 3. Zero is returned above
    // when there is no room or no prop.
    return room->GetPropPosition(unlocked - 1);
}

void MetaGameDebugController::UnlockNextRoom() {
    MetaGameDataSaver::Instance().Data().UnlockRoom();
    MetaGameDataSaver::Instance().Save();
    // CreateRoom takes its key from the saved data, so it has to follow the unlock.
    CreateRoom();
}

void MetaGameDebugController::ResetAllRoom() {
    MetaGameDataSaver::Instance().Delete();
    CreateRoom();
}

void MetaGameDebugController::EnableRoomCamera() {
    if (auto* framing = _framingController.Get()) framing->GetGameObject()->SetActive(true);
}

void MetaGameDebugController::DisableRoomCamera() {
    if (auto* framing = _framingController.Get()) framing->GetGameObject()->SetActive(false);
}

}  // namespace Game::DevTools
