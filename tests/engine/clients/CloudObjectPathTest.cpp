/*
 * Covers the string helpers around cloud storage: the object path check, the gs URL parser that
 * holds its path to similar rules, random ids, and shortening links for the log. Most cases are
 * rejections, as these inputs are judged on form alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/clients/Redaction.h"
#include "engine/clients/cloud/CloudObjectPath.h"

using namespace engine;

TEST(CloudObjectPathTest, OnlyRelativePathsOfPlainSegmentsAreSafe) {
    // Dots are refused only as a whole segment, so ..a and b.. pass.
    for (const char* path : {"a.jpg", "CustomPuzzle/abc.jpg", "a/b/c", "..a/b..", "x y/z"})
        EXPECT_TRUE(IsSafeObjectPath(path)) << path;
    for (const char* path : {"", "/a", "a/", "a//b", "..", "a/../b", "./a", "a/.", "a\\b", "a\nb", "a\tb"})
        EXPECT_FALSE(IsSafeObjectPath(path)) << path;
}

TEST(CloudObjectPathTest, StorageUrlsNeedTheSchemeABareBucketAndASafePath) {
    // The bucket ends at the first slash after the scheme; later slashes belong to the path.
    auto parsed = StorageUrl::Parse("gs://bucket-1/CustomPuzzle/a.jpg");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Bucket, "bucket-1");
    EXPECT_EQ(parsed->Path, "CustomPuzzle/a.jpg");
    EXPECT_EQ(parsed->ToString(), "gs://bucket-1/CustomPuzzle/a.jpg");
    for (const char* url : {"https://bucket/a", "gs://bucket", "gs://bucket/", "gs://../a", "gs:///a", "gs://b/../a"})
        EXPECT_FALSE(StorageUrl::Parse(url)) << url;
}

TEST(CloudObjectPathTest, RandomIdsAreUrlSafeAndDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        auto id = RandomUrlSafeId(20);
        EXPECT_EQ(id.size(), 20u);
        // These 64 symbols need no escaping in a URL.
        EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST(CloudObjectPathTest, LinksLoseTheirQueryInLogs) {
    EXPECT_EQ(RedactLinkForLog("quorbin://lumadex/5?token=abc"), "quorbin://lumadex/5?<redacted>");
    // A fragment is cut like a query, and the marker starts with a question mark in both cases.
    EXPECT_EQ(RedactLinkForLog("https://a.example/p#frag"), "https://a.example/p?<redacted>");
    EXPECT_EQ(RedactLinkForLog("https://a.example/p"), "https://a.example/p");
}
