#include "engine/net/Uri.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::AbsoluteUri;

struct Case {
    std::string Text;
    bool Parses;
    std::string Scheme = {};
    std::string Host = {};
    std::optional<int> Port = {};
    std::string Path = {};
    std::string LocalPath = {};
    std::string Query = {};
    std::string Fragment = {};
};

TEST(UriTest, AbsoluteUrisAreReadAsTheTableSays) {
    const Case cases[] = {
        // scheme and host lower-cased, the path kept as written
        {"QUORBIN://LumaDex/5", true, "quorbin", "lumadex", {}, "/5", "/5"},
        {"https://Example.COM/Custom/Ab?x=1#top",
         true,
         "https",
         "example.com",
         {},
         "/Custom/Ab",
         "/Custom/Ab",
         "x=1",
         "top"},
        // ports and user info stripped
        {"http://example.com:8080/a", true, "http", "example.com", 8080, "/a", "/a"},
        {"http://example.com:/a", true, "http", "example.com", {}, "/a", "/a"},
        {"http://user:pass@Example.com:443/a", true, "http", "example.com", 443, "/a", "/a"},
        {"http://a@b@host/x", true, "http", "host", {}, "/x", "/x"},
        {"http://example.com:65536/", false},
        {"http://example.com:8x/", false},
        {"http://example.com:99999999999999999999/", false},
        // IPv6 hosts keep their brackets
        {"http://[::1]:8080/p", true, "http", "[::1]", 8080, "/p", "/p"},
        {"http://[FE80::A]/", true, "http", "[fe80::a]", {}, "/", "/"},
        {"http://[::1/p", false},
        {"http://[::1]x/p", false},
        {"http://[]/p", false},
        // empty path, empty host
        {"quorbin://lumadex", true, "quorbin", "lumadex", {}, "", ""},
        {"quorbin://lumadex?x#y", true, "quorbin", "lumadex", {}, "", "", "x", "y"},
        {"quorbin:///5", false},
        {"http://user@/5", false},
        // not absolute
        {"", false},
        {"lumadex/5", false},
        {"quorbin:lumadex/5", false},
        {"1http://host/", false},
        {"ht tp://host/", false},
        {"http://ho st/", false},
        {"http://host/a\nb", false},
        // percent-decoding of the local path: characters come out whole, delimiters stay escaped
        {"quorbin://custom/a%20b%C3%A9", true, "quorbin", "custom", {}, "/a%20b%C3%A9", "/a b\xC3\xA9"},
        {"quorbin://custom/%35", true, "quorbin", "custom", {}, "/%35", "/5"},
        {"quorbin://custom/a%2Fb%2fc", true, "quorbin", "custom", {}, "/a%2Fb%2fc", "/a%2Fb%2fc"},
        {"quorbin://custom/a%3Fb%23c%25d", true, "quorbin", "custom", {}, "/a%3Fb%23c%25d", "/a%3Fb%23c%25d"},
        {"quorbin://custom/%2E%2E/x/../y", true, "quorbin", "custom", {}, "/%2E%2E/x/../y", "/../x/../y"},
        {"quorbin://custom/%00a", true, "quorbin", "custom", {}, "/%00a", "/%00a"},
        {"quorbin://custom/50%/%4", true, "quorbin", "custom", {}, "/50%/%4", "/50%/%4"},
        // invalid UTF-8: escapes of it stay as written, raw bytes after the host are escaped
        {"quorbin://custom/%FF%C3", true, "quorbin", "custom", {}, "/%FF%C3", "/%FF%C3"},
        {"quorbin://custom/%C3%A9%FF", true, "quorbin", "custom", {}, "/%C3%A9%FF", "/\xC3\xA9%FF"},
        {"quorbin://custom/a\xFF"
         "b?q=\xC0",
         true,
         "quorbin",
         "custom",
         {},
         "/a\xFF"
         "b",
         "/a%FFb",
         "q=\xC0"},
        {"quorbin://cust\xFFom/a", false},
        {"quorbin://caf\xC3\xA9/a", true, "quorbin", "caf\xC3\xA9", {}, "/a", "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto uri = AbsoluteUri::Parse(c.Text);
        ASSERT_EQ(uri.has_value(), c.Parses);
        if (!uri) continue;
        EXPECT_EQ(uri->Scheme, c.Scheme);
        EXPECT_EQ(uri->Host, c.Host);
        EXPECT_EQ(uri->Port, c.Port);
        EXPECT_EQ(uri->Path, c.Path);
        EXPECT_EQ(uri->LocalPath(), c.LocalPath);
        EXPECT_EQ(uri->Query, c.Query);
        EXPECT_EQ(uri->Fragment, c.Fragment);
    }
}

TEST(UriTest, AHundredKilobyteLinkIsReadWhole) {
    const std::string path(100 * 1024, 'a');
    const auto uri = AbsoluteUri::Parse("https://example.com/" + path + "?" + path);
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->Path.size(), path.size() + 1);
    EXPECT_EQ(uri->Query, path);

    std::string escaped;
    for (int i = 0; i < 30 * 1024; ++i) escaped += "%41";
    const auto decoded = AbsoluteUri::Parse("quorbin://custom/" + escaped);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->LocalPath(), "/" + std::string(30 * 1024, 'A'));
    EXPECT_FALSE(AbsoluteUri::Parse(std::string(100 * 1024, 'a')));
}

}  // namespace
