/*
 * Runs the decoration room: creates and removes it through the room provider, switches lighting
 * and camera with it, and sells its props for stars. Progress lives in the saved meta game and
 * player records, not here; the count of unlocked props is also the index of the next one to buy.
 * Setup has to come first, since without a provider no room is created.
 */
#include "game/features/room_deco/MetaGameController.h"

#include "engine/core/GameObject.h"
#include "game/features/room_deco/Environment.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/Room.h"
#include "game/features/room_deco/RoomProvider.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

using SaveData::MetaGameDataSaver;
using SaveData::PlayerDataSaver;

void MetaGameController::Setup(FramingController* framing, RoomProvider* provider) {
    _framingController = engine::Ref<FramingController>(framing);
    _roomProvider = engine::Ref<RoomProvider>(provider);
}

// The provider holds the one room on show, whoever created it (the developer scene's tools too).
bool MetaGameController::IsCreatedRoom() const { return CurrentRoom() != nullptr; }
// The provider's answer wins even when it is null; _room counts only when there is no provider.
Room* MetaGameController::CurrentRoom() const {
    if (auto* provider = _roomProvider.Get()) return provider->CurrentRoom();
    return _room.Get();
}
FramingController* MetaGameController::Framing() const { return _framingController.Get(); }

void MetaGameController::CreateRoom() {
    if (!IsCreatedRoom()) CreateRoom(false);
}

void MetaGameController::CreateRoom(RoomKey roomKey) {
    if (!IsCreatedRoom()) CreateRoom(false, roomKey);
}

// Unlike the overloads without a flag, this one does not check for an existing room.
void MetaGameController::CreateRoom(bool isFirstOpen) {
    CreateRoom(isFirstOpen, MetaGameDataSaver::Instance().Data().CurrentRoomKey);
}

void MetaGameController::CreateRoom(bool isFirstOpen, RoomKey roomKey) {
    auto* provider = _roomProvider.Get();
    if (!provider) return;
    const int unlocked = MetaGameDataSaver::Instance().Data().GetUnlockedCount(roomKey);
    _room = engine::Ref<Room>(provider->CreateRoom(roomKey, unlocked, isFirstOpen));
    // Follows the creation because Focus looks for the framing targets present in the scene.
    if (auto* framing = _framingController.Get()) framing->Focus();
}

void MetaGameController::DestroyRoom() {
    if (auto* provider = _roomProvider.Get()) provider->RemoveRoom();
    _room = {};
}

void MetaGameController::ShowRoom() {
    if (auto* environment = EnvironmentController::Instance())
        environment->ChangeEnvironment(EnvironmentType::MetaGame);
    EnableRoomCamera();
}

void MetaGameController::HideRoom() {
    if (auto* environment = EnvironmentController::Instance())
        environment->ChangeEnvironment(EnvironmentType::MainGame);
    DisableRoomCamera();
}

void MetaGameController::EnableRoomCamera() {
    if (auto* framing = _framingController.Get()) framing->GetGameObject()->SetActive(true);
}

void MetaGameController::DisableRoomCamera() {
    if (auto* framing = _framingController.Get()) framing->GetGameObject()->SetActive(false);
}

float MetaGameController::GetUnlockRate() const {
    return GetUnlockRate(MetaGameDataSaver::Instance().Data().CurrentRoomKey);
}

float MetaGameController::GetUnlockRate(RoomKey roomKey) {
    // The casts avoid integer division: 3 of 10 props gives 0.3, not 0.
    return static_cast<float>(MetaGameDataSaver::Instance().Data().GetUnlockedCount(roomKey)) /
           static_cast<float>(Room::propsSize);
}

int MetaGameController::GetCurRoomUnlockedCount() {
    auto& meta = MetaGameDataSaver::Instance().Data();
    return meta.GetUnlockedCount(meta.CurrentRoomKey);
}

// The same as a count of at least propsSize, so a count above it also reads as complete.
bool MetaGameController::IsUnlockAll() { return GetCurRoomUnlockedCount() > Room::propsSize - 1; }

// Static and given a Ref because the controller may be destroyed while the task waits; the pointer
// is fetched again after the wait.
engine::Task<MetaGameController::UnlockResult> MetaGameController::UnlockRoomPropAsync(Self self,
                                                                                       engine::CancellationToken ct,
                                                                                       CompleteReward reward) {
    auto* controller = self.Get();
    if (!controller) co_return UnlockResult{};
    const RoomKey roomKey = MetaGameDataSaver::Instance().Data().CurrentRoomKey;
    const int propIndex = MetaGameDataSaver::Instance().Data().GetUnlockedCount(roomKey);
    // A damaged record can hold any count: only 0..9 name a prop and a price.
    if (propIndex < 0 || propIndex >= Room::propsSize || !controller->IsCreatedRoom()) co_return UnlockResult{};
    const int need = Global::NeedStarForUnlockRoomPropMap[static_cast<std::size_t>(propIndex)];
    // Checked before the animation, so a prop the player cannot pay for never starts to appear.
    if (PlayerDataSaver::Instance().Data().StarNum < need) co_return UnlockResult{};

    auto unlocking = Room::OnUnlockAsync(Room::Self(controller->CurrentRoom()), propIndex, ct);
    const bool shown = co_await unlocking;
    controller = self.Get();
    if (!shown || !controller || ct.IsCancellationRequested()) co_return UnlockResult{};

    // The animation took frames: the stars, the room and the count may have changed meanwhile.
    auto& player = PlayerDataSaver::Instance().Data();
    auto& meta = MetaGameDataSaver::Instance().Data();
    // If two calls animate the same prop, the first to get here raises the count and the second
    // then stops without paying.
    if (meta.CurrentRoomKey != roomKey || meta.GetUnlockedCount(roomKey) != propIndex || player.StarNum < need)
        co_return UnlockResult{};
    // True for the last prop only: index 9 of 10.
    const bool completes = propIndex + 1 == Room::propsSize;
    player.StarNum -= need;
    meta.UnlockRoomProp(roomKey);
    if (completes) {
        player.GemNum += reward.Gems;
        player.HintNum += reward.Hints;
    }
    // Stars, reward and prop count go out in one batch, so that a save does not hold the payment
    // without the prop.
    SaveData::SaveRecordsTogether(
        {PlayerDataSaver::Instance().BatchWrite(), MetaGameDataSaver::Instance().BatchWrite()});
    // Reached only after the purchase is saved, so abandoned attempts are not reported.
    Analytics::UnlockRoomProp(roomKey, propIndex);
    co_return UnlockResult{true, completes};
}

void MetaGameController::UnlockNextRoom() {
    MetaGameDataSaver::Instance().Data().UnlockRoom();
    MetaGameDataSaver::Instance().Save();
    // Reads CurrentRoomKey from the record, so it has to follow UnlockRoom; true marks a first
    // opening.
    CreateRoom(true);
}

engine::Vector3 MetaGameController::GetLastUnlockedRoomPropPosition() const {
    auto* room = CurrentRoom();
    const int unlocked = GetCurRoomUnlockedCount();
    if (!room || unlocked <= 0) return engine::Vector3::Zero();
    // Props unlock in index order, so with 4 unlocked the last one is index 3.
    return room->GetPropPosition(unlocked - 1);
}

}  // namespace Game
