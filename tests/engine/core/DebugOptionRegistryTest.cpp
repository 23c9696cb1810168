/*
 * Debug options of each kind are registered with small getters and setters over the fixture's own
 * fields, then changed by "Name=value" text or invoked by name. The registry stands between that
 * text and the setters: it checks and normalizes a value for the option's kind, reports refusals
 * through an error string and keeps exceptions from actions inside. The tests read values back
 * through the registry, so a refused assignment shows as an unchanged value.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/DebugOptionRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DebugOption;
using engine::DebugOptionKind;
using engine::DebugOptionRegistry;

class DebugOptionRegistryTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry.Add({"General", "Boom", "", DebugOptionKind::Action, nullptr, nullptr, {}, [] {
                          throw std::runtime_error("Test Exception");
                      }});
        // std::stoi throws on text without a number or out of range and ignores trailing
        // characters, so this setter relies on the registry to let only whole, fitting integers
        // through.
        registry.Add({"Game",
                      "Level",
                      "",
                      DebugOptionKind::Int,
                      [this] { return std::to_string(level); },
                      [this](const std::string& v) { level = std::stoi(v); },
                      {},
                      nullptr});
        // The setter knows just the exact word "true", so spellings such as "ON" must have been
        // turned into it by then.
        registry.Add({"Level",
                      "TargetNormal",
                      "Normal",
                      DebugOptionKind::Bool,
                      [this] { return flag ? "true" : "false"; },
                      [this](const std::string& v) { flag = v == "true"; },
                      {},
                      nullptr});
        registry.Add({"Event",
                      "Difficulty",
                      "",
                      DebugOptionKind::Enum,
                      [this] { return choice; },
                      [this](const std::string& v) { choice = v; },
                      {"Normal", "Hard", "Expert"},
                      nullptr});
        // Without a setter the option is read-only.
        registry.Add(
            {"AB", "Pattern", "", DebugOptionKind::Int, [] { return std::string("1"); }, nullptr, {}, nullptr});
    }

    DebugOptionRegistry registry;
    int level = 1;
    bool flag = false;
    std::string choice = "Normal";
};

TEST_F(DebugOptionRegistryTest, ValuesAreCheckedAgainstTheirKindBeforeTheSetterSeesThem) {
    // The rows run in order against one registry, so the expected value carries over: once Level
    // is -3, the refused rows after it must still read -3.
    struct Case {
        const char* assignment;
        bool accepted;
        const char* option;
        const char* readBack;
    };
    // 99999999999 is all digits but does not fit an int, whose largest value is 2147483647 at 32
    // bits. "hard" is stored with the spelling of the listed choice, "Hard". Rows whose name has
    // no value to read check Pattern instead.
    const Case cases[] = {
        {"Level=42", true, "Level", "42"},
        {"Level=-3", true, "Level", "-3"},
        {"Level=4x", false, "Level", "-3"},
        {"Level=99999999999", false, "Level", "-3"},
        {"TargetNormal=ON", true, "TargetNormal", "true"},
        {"TargetNormal=0", true, "TargetNormal", "false"},
        {"TargetNormal=maybe", false, "TargetNormal", "false"},
        {"Difficulty=hard", true, "Difficulty", "Hard"},
        {"Difficulty=Impossible", false, "Difficulty", "Hard"},
        {"Pattern=3", false, "Pattern", "1"},
        {"Boom=1", false, "Pattern", "1"},
        {"NoSuch=1", false, "Pattern", "1"},
        {"=1", false, "Pattern", "1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(registry.ApplyAssignment(c.assignment, &error), c.accepted) << c.assignment;
        // An error text is given exactly when the assignment is refused.
        EXPECT_EQ(error.empty(), c.accepted) << c.assignment << ": " << error;
        EXPECT_EQ(registry.GetValue(c.option), c.readBack) << c.assignment;
    }
}

TEST_F(DebugOptionRegistryTest, AThrowingActionIsLoggedAndDoesNotEscape) {
    std::string error;
    EXPECT_FALSE(registry.Invoke("Boom", &error));
    EXPECT_NE(error.find("Test Exception"), std::string::npos);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Test Exception"));
    // Level has no action to run, and the error argument may be left out.
    EXPECT_FALSE(registry.Invoke("Level"));
}

TEST_F(DebugOptionRegistryTest, RowsKeepTheirOrderAndCategoriesTheirFirstAppearance) {
    registry.Add({"Game", "Gem", "", DebugOptionKind::Int, [] { return std::string("0"); }, nullptr, {}, nullptr});
    // The same category and name replace the earlier entry in its place: five options plus Gem
    // make six, with Boom still at index 0.
    registry.Add({"General", "Boom", "Replaced", DebugOptionKind::Action, nullptr, nullptr, {}, [] {}});
    EXPECT_EQ(registry.Categories(), (std::vector<std::string>{"General", "Game", "Level", "Event", "AB"}));
    ASSERT_EQ(registry.Options().size(), 6u);
    EXPECT_EQ(registry.Options()[0].ShownLabel(), "Replaced");
    EXPECT_EQ(registry.Options()[5].Name, "Gem");
    EXPECT_TRUE(registry.Find("Pattern")->IsReadOnly());
    // This runs the replacement action; the original one would have thrown and given false.
    EXPECT_TRUE(registry.Invoke("Boom"));
}

}  // namespace
