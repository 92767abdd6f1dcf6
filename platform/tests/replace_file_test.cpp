/*
 * Checks that saving a file either replaces the whole content or leaves the old file as it was,
 * with no temporary file "<name>.new" left beside it. The tests put an old file or an obstacle in
 * the fixture's temporary folder, save over it, then look at content, mode and leftovers. Cases
 * that need a resource limit or fewer rights do the save in a child process and hand the verdict
 * back as its exit status, while the parent inspects the files.
 */
#include "platform/replace_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// 38 bytes against the 9 of kNew: writing over the old content without cutting it off would leave
// 29 old bytes at the end.
const std::string kOld = "the old table, longer than the new one";
const std::string kNew = "new table";

ReplaceFileResult replace_with(const std::string& path, const std::string& content) {
    return replace_file(path.c_str(), content.data(), content.size());
}

// Follows symbolic links and drops the file type bits. A failed stat gives 0, which no test
// expects, so a missing file fails the comparison.
mode_t mode_of(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class ReplaceFile : public testing::Test {
protected:
    // The umask belongs to the whole process and decides the mode of new files, so it is fixed
    // here for the expected modes to hold in any shell, and put back even after a failed
    // assertion.
    void SetUp() override { saved_umask_ = ::umask(022); }
    void TearDown() override { ::umask(saved_umask_); }

    // A folder that a player without root's rights may enter.
    void open_folder_to_everyone() { ASSERT_EQ(0, ::chmod(dir_.path().c_str(), 0777)); }

    TempDir dir_{TempDir::Mode::enter};
    mode_t saved_umask_ = 0;
};

TEST_F(ReplaceFile, WritesANewFileWithTheUsualModeAndLeavesNoTemporaryFile) {
    const ReplaceFileResult result = replace_with("scores.dat", kNew);
    EXPECT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(kNew, read_file("scores.dat"));
    EXPECT_EQ(0644u, mode_of("scores.dat"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(ReplaceFile, ANewFileTakesTheModeAskedForLessTheUmask) {
    EXPECT_TRUE(replace_file("topten", kNew.data(), kNew.size(), 0660).ok());
    EXPECT_EQ(0640u, mode_of("topten"));  // the umask 022 takes the group's write bit
    ::umask(0);
    EXPECT_TRUE(replace_file("other", kNew.data(), kNew.size(), 0660).ok());
    EXPECT_EQ(0660u, mode_of("other"));
    // An old file keeps its own mode whatever a new one would get.
    ASSERT_EQ(0, ::chmod("topten", 0604));
    // The umask is 0 here, so a new file would get 0660; 0604 can only come from the old file.
    EXPECT_TRUE(replace_file("topten", kOld.data(), kOld.size(), 0660).ok());
    EXPECT_EQ(0604u, mode_of("topten"));
}

TEST_F(ReplaceFile, ReplacesAnOldFileWholeAndKeepsItsMode) {
    write_file("scores.dat", kOld);
    ASSERT_EQ(0, ::chmod("scores.dat", 0640));
    EXPECT_TRUE(replace_with("scores.dat", kNew).ok());
    EXPECT_EQ(kNew, read_file("scores.dat"));
    EXPECT_EQ(0640u, mode_of("scores.dat"));
    // Zero bytes are valid content: the save succeeds and leaves an empty file.
    EXPECT_TRUE(replace_with("scores.dat", "").ok());
    EXPECT_EQ("", read_file("scores.dat"));
}

TEST_F(ReplaceFile, WritesIntoAnotherFolderAndFollowsASymbolicLink) {
    write_file("keep/scores.dat", kOld);
    ASSERT_EQ(0, ::symlink("keep/scores.dat", "link.dat"));
    EXPECT_TRUE(replace_with("link.dat", kNew).ok());
    EXPECT_EQ(kNew, read_file("keep/scores.dat"));
    // lstat looks at the link itself. Renaming onto the link's own name would turn it into a plain
    // file and leave the old table in keep.
    struct stat link;
    ASSERT_EQ(0, ::lstat("link.dat", &link));
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_FALSE(file_exists("keep/scores.dat.new"));
}

TEST_F(ReplaceFile, ATemporaryFileLeftByAKilledSaveIsReplaced) {
    write_file("scores.dat", kOld);
    // One byte longer than kNew, so writing over it without truncating would also show.
    write_file("scores.dat.new", "half a tab");
    EXPECT_TRUE(replace_with("scores.dat", kNew).ok());
    EXPECT_EQ(kNew, read_file("scores.dat"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(ReplaceFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    write_file("scores.dat", kOld);
    // A file size limit below the content makes the write fail as a full disk does.
    const int status = run_in_child([] {
        // By default SIGXFSZ ends the process at the limit; ignored, it lets the write fail with
        // EFBIG. The limit of 4 bytes is below the 9 of kNew and lasts as long as the child, so
        // the parent's writes are unaffected.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 101;
        const ReplaceFileResult result = replace_with("scores.dat", kNew);
        return result.error == EFBIG ? 0 : 102;
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ(kOld, read_file("scores.dat"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(ReplaceFile, AFolderInTheWayStaysAsItWas) {
    // A folder that is not empty, so that removing or replacing it would lose the file inside.
    write_file("scores.dat/inside", kOld);
    const ReplaceFileResult result = replace_with("scores.dat", kNew);
    EXPECT_EQ(EISDIR, result.error);
    EXPECT_STREQ(std::strerror(EISDIR), result.reason());
    EXPECT_EQ(kOld, read_file("scores.dat/inside"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(ReplaceFile, AFifoInTheWayIsNotAPlainFile) {
    ASSERT_EQ(0, ::mkfifo("scores.dat", 0644));
    const ReplaceFileResult result = replace_with("scores.dat", kNew);
    EXPECT_EQ(ReplaceFileResult::kNotRegularFile, result.error);
    EXPECT_STREQ("not a regular file", result.reason());
    // stat does not open the FIFO, which could block with no process at the other end.
    struct stat info;
    ASSERT_EQ(0, ::stat("scores.dat", &info));
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ReplaceFile, AFolderThatMayNotBeWrittenKeepsTheOldFile) {
    open_folder_to_everyone();
    write_file("locked/scores.dat", kOld);
    // The file itself may be written: only the folder stands in the way.
    ASSERT_EQ(0, ::chmod("locked/scores.dat", 0666));
    // The folder can still be entered and listed, but no name in it can be created, renamed or
    // removed.
    ASSERT_EQ(0, ::chmod("locked", 0555));
    const int status = run_in_child(
        [] { return replace_with("locked/scores.dat", kNew).error == EACCES ? 0 : 102; },
        ChildRights::unprivileged);
    ::chmod("locked", 0755);
    EXPECT_EQ(0, status);
    EXPECT_EQ(kOld, read_file("locked/scores.dat"));
    EXPECT_FALSE(file_exists("locked/scores.dat.new"));
}

TEST_F(ReplaceFile, AFileMadeReadOnlyStaysAsItIs) {
    open_folder_to_everyone();
    write_file("scores.dat", kOld);
    // A rename asks only for write permission on the folder, which is open to everyone here, so it
    // would succeed over a read-only file. EACCES shows that the file's own mode counts too.
    ASSERT_EQ(0, ::chmod("scores.dat", 0444));
    const int status =
        run_in_child([] { return replace_with("scores.dat", kNew).error == EACCES ? 0 : 102; },
                     ChildRights::unprivileged);
    EXPECT_EQ(0, status);
    EXPECT_EQ(kOld, read_file("scores.dat"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

}  // namespace
