/*
 * Checks how JsonWrite and JsonRead turn C++ values into JSON text and back, from single numbers
 * to nested records. Tile and Board are sample records whose ToJson and FromJson name each field,
 * and the tests compare both the written text and the value read back. Tables of Case objects hold
 * the small checks: RoundTrip builds those that must succeed, Refused those that must fail with an
 * exact message. The remaining tests cover whole records, missing and unknown fields, non-finite
 * numbers and a wide sample of float bit patterns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/JsonMapping.h"

using engine::JsonRead;
using engine::JsonWrite;
using engine::SaveStoreReadException;
using nlohmann::json;

namespace mapping {

enum class Colour : std::int32_t { Red = 0, Blue = 7, Sunset = -5 };
// High does not fit a signed byte, where 200 would become -56, so its round trip shows that the
// unsigned underlying type is respected.
enum class Small : std::uint8_t { Low = 1, High = 200 };

// Id and Locked default to values other than zero and false, so a read that leaves a field alone
// can be told from one that clears it.
struct Tile {
    std::int32_t Id = -1;
    bool Locked = true;
    std::optional<std::string> Label;
    bool operator==(const Tile&) const = default;
};

// The order of these calls does not show in the text: nlohmann::json keeps object keys sorted, so
// Label comes before Locked in the expected strings.
void ToJson(json& out, const Tile& tile) {
    JsonWrite(out, "Id", tile.Id);
    JsonWrite(out, "Locked", tile.Locked);
    JsonWrite(out, "Label", tile.Label);
}

void FromJson(const json& in, Tile& tile) {
    JsonRead(in, "Id", tile.Id);
    JsonRead(in, "Locked", tile.Locked);
    JsonRead(in, "Label", tile.Label);
}

// Every kind of value in one record, a private field and a C array among them.
class Board {
public:
    std::int32_t Width = 4;
    float Position[3] = {0, 0, 0};
    std::int64_t SavedTicks = 0;
    Colour Theme = Colour::Red;
    std::optional<std::vector<Tile>> Tiles;
    std::map<std::int32_t, Tile> ByCell;
    std::map<Colour, std::int32_t> CountByColour;
    std::unordered_map<std::string, std::vector<float>> Curves;
    Tile Selected;

    void SetSecret(std::string secret) { _secret = std::move(secret); }
    // A field left out here would let the round trip test pass even if that field were lost.
    // Position goes through std::equal because == on two C arrays compares their addresses.
    bool operator==(const Board& other) const {
        return Width == other.Width && std::equal(Position, Position + 3, other.Position) &&
               SavedTicks == other.SavedTicks && Theme == other.Theme && Tiles == other.Tiles &&
               ByCell == other.ByCell && CountByColour == other.CountByColour && Curves == other.Curves &&
               Selected == other.Selected && _secret == other._secret;
    }

private:
    // The default is not empty, so storing "" and reading it back shows that the field was really
    // read.
    std::string _secret = "default";

    // Defined inside the class, this pair can reach _secret and is found through its Board
    // argument, not by ordinary name lookup.
    friend void ToJson(json& out, const Board& board) {
        JsonWrite(out, "Width", board.Width);
        JsonWrite(out, "Position", board.Position);
        JsonWrite(out, "SavedTicks", board.SavedTicks);
        JsonWrite(out, "Theme", board.Theme);
        JsonWrite(out, "Tiles", board.Tiles);
        JsonWrite(out, "ByCell", board.ByCell);
        JsonWrite(out, "CountByColour", board.CountByColour);
        JsonWrite(out, "Curves", board.Curves);
        JsonWrite(out, "Selected", board.Selected);
        JsonWrite(out, "_secret", board._secret);
    }
    // Each key must match the one in ToJson. A misspelt key would raise no error, since a missing
    // field just keeps its default.
    friend void FromJson(const json& in, Board& board) {
        JsonRead(in, "Width", board.Width);
        JsonRead(in, "Position", board.Position);
        JsonRead(in, "SavedTicks", board.SavedTicks);
        JsonRead(in, "Theme", board.Theme);
        JsonRead(in, "Tiles", board.Tiles);
        JsonRead(in, "ByCell", board.ByCell);
        JsonRead(in, "CountByColour", board.CountByColour);
        JsonRead(in, "Curves", board.Curves);
        JsonRead(in, "Selected", board.Selected);
        JsonRead(in, "_secret", board._secret);
    }
};

}  // namespace mapping

using namespace mapping;

namespace {

// Hides the value type T behind a plain function, so checks on different types fit in one vector.
// Check runs later, inside the loop that puts Name into the failure trace.
struct Case {
    std::string Name;
    std::function<void()> Check;
};

// Writes `value` as field "F", compares the text, parses it back into a default value.
template <class T>
Case RoundTrip(std::string name, T value, std::string expectedText) {
    // Captured by value, because the parameters are gone by the time Check runs.
    return {name, [value, expectedText] {
                json object;
                JsonWrite(object, "F", value);
                EXPECT_EQ(object.dump(), "{\"F\":" + expectedText + "}");
                T back{};
                // Reads from the dumped text, not from the object in memory, so anything the text
                // loses is lost here too.
                JsonRead(json::parse(object.dump()), "F", back);
                EXPECT_TRUE(back == value);
            }};
}

// Reading `storedText` as field "F" into a T fails, with `message` in the error.
template <class T>
Case Refused(std::string name, std::string storedText, std::string message) {
    // The whole message must match, including the path to the bad value. An exception of another
    // type is not caught here and fails the test.
    return {name, [storedText, message] {
                T target{};
                try {
                    JsonRead(json::parse("{\"F\":" + storedText + "}"), "F", target);
                    ADD_FAILURE() << "read succeeded";
                } catch (const SaveStoreReadException& e) {
                    EXPECT_EQ(std::string(e.what()), message);
                }
            }};
}

}  // namespace

TEST(JsonMapping, EveryKindOfValueRoundTripsWithItsText) {
    const std::int64_t ticks = 638400000000000001;  // above 2^53: a double would lose the last digit
    // Floats are written with their own shortest digits: 0.1f gives 0.1, not the longer digits of
    // the same value widened to double. The twice-rounding case guards the way back, where
    // rounding text to double and then to float can land on a neighbouring float. An absent
    // optional is null, distinct from an empty string or list. Map keys become decimal text, so
    // the Sunset key is "-5".
    const std::vector<Case> cases = {
        RoundTrip<std::int32_t>("int32 min", std::numeric_limits<std::int32_t>::min(), "-2147483648"),
        RoundTrip<std::int32_t>("int32 max", std::numeric_limits<std::int32_t>::max(), "2147483647"),
        RoundTrip("bool", true, "true"),
        RoundTrip("ticks", ticks, "638400000000000001"),
        RoundTrip("int64 max", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"),
        RoundTrip("uint64 max", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"),
        RoundTrip("float shortest", 0.1f, "0.1"),
        RoundTrip("float whole", 3.0f, "3.0"),
        RoundTrip("float negative zero", -0.0f, "-0.0"),
        RoundTrip("float twice-rounding trap", 7.038531e-26f, "7.038531e-26"),
        RoundTrip("float max", std::numeric_limits<float>::max(), "3.4028235e+38"),
        RoundTrip("float tiny", std::numeric_limits<float>::denorm_min(), "1e-45"),
        RoundTrip("double", 0.1, "0.1"),
        RoundTrip("enum", Colour::Blue, "7"),
        RoundTrip("enum negative", Colour::Sunset, "-5"),
        RoundTrip("enum byte", Small::High, "200"),
        RoundTrip<std::string>("string", "Cat \"Tom\" é\n", R"("Cat \"Tom\" é\n")"),
        RoundTrip<std::string>("string empty", "", R"("")"),
        RoundTrip<std::optional<std::string>>("nullable string absent", std::nullopt, "null"),
        RoundTrip<std::optional<std::string>>("nullable string empty", "", R"("")"),
        RoundTrip<std::optional<std::vector<int>>>("nullable list absent", std::nullopt, "null"),
        RoundTrip<std::optional<std::vector<int>>>("nullable list empty", std::vector<int>{}, "[]"),
        RoundTrip<std::optional<std::vector<int>>>("nullable list", std::vector<int>{3, -1}, "[3,-1]"),
        RoundTrip<std::vector<bool>>("bool list", {true, false}, "[true,false]"),
        RoundTrip<std::array<float, 3>>("float vector", {1.5f, -0.25f, 0.1f}, "[1.5,-0.25,0.1]"),
        RoundTrip<std::map<int, std::string>>("int-keyed map", {{-3, "a"}, {10, "b"}}, R"({"-3":"a","10":"b"})"),
        RoundTrip<std::map<Colour, int>>("enum-keyed map", {{Colour::Sunset, 1}, {Colour::Blue, 2}},
                                         R"({"-5":1,"7":2})"),
        RoundTrip<std::map<std::string, int>>("string-keyed map", {{"", 1}, {"x y", 2}}, R"({"":1,"x y":2})"),
        RoundTrip<std::unordered_map<std::int64_t, bool>>("ticks-keyed map", {{ticks, true}},
                                                          R"({"638400000000000001":true})"),
        RoundTrip("nested record", Tile{12, false, "corner"}, R"({"Id":12,"Label":"corner","Locked":false})"),
        RoundTrip<std::map<int, std::vector<Tile>>>("records in lists in maps", {{2, {Tile{}, Tile{1, true, ""}}}},
                                                    R"({"2":[{"Id":-1,"Label":null,"Locked":true},)"
                                                    R"({"Id":1,"Label":"","Locked":true}]})"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

TEST(JsonMapping, WholeRecordWithPrivateFieldRoundTrips) {
    Board board;
    board.Width = 9;
    board.Position[0] = 0.1f;
    board.Position[1] = -2.5f;
    board.Position[2] = 1e-7f;
    board.SavedTicks = 638400000000000123;
    board.Theme = Colour::Sunset;
    // One label is absent and the other empty; the two must still differ after the trip.
    board.Tiles = std::vector<Tile>{Tile{1, false, std::nullopt}, Tile{2, true, ""}};
    board.ByCell = {{0, Tile{5, false, "a"}}, {-1, Tile{}}};
    board.CountByColour = {{Colour::Blue, 3}};
    board.Curves = {{"fade", {0.0f, 0.5f, 1.0f}}, {"none", {}}};
    board.Selected = Tile{7, false, "sel"};
    board.SetSecret("");

    Board back;
    JsonRead(json::parse(JsonWrite(board).dump()), back);
    EXPECT_EQ(back, board);
}

TEST(JsonMapping, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Board board;
    // Retired is no field of Board and is skipped. Selected gets Id 3 but stays locked, and Tiles,
    // not being in the text, stays without a value.
    JsonRead(json::parse(R"({"Width": 6, "Selected": {"Id": 3}, "Retired": [1, 2], "Theme": 7})"), board);
    Board expected;
    expected.Width = 6;
    expected.Theme = Colour::Blue;
    expected.Selected.Id = 3;  // the nested record keeps its other defaults too
    EXPECT_EQ(board, expected);
    EXPECT_FALSE(board.Tiles.has_value());

    // A stored list replaces the default one whole.
    std::vector<int> list = {9, 9, 9};
    // The result is {1}: the new element is neither appended to the three nines nor written over
    // just the first of them.
    JsonRead(json::parse(R"({"F": [1]})"), "F", list);
    EXPECT_EQ(list, std::vector<int>{1});
}

TEST(JsonMapping, WrongTypeOrRangeIsAReadErrorNamingTheField) {
    // The path in a message grows as the read goes deeper: a record adds .Name, a list adds a
    // zero-based [1], a map adds its quoted key. The deep case thus reaches the second tile's
    // label as F.Tiles[1].Label. Range follows the target type: 2147483648 is one above the int32
    // maximum, and key 300 is above the int8 maximum of 127. A key must be a number to its end, so
    // "1x" is refused rather than read as 1.
    const std::vector<Case> cases = {
        Refused<std::int32_t>("text for int", R"("5")", "field 'F': expected an integer, found a string"),
        Refused<std::int32_t>("fraction for int", "3.5", "field 'F': expected an integer, found a fractional number"),
        Refused<std::int32_t>("int32 overflow", "2147483648", "field 'F': integer 2147483648 is out of range"),
        Refused<std::uint8_t>("negative for unsigned", "-1", "field 'F': integer -1 is out of range"),
        Refused<bool>("number for bool", "1", "field 'F': expected a boolean, found an integer"),
        Refused<float>("text for float", R"("0.5")", "field 'F': expected a number, found a string"),
        Refused<float>("float overflow", "1e300", "field 'F': number 1e+300 is out of range for a float"),
        Refused<std::string>("null for plain string", "null", "field 'F': expected a string, found null"),
        Refused<Colour>("enum by name", R"("Blue")", "field 'F': expected an integer, found a string"),
        Refused<std::vector<int>>("object for list", "{}", "field 'F': expected an array, found an object"),
        Refused<std::vector<int>>("bad element", R"([1,"x"])", "field 'F[1]': expected an integer, found a string"),
        Refused<std::array<float, 3>>("short vector", "[1,2]", "field 'F': expected 3 elements, found 2"),
        Refused<std::map<int, int>>("text key", R"({"x":1})",
                                    R"(field 'F["x"]': map key "x" is not a decimal integer in range)"),
        Refused<std::map<int, int>>("trailing key text", R"({"1x":1})",
                                    R"(field 'F["1x"]': map key "1x" is not a decimal integer in range)"),
        Refused<std::map<std::int8_t, int>>("key out of range", R"({"300":1})",
                                            R"(field 'F["300"]': map key "300" is not a decimal integer in range)"),
        Refused<Tile>("list for record", "[]", "field 'F': expected an object, found an array"),
        Refused<Board>("deep path", R"({"Tiles":[{"Id":1},{"Label":5}]})",
                       "field 'F.Tiles[1].Label': expected a string, found an integer"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

TEST(JsonMapping, NonFiniteFloatIsRefusedOnWrite) {
    json object;
    // JSON has no form for NaN or infinity, and nlohmann::json would dump them as null, so the
    // write is refused before the value is lost.
    EXPECT_THROW(JsonWrite(object, "F", std::numeric_limits<float>::quiet_NaN()), engine::ArgumentException);
    EXPECT_THROW(JsonWrite(object, "F", std::numeric_limits<double>::infinity()), engine::ArgumentException);
}

// The shortest text of a float comes back through a double; spread samples over every exponent.
TEST(JsonMapping, FloatsRoundTripBitForBit) {
    // The counter has 64 bits because a 32-bit one would wrap before reaching 2^32 and loop for
    // ever. Each exponent spans 2^23 = 8388608 patterns, so a step of 65521 takes at least 128
    // samples from each, for both signs.
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 65521) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaNs are skipped because JsonWrite throws on them.
        if (!std::isfinite(value)) continue;
        float back = 0;
        JsonRead(json::parse(JsonWrite(value).dump()), back);
        // Comparing bits also tells -0.0 from 0.0, which == treats as equal. ASSERT stops at the
        // first mismatch instead of reporting thousands.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << value;
    }
}
