/*
 * Checks that SceneSingleton::Instance finds an active component of its type, answers null when
 * there is none, and finds the new one after the old is destroyed and the scene loaded again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/core/SceneSingleton.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

class Dialog : public SceneSingleton<Dialog> {};

class SceneSingletonTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(SceneSingletonTest, SkipsInactiveObjectsAndFollowsAReload) {
    // The builder runs at each load, so the second LoadScene makes a new Dialog.
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("dialog")->AddComponent<Dialog>(); });
    SceneManager::LoadScene("Game");
    auto* first = Dialog::Instance();
    ASSERT_NE(first, nullptr);
    first->GetGameObject()->SetActive(false);
    Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Dialog::Instance(), nullptr);

    SceneManager::LoadScene("Game");
    auto* second = Dialog::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Dialog::Instance(), second);

    second->GetGameObject()->SetActive(false);
    Object::DestroyImmediate(second->GetGameObject());
    auto* hidden = GameObject::Create("hidden");
    // Switched off before the Dialog is added, so that Dialog is not active until the last step;
    // the null answered meanwhile is not kept.
    hidden->SetActive(false);
    hidden->AddComponent<Dialog>();
    EXPECT_EQ(Dialog::Instance(), nullptr);
    hidden->SetActive(true);
    EXPECT_NE(Dialog::Instance(), nullptr);
}
