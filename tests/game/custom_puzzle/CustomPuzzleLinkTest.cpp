#include <gtest/gtest.h>

#include <string>

#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"

namespace {

using Utility = Game::CustomPuzzleTextureFileUtility;

constexpr const char* Id = "AbCdEfGhIjKlMnOpQrSt-_";

TEST(CustomPuzzleLinkTest, LinksAndTheIdsTheyCarry) {
    struct Case {
        std::string Url;
        bool Valid;
        std::string Expected;
    };
    const std::string id = Id;
    const Case cases[] = {
        // The app's own form, and what the link receiver makes of a web link.
        {"quorbin://custom/" + id, true, id},
        {"QUORBIN://CUSTOM/" + id, true, id},
        {"quorbin://custom/" + id + "/", true, id},
        {"quorbin://custom/" + id + "?from=share", true, id},
        {"https://puzzles.example/custom/" + id + "?q=1", true, id},
        {"http://puzzles.example/a/custom/" + id, true, id},
        // The share page's link, as the game composes it.
        {"https://puzzles.example/quorbin_puzzles_preview.html?custom=" + id, true, id},
        {"https://puzzles.example/quorbin_puzzles_preview.html?a=1&custom=" + id + "&b=2", true, id},
        // Percent escapes are read, then the whole id must match.
        {"quorbin://custom/AbCdEfGhIjKlMnOpQrSt%2D_", true, id},
        {"https://x.example/p.html?custom=AbCdEfGhIjKlMnOpQrSt%2D_", true, id},
        // Another host with no custom path, other kinds, other schemes, not links at all.
        {"https://puzzles.example/other/" + id, true, ""},
        {"quorbin://lumadex/5", true, ""},
        {"ftp://custom/" + id, false, ""},
        {"file:///custom/" + id, false, ""},
        {"javascript:alert(1)//custom/" + id, false, ""},
        {"custom/" + id, false, ""},
        {"", false, ""},
        // Ids that are not exactly an id.
        {"quorbin://custom/" + id.substr(1), true, ""},
        {"quorbin://custom/" + id + "x", true, ""},
        {"quorbin://custom/", true, ""},
        {"quorbin://custom/AbCdEfGhIjKlMnOpQrSt+/", true, ""},
        {"quorbin://custom/..%2F..%2FetcEfGhIjKlMn", true, ""},
        {"quorbin://custom/%2E%2E%2FdEfGhIjKlMnOpQrSt", true, ""},
        {"https://x.example/p.html?custom=" + id + "%0A", true, ""},
        {"https://x.example/p.html?custom=" + id + "%00", true, ""},
        {"https://x.example/p.html?custom=..%2F" + id.substr(3), true, ""},
        {"https://x.example/p.html?custom=", true, ""},
        {"https://x.example/p.html?xcustom=" + id, true, ""},
        {"quorbin://custom/" + std::string(5000, 'a'), false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::IsValidUrl(c.Url), c.Valid) << c.Url;
        EXPECT_EQ(Utility::GetTextureNameFromDeepLink(c.Url), c.Expected) << c.Url;
    }
}

}  // namespace
