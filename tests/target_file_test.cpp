// A target is whole or absent: written to a temporary file that takes the
// target's name only when it is committed.
#include "formats/target_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <csignal>
#include <filesystem>

#include "testkit/temp_folder.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using testkit::TempFolder;

const std::vector<std::uint8_t> kOld{'a', 'l', 't'};
const std::vector<std::uint8_t> kNew{'n', 'e', 'u', '!'};

bool Write(TargetFile& target, const std::vector<std::uint8_t>& bytes) { return target.File().WriteExact(bytes); }

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TargetFile, NothingHasTheTargetsNameBeforeTheCommit) {
  TempFolder folder;
  TargetFile target = TargetFile::Create(folder / "a.k3g", folder / "a.k2g", 4096);
  ASSERT_TRUE(target.IsOpen());
  ASSERT_TRUE(Write(target, kNew));
  EXPECT_TRUE(Names(folder.Path()).empty() || Names(folder.Path())[0].starts_with(".kw-"));
  ASSERT_TRUE(target.Commit());
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"a.k3g"});
  EXPECT_EQ(testkit::ReadFileBytes(folder / "a.k3g"), kNew);

  // The permissions of a plain create: everything the umask allows.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat((folder / "a.k3g").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// What a discarded target leaves, by what the target path named before.
TEST(TargetFile, DiscardLeavesTheTargetPathAsItWas) {
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> before;
    std::function<void(const TempFolder&)> check;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const TempFolder&) {},
       [](const TempFolder& folder) { EXPECT_TRUE(Names(folder.Path()).empty()); }},
      {"an older file",
       [](const TempFolder& folder) { testkit::WriteFileBytes(folder / "t.k3g", kOld); },
       [](const TempFolder& folder) {
         EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"t.k3g"});
         EXPECT_EQ(testkit::ReadFileBytes(folder / "t.k3g"), kOld);
       }},
      {"a link to an older file",
       [](const TempFolder& folder) {
         testkit::WriteFileBytes(folder / "other", kOld);
         fs::create_symlink("other", folder / "t.k3g");
       },
       [](const TempFolder& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "t.k3g"));
         EXPECT_EQ(testkit::ReadFileBytes(folder / "other"), kOld);
         EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"other", "t.k3g"}));
       }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    c.before(folder);
    {
      TargetFile target = TargetFile::Create(folder / "t.k3g", folder / "s.k2g", 4096);
      ASSERT_TRUE(target.IsOpen()) << c.name;
      ASSERT_TRUE(Write(target, kNew));
      ASSERT_TRUE(target.File().Flush());
      target.Discard();
    }
    SCOPED_TRACE(c.name);
    c.check(folder);
  }
}

TEST(TargetFile, CommitReplacesAnOlderFileAndWritesThroughALink) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "other", kOld);
  fs::create_symlink("other", folder / "link.k3g");
  TargetFile target = TargetFile::Create(folder / "link.k3g", folder / "s.k2g", 0);
  ASSERT_TRUE(Write(target, kNew));
  ASSERT_TRUE(target.Commit());
  EXPECT_TRUE(fs::is_symlink(folder / "link.k3g"));
  EXPECT_EQ(testkit::ReadFileBytes(folder / "other"), kNew);
}

TEST(TargetFile, CannotBeCreated) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "s.k2g", kOld);
  fs::create_directory(folder / "ordner.k3g");
  fs::create_symlink("s.k2g", folder / "link.k2g");
  for (const std::string& path : {folder / "ordner.k3g", folder / "fehlt/a.k3g", folder / "s.k2g",
                                  folder / "link.k2g", folder / "./s.k2g", std::string()})
    EXPECT_FALSE(TargetFile::Create(path, folder / "s.k2g", 0).IsOpen()) << path;
  EXPECT_EQ(testkit::ReadFileBytes(folder / "s.k2g"), kOld);
}

// A device is written into as it is, never replaced or removed.
TEST(TargetFile, DeviceIsWrittenStraightInto) {
  TempFolder folder;
  std::string device = "/dev/null";
  if (::geteuid() == 0 && ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    device = folder / "null";
  for (const bool commit : {true, false}) {
    TargetFile target = TargetFile::Create(device, folder / "s.k2g", 4096);
    ASSERT_TRUE(target.IsOpen());
    ASSERT_TRUE(Write(target, kNew));
    if (commit) EXPECT_TRUE(target.Commit());
    else target.Discard();
    struct stat status {};
    ASSERT_EQ(::stat(device.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  }
}

// A conversion killed in the middle leaves no file under the target's name
// and, once the next target in that folder is made, no temporary file.
TEST(TargetFile, KilledWriterLeavesNothingBehind) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "t.k3g", kOld);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    TargetFile target = TargetFile::Create(folder / "t.k3g", folder / "s.k2g", 0);
    for (int i = 0; i < 100; ++i) Write(target, std::vector<std::uint8_t>(65536, 7));
    const char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) _exit(1);
    for (;;) ::pause();
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(testkit::ReadFileBytes(folder / "t.k3g"), kOld);

  TargetFile next = TargetFile::Create(folder / "u.k3g", folder / "s.k2g", 0);
  ASSERT_TRUE(next.Commit());
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"t.k3g", "u.k3g"}));
}

// A hidden temporary file that no writer holds is what a killed conversion
// left on a file system without unnamed files: the next target in that
// folder removes it. One still locked by its writer stays.
TEST(TargetFile, AbandonedTemporaryFilesAreRemoved) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / ".kw-abandoned0001.tmp", kOld);
  testkit::WriteFileBytes(folder / ".kw-notours.txt", kOld);
  testkit::WriteFileBytes(folder / ".kw-inuse000001.tmp", kOld);
  const int inUse = ::open((folder / ".kw-inuse000001.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(inUse, LOCK_EX), 0);
  TargetFile target = TargetFile::Create(folder / "a.k3g", folder / "s.k2g", 0);
  ASSERT_TRUE(target.Commit());
  ::close(inUse);
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{".kw-inuse000001.tmp", ".kw-notours.txt", "a.k3g"}));
}

TEST(BinaryFile, FifoAndFolderSourcesAreRefusedAtOnce) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe.k2g").c_str(), 0600), 0);
  // Opening a FIFO for reading would wait for a writer forever.
  EXPECT_FALSE(BinaryFile::OpenForReading(folder / "pipe.k2g").IsOpen());
  EXPECT_FALSE(BinaryFile::OpenForReading(folder.Path()).IsOpen());
}

}  // namespace
}  // namespace kw
