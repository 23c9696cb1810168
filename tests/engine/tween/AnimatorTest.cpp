#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public enginetest::EngineTest {
protected:
    // A prop that grows in over half a second, then idles with a slow bob.
    Animator* Prop() {
        auto* object = GameObject::Create("Prop");
        object->GetTransform()->SetLocalScale({2, 2, 2});
        object->GetTransform()->SetLocalPosition({0, 1, 0});
        auto* animator = object->AddComponent<Animator>();
        animator->SetEnabled(false);
        AnimatorState appear;
        appear.Name = "Appear";
        appear.Length = 0.5f;
        appear.Scale = AnimationCurve::Linear(0, 0, 1, 1);
        animator->AddState(appear);
        AnimatorState idle;
        idle.Name = "Idle";
        idle.Length = 2.0f;
        idle.Loop = true;
        idle.OffsetY = AnimationCurve::FromPoints({{0, 0}, {0.5f, 0.1f}, {1, 0}});
        animator->AddState(idle);
        AnimatorState open;
        open.Name = "Open";
        open.Length = 0.2f;
        open.SpinY = AnimationCurve::Linear(0, 0, 1, 90);
        animator->AddState(open);
        animator->AddTrigger("Open", "Open");
        return animator;
    }
};

TEST_F(AnimatorTest, EnablingPlaysTheEntryStateWhoseNormalisedTimeRunsPastOne) {
    Animator* animator = Prop();
    Transform* t = animator->GetTransform();
    EXPECT_EQ(animator->EntryState(), "Appear");
    animator->SetEnabled(true);
    // The first pose applies at once, before any frame: nothing pops in at full size.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Appear");
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0);

    _frames.Step(5);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Appear"));
    EXPECT_NEAR(info.NormalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(t->LocalScale().x, 1, 1e-4f);  // half of the rest scale 2
    _frames.Step(7);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
    EXPECT_NEAR(t->LocalScale().x, 2, 1e-4f);                      // held at the end pose
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).Name, "");  // one layer only
}

TEST_F(AnimatorTest, PlayByNameTriggersAndReenablingStartOver) {
    Animator* animator = Prop();
    Transform* t = animator->GetTransform();
    animator->SetEnabled(true);
    animator->Play("Idle");
    EXPECT_NEAR(t->LocalScale().x, 0, 1e-4f);  // Idle has no scale curve: it keeps Appear's first pose
    _frames.Step(20);                          // half the loop: the bob's peak
    EXPECT_NEAR(t->LocalPosition().y, 1.1f, 1e-3f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f, 1e-4f);
    _frames.Step(40);  // a loop later: back at the top of the bob, the time counting loops
    EXPECT_NEAR(t->LocalPosition().y, 1.1f, 1e-3f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.5f, 1e-4f);

    animator->Play("NoSuchState");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Idle");

    animator->SetTrigger("Open");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Idle");  // taken at the next update
    _frames.Step(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Open");
    _frames.Step(4);
    EXPECT_NEAR(Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(0, 90, 0)), 0, 0.1f);

    // A disabled animator holds its state; enabling it again starts the entry state over.
    animator->SetEnabled(false);
    _frames.Step(3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Open");
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Appear");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
}

TEST_F(AnimatorTest, AnAnimatorBuiltInPlaceStartsWithItsFirstState) {
    auto* object = GameObject::Create("Label");
    auto* animator = object->AddComponent<Animator>();  // enabled at once, no states yet
    AnimatorState hidden;
    hidden.Name = "Hidden";
    hidden.Scale = AnimationCurve::Linear(0, 0, 1, 0);
    animator->AddState(hidden);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name, "Hidden");
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 0);
}

}  // namespace
