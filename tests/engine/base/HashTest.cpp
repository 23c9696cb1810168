#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Hash.h"
#include "engine/base/Random.h"

using namespace engine;

TEST(Hash, KnownDigestsAsLowercaseHex) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Bytes and text of the same content agree, including bytes past 0x7F.
    std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x80, 'a'};
    EXPECT_EQ(Md5Hex(bytes), Md5Hex(std::string_view("\x00\xFF\x80"
                                                     "a",
                                                     4)));
    EXPECT_EQ(ToHexString(std::vector<std::uint8_t>{0x0A, 0xBC}), "0abc");
}

TEST(Random, SecureBytesHaveTheRequestedLengthAndVary) {
    EXPECT_TRUE(SecureRandomBytes(0).empty());
    // Kept as text: g++ 12 at -O3 warns falsely (stringop-overread) inside a set of byte vectors.
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        auto bytes = SecureRandomBytes(16);
        ASSERT_EQ(bytes.size(), 16u);
        seen.insert(ToHexString(bytes));
    }
    EXPECT_EQ(seen.size(), 8u);
    // Past what the kernel hands out in one go without being interruptible: filled to the end.
    const auto large = SecureRandomBytes(1 << 20);
    ASSERT_EQ(large.size(), 1u << 20);
    EXPECT_NE(std::count(large.end() - 64, large.end(), std::uint8_t{0}), 64);
}
