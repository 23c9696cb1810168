/*
 * Scrolls a carousel by call and by pointer and checks which item is nearest the centre and when a
 * stop is reported. The fixture builds the view, its content and the items, and counts the stop
 * events; the tests then step frames and read the state. Scrolls to an item and a jump raise no
 * stop, while a flick raises one after it has slowed down.
 */
#include <gtest/gtest.h>

#include "engine/ui/Carousel.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 400x200 view at (50, 100) holding seven 100-wide items 20 apart.
class CarouselTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* image = MakeImage("Carousel", canvas->GetTransform(), {50, 100, 400, 200});
        image->GetGameObject()->AddComponent<RectMask2D>();
        _carousel = image->GetGameObject()->AddComponent<Carousel>();
        auto* content = dynamic_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("Content", image->GetTransform())->GetTransform());
        _carousel->SetContent(content);
        // The items are all made at the same place. LayoutItems then spreads them 100 + 20 = 120
        // apart, so item 3 lies 360 from the centre while item 0 is on it.
        for (int i = 0; i < 7; ++i) {
            auto* item = MakeRect("Item" + std::to_string(i), content, {0, 0, 100, 150});
            _items.push_back(item);
        }
        _carousel->LayoutItems(100, 20);
        _carousel->OnStop().AddListener([this] { ++_stops; });
    }

    Carousel* _carousel = nullptr;
    std::vector<RectTransform*> _items;
    int _stops = 0;
};

TEST_F(CarouselTest, ItemsComeToTheCentreAndTheNearestIsTheFirstAmongEquals) {
    _frames.Step(1);
    EXPECT_EQ(_carousel->NearestItem(), _items[0]);
    EXPECT_NEAR(_carousel->OffsetFromCentre(_items[0]), 0, 0.01);
    EXPECT_NEAR(_carousel->OffsetFromCentre(_items[3]), 360, 0.01);
    _carousel->ScrollToItem(_items[6]);
    EXPECT_TRUE(_carousel->IsScrollingToTarget());
    // The scroll takes time: it is still running after 0.15 s and has arrived after 0.35 s.
    _frames.Step(3, 0.05);
    EXPECT_TRUE(_carousel->IsScrollingToTarget());
    _frames.Step(4, 0.05);
    EXPECT_FALSE(_carousel->IsScrollingToTarget());
    EXPECT_EQ(_carousel->NearestItem(), _items[6]);
    EXPECT_NEAR(_carousel->OffsetFromCentre(_items[6]), 0, 0.01);
    // Halfway between two items, the left one wins.
    _carousel->ScrollToItem(_items[2], 0);
    auto* content = _carousel->Content();
    content->SetAnchoredPosition(content->AnchoredPosition() - Vector2(60, 0));
    EXPECT_EQ(_carousel->NearestItem(), _items[2]);
    EXPECT_EQ(_stops, 0);
}

TEST_F(CarouselTest, AFlickRaisesOneStopOnlyOnceItHasSlowedDown) {
    _frames.Step(1);
    _input->DragOverFrames({400, 200}, {100, 200}, 3);
    _frames.Step(4, 0.05);
    EXPECT_TRUE(_carousel->IsWaitingStopNaturally());
    EXPECT_FALSE(_carousel->IsScrollingFreeByHand());
    EXPECT_GT(std::fabs(_carousel->Velocity().x), _carousel->StopVelocityThreshold());
    EXPECT_EQ(_stops, 0);
    // The limit of 200 frames keeps a carousel that never settles from looping forever.
    const int frames = _frames.StepUntil([&] { return _stops > 0; }, 200);
    ASSERT_GT(frames, 0);
    EXPECT_LT(std::fabs(_carousel->Velocity().x), _carousel->StopVelocityThreshold());
    // The carousel is at rest during these frames, and being below the threshold must not raise
    // the event again.
    _frames.Step(20, 0.05);
    EXPECT_EQ(_stops, 1);
    // A drag that begins ends a scroll to an item.
    _carousel->ScrollToItem(_items[0]);
    _input->DragOverFrames({200, 200}, {260, 200}, 3);
    // The state is read while the drag is still going on, so the carousel counts as moved by hand.
    _frames.Step(2, 0.05);
    EXPECT_FALSE(_carousel->IsScrollingToTarget());
    EXPECT_TRUE(_carousel->IsScrollingFreeByHand());
}

}  // namespace
