/*
 * Pins the engine clock to chosen local times and checks that the anniversary lasts through
 * midnight of 1 December 2024 and is over one second later. It then closes the anniversary early
 * through the remote switch. Both overrides are static state, which is why the fixture resets the
 * clock after each test.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;
using engine::DateTime;

class AnniversaryUtilsTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        engine::DateTime::ResetClock();
        EngineTest::TearDown();
    }
    static void SetLocalNow(DateTime local) {
        // The clock hook delivers UTC ticks, so the local time is converted first.
        std::int64_t utc = local.ToUniversalTime().Ticks();
        engine::DateTime::SetClockForTests([utc] { return utc; });
    }
};

TEST_F(AnniversaryUtilsTest, TheAnniversaryIsOpenUntilItsEndInLocalTime) {
    SetLocalNow(DateTime(2024, 11, 30, 23, 59, 59));
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary());
    SetLocalNow(DateTime(2024, 12, 1, 0, 0, 0));
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary());
    SetLocalNow(DateTime(2024, 12, 1, 0, 0, 1));
    EXPECT_FALSE(AnniversaryUtils::IsOpenAnniversary());

    SetLocalNow(DateTime(2024, 6, 1));
    AnniversaryUtils::SetRemoteSwitch([] { return false; });
    EXPECT_FALSE(AnniversaryUtils::IsOpenAnniversary());
    // The load resets drop the switch installed above.
    engine::Application::RunOnLoadResets();
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary()) << "on by default";
}

}  // namespace
