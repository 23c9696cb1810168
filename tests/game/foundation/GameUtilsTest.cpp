/*
 * Runs GameUtils on engine objects and compares the answers with fixed values: a Guid turned into
 * text for picture names, the gems for a number, and a layer given by name to a transform and what
 * hangs below it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"
#include "engine/core/GameObject.h"
#include "game/foundation/core/GameUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class GameUtilsTest : public enginetest::EngineTest {};

TEST_F(GameUtilsTest, GuidTextForPictureNames) {
    EXPECT_EQ(GameUtils::EncodeGuidToBase64URL(engine::Guid::Empty()), std::string(22, 'A'));
    // A Guid has 128 bits, so at six bits a character it takes 22 characters, and no '=' padding
    // follows.
    EXPECT_EQ(GameUtils::EncodeGuidToBase64URL(engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")),
              "MyIRAFVEd2aImaq7zN3u_w");
    for (int i = 0; i < 20; ++i) {
        std::string text = GameUtils::EncodeGuidToBase64URL(engine::Guid::NewGuid());
        EXPECT_EQ(text.size(), 22u);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << text;
    }
    // The gems do not rise steadily: 256 gives 10 but 512 gives 5, so each number is checked by
    // itself.
    EXPECT_EQ(GameUtils::CalcAchievedGem(512), 5);
    EXPECT_EQ(GameUtils::CalcAchievedGem(256), 10);
    EXPECT_EQ(GameUtils::CalcAchievedGem(1024), 10);
    EXPECT_EQ(GameUtils::CalcAchievedGem(2048), 20);
    EXPECT_EQ(GameUtils::CalcAchievedGem(8192), 40);
}

TEST_F(GameUtilsTest, LayersChangeOverTheWholeSubtree) {
    auto* root = engine::GameObject::Create("Piece");
    auto* child = engine::GameObject::Create("Child", root->GetTransform());
    auto* grandChild = engine::GameObject::Create("GrandChild", child->GetTransform());
    auto* outside = engine::GameObject::Create("Outside");
    GameUtils::ChangeLayersRecursively(root->GetTransform(), "Piece");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(grandChild->Layer(), 8);
    EXPECT_EQ(outside->Layer(), 0);
    // Starting at the child moves the grandchild from 8 to 5 and leaves the root at 8, as the walk
    // goes downwards.
    GameUtils::ChangeLayersRecursively(child->GetTransform(), "UI");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(grandChild->Layer(), 5);
    EXPECT_THROW(GameUtils::ChangeLayersRecursively(root->GetTransform(), "Pieces"), engine::ArgumentException);
}

}  // namespace
