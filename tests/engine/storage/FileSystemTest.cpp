/*
 * Runs the static functions of FileSystem against real folders: the rule for bare names, atomic
 * writes, reads, moves, deletes, folder creation and listing. The tests that touch the disk each
 * make their own TempFolder and build paths with its File(), so one test's files don't reach
 * another's. The atomic write tests look at the folder through std::filesystem rather than
 * ListFiles, so a stray temporary shows up whatever ListFiles would report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/storage/FileSystem.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace engine;
using storagetest::TempFolder;

namespace {

// Names files and folders alike, one level deep. directory_iterator gives no fixed order, so the
// names are sorted before they are compared.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(FileSystem, BareFileNames) {
    using namespace std::string_literals;
    // The s suffix on "a\0b" keeps all three characters; a plain literal would end at the zero
    // byte and test the valid name "a". "..a" passes because the dots are refused as a whole name,
    // not as a prefix.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"a.jpg", true},        {"..a", true},    {"photo 1 (copy).png", true},
        {"é.png", true},        {"../x", false},  {"a/b", false},
        {"/abs", false},        {"", false},      {".", false},
        {"..", false},          {"a\\b", false},  {"a\0b"s, false},
        {"line\nbreak", false}, {"tab\t", false}, {"del\x7f", false},
    };
    for (const auto& [name, bare] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileSystem::IsBareFileName(name), bare);
        if (bare) {
            EXPECT_EQ(FileSystem::JoinBareFileName("/data/pics", name), "/data/pics/" + name);
        } else {
            try {
                FileSystem::JoinBareFileName("/data/pics", name);
                ADD_FAILURE() << "joined";
            } catch (const ArgumentException& e) {
                EXPECT_EQ(e.ParamName(), "name");
            }
        }
    }
    EXPECT_EQ(FileSystem::JoinBareFileName("/data/", "a.jpg"), "/data/a.jpg");
}

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempFolder temp;
    const std::string path = temp.File("picture.jpg");
    // The length is given because the data holds zero bytes: without it the string would stop
    // after \xff\xd8.
    const std::string bytes("\xff\xd8\0binary\0", 10);
    FileSystem::WriteFileAtomic(path, "old");
    FileSystem::WriteFileAtomic(path, bytes);
    EXPECT_EQ(FileSystem::ReadFile(path), bytes);
    FileSystem::WriteFileAtomic(temp.File("empty"), "");
    EXPECT_EQ(FileSystem::ReadAllBytes(temp.File("empty")), "");
    // The exact list matters: a temporary left by any of the three writes would be an extra entry.
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"empty", "picture.jpg"}));
}

TEST(FileSystem, FailedAtomicWriteRaisesIOExceptionAndRemovesTheTemporary) {
    TempFolder temp;
    EXPECT_THROW(FileSystem::WriteFileAtomic(temp.File("missing/a.png"), "x"), IOException);
    // A folder with something in it cannot be replaced by a file: the rename fails.
    std::filesystem::create_directories(temp.File("taken/inside"));
    EXPECT_THROW(FileSystem::WriteFileAtomic(temp.File("taken"), "x"), IOException);
    // Neither failure leaves a trace: the absent parent was not created, and no temporary lies
    // beside "taken".
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(FileSystem::DirectoryExists(temp.File("taken/inside")));
}

TEST(FileSystem, ReadDeleteMoveAndFolders) {
    TempFolder temp;
    const std::string a = temp.File("a.txt");
    const std::string b = temp.File("b.txt");
    // An absent file is an empty optional for ReadFile but an error for ReadAllBytes; a folder is
    // an error even for ReadFile.
    EXPECT_EQ(FileSystem::ReadFile(a), std::nullopt);
    EXPECT_THROW(FileSystem::ReadAllBytes(a), IOException);
    EXPECT_THROW(FileSystem::ReadFile(temp.Path()), IOException);
    EXPECT_FALSE(FileSystem::FileExists(temp.Path()));

    FileSystem::WriteFileAtomic(a, "first");
    FileSystem::WriteFileAtomic(b, "second");
    // The target exists, so the move replaces it: b goes from "second" to "first".
    FileSystem::MoveFile(a, b);
    EXPECT_FALSE(FileSystem::FileExists(a));
    EXPECT_EQ(FileSystem::ReadAllBytes(b), "first");
    EXPECT_THROW(FileSystem::MoveFile(a, b), IOException);

    EXPECT_TRUE(FileSystem::DeleteFile(b));
    EXPECT_FALSE(FileSystem::DeleteFile(b));

    FileSystem::EnsureDirectory(temp.File("x/y/z"));
    FileSystem::EnsureDirectory(temp.File("x/y/z"));
    EXPECT_TRUE(FileSystem::DirectoryExists(temp.File("x/y/z")));
    FileSystem::WriteFileAtomic(temp.File("file"), "");
    // A file in the way is an error, both as the folder itself and as a parent on its path.
    EXPECT_THROW(FileSystem::EnsureDirectory(temp.File("file")), IOException);
    EXPECT_THROW(FileSystem::EnsureDirectory(temp.File("file/sub")), IOException);
}

TEST(FileSystem, ListFilesNamesTheFilesAndLinksDirectlyInside) {
    TempFolder temp;
    EXPECT_TRUE(FileSystem::ListFiles(temp.File("missing")).empty());
    FileSystem::WriteFileAtomic(temp.File("b.jpg"), "b");
    FileSystem::WriteFileAtomic(temp.File("a.jpg"), "a");
    FileSystem::EnsureDirectory(temp.File("sub"));
    FileSystem::WriteFileAtomic(temp.File("sub/inner.jpg"), "i");
    // The link is listed although it points to a folder, while "sub" itself and the file in it are
    // not.
    std::filesystem::create_symlink(temp.File("sub"), temp.File("link"));
    EXPECT_EQ(FileSystem::ListFiles(temp.Path()), (std::vector<std::string>{"a.jpg", "b.jpg", "link"}));
}
