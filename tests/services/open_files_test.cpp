/*
 * Checks how OpenFiles numbers, counts and closes files, using real files in a temporary folder.
 * SetUp makes the folder before each test and TearDown removes it with its contents, so one test
 * does not see files from another.
 */
#include "services/open_files.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace quantera {
namespace {

class OpenFilesTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    void SetUp() override {
        // The test's name becomes part of the folder name, which keeps different tests apart when
        // they run at once.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::temp_directory_path() / ("quantera-open-files-" + test);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    OpenFiles files_;
};

TEST_F(OpenFilesTest, GivesTheNextFreeFileNumber) {
    EXPECT_EQ(files_.open(path("a.txt"), std::ios::out), 1);
    EXPECT_EQ(files_.open(path("b.txt"), std::ios::out), 2);
    // Number 1 falls free while 2 stays open, so the next file gets 1 and not 3.
    files_.close(1);
    EXPECT_EQ(files_.file(1), nullptr);
    EXPECT_EQ(files_.open(path("c.txt"), std::ios::out), 1);
    EXPECT_EQ(files_.count(), 2u);
}

TEST_F(OpenFilesTest, AFileThatCannotBeOpenedGetsNoNumber) {
    EXPECT_EQ(files_.open(path("missing/a.txt"), std::ios::in), 0);
    EXPECT_EQ(files_.count(), 0u);
}

TEST_F(OpenFilesTest, CloseAllFlushesAndClosesEveryFile) {
    const int number = files_.open(path("a.txt"), std::ios::out);
    *files_.file(number) << "kept\r\n";
    files_.closeAll();
    EXPECT_EQ(files_.count(), 0u);
    // Four letters plus a carriage return and a line feed make 6 bytes.
    EXPECT_EQ(std::filesystem::file_size(path("a.txt")), 6u);
}

} // namespace
} // namespace quantera
