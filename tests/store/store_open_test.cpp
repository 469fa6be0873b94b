/*
 * Checks what opening a store does with whatever already lies at its path. Unreadable files are
 * built on disk, opened, and then looked for under a time-stamped name next to a fresh store, with
 * the bytes and the message on standard error compared. Leftover journal files, empty files,
 * missing folders and unusable paths follow. The last test calls the renaming functions directly
 * with a fixed time, so that exact names can be expected.
 */
#include "platform/store/MoveAside.h"
#include "platform/store/SqliteStore.h"

#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace {

using storetest::ReadBytes;
using storetest::ScratchFolder;
using storetest::WriteBytes;

// Writes a real store with enough entries to span several pages, closed cleanly (its log folded back in).
std::string MakeFilledStore(const std::string& path) {
  {
    std::string error;
    auto store = fw::SqliteStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    if (!store) return "";
    // 200 values of 100 characters make at least 20000 bytes, so cutting the file in half loses
    // real pages.
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  return ReadBytes(path);
}

// Sets a big-endian 32-bit field of the SQLite file header.
std::string PatchHeader(std::string bytes, size_t offset, uint32_t value) {
  // The highest byte goes first: 99 at offset 60 becomes the bytes 0, 0, 0, 99.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

struct BadFileCase {
  const char* name;
  std::function<std::string(const std::string& path)> make; // writes the file, returns its bytes
  const char* reason;                                        // shown in the message
};

// The seed is fixed, so equal sizes give equal bytes, and a test can call this again to get the
// expected content. The top byte is used because the low bits of such a generator repeat after
// short cycles.
std::string Garbage(size_t size) {
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
  return bytes;
}

const BadFileCase kBadFiles[] = {
    {"garbage", [](const std::string& path) { WriteBytes(path, Garbage(20000)); return ReadBytes(path); },
     "not an SQLite database"},
    {"short text", [](const std::string& path) { WriteBytes(path, "nowGold=5\n"); return ReadBytes(path); },
     "not an SQLite database"},
    {"truncated store",
     [](const std::string& path) {
       std::string bytes = MakeFilledStore(path);
       // The header survives, so the file still looks like SQLite. The extra 100 bytes put the cut
       // inside a page instead of on a page boundary.
       WriteBytes(path, bytes.substr(0, bytes.size() / 2 + 100));
       return ReadBytes(path);
     },
     "damaged"},
    {"torn header page",
     [](const std::string& path) {
       std::string bytes = MakeFilledStore(path);
       // 1000 bytes hold the complete 100-byte SQLite header but not the whole first page.
       WriteBytes(path, bytes.substr(0, 1000));
       return ReadBytes(path);
     },
     "damaged"},
    {"another program's database",
     [](const std::string& path) {
       // Offset 68 of the SQLite header is the application ID, which tells one program's databases
       // from another's. The rest of the file stays a valid database.
       WriteBytes(path, PatchHeader(MakeFilledStore(path), 68, 0x12345678));
       return ReadBytes(path);
     },
     "not a Fenwold progress store"},
    {"unknown layout version",
     [](const std::string& path) {
       // Offset 60 is the user version, a number SQLite leaves to the application; here it carries
       // the store's layout version.
       WriteBytes(path, PatchHeader(MakeFilledStore(path), 60, 99));
       return ReadBytes(path);
     },
     "unknown store layout version 99"},
};

TEST(SqliteStoreOpen, UnreadableFilesAreMovedAsideIntactAndANewStoreStarts) {
  const std::regex asideName(R"(progress\.db\.unreadable-\d{8}-\d{6})");
  for (const BadFileCase& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    ScratchFolder folder;
    const std::string path = folder / "progress.db";
    const std::string original = bad.make(path);
    ASSERT_FALSE(original.empty());

    testing::internal::CaptureStderr();
    std::string error;
    auto store = fw::SqliteStore::Open(path, &error);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store) << error;

    store->SetInt("NowPlayer.nowLevel", 2);
    EXPECT_EQ(store->GetInt("NowPlayer.nowLevel"), 2);
    EXPECT_EQ(store->List().size(), 1u);
    // Closing the store folds its log back in, so the folder then holds just the new file and the
    // one moved aside.
    store.reset();

    std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
    EXPECT_EQ(names[0], "progress.db");
    EXPECT_TRUE(std::regex_match(names[1], asideName)) << names[1];
    EXPECT_TRUE(ReadBytes(folder / names[1]) == original) << "the moved file changed";

    // The head stops before the closing bracket, so further detail may follow the reason. The tail
    // is matched from the end of the text.
    const std::string head = "fenwold: store: " + path + " is not a readable store (" + bad.reason;
    const std::string tail = "); moved it to " + (folder / names[1]) + " and started a new one\n";
    EXPECT_EQ(err.rfind(head, 0), 0u) << err;
    EXPECT_TRUE(err.size() > tail.size() && err.compare(err.size() - tail.size(), tail.size(), tail) == 0) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(SqliteStoreOpen, CompanionFilesMoveAlongAndOrphansAreKept) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  WriteBytes(path, Garbage(3000));
  WriteBytes(path + "-wal", "log bytes");
  WriteBytes(path + "-journal", "journal bytes");
  testing::internal::CaptureStderr();
  auto store = fw::SqliteStore::Open(path, nullptr);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store);
  store.reset();
  std::vector<std::string> names = folder.Names();
  ASSERT_EQ(names.size(), 4u) << testing::PrintToString(names);
  // Names are sorted, so index 0 is the new store and index 1 the moved file; its companions
  // follow with their suffixes. The shared base name keeps the set together.
  const std::string aside = folder / names[1];
  EXPECT_EQ(ReadBytes(aside), Garbage(3000));
  EXPECT_EQ(ReadBytes(aside + "-journal"), "journal bytes");
  EXPECT_EQ(ReadBytes(aside + "-wal"), "log bytes");

  // A log without its store would be replayed into the new one by SQLite; it is kept aside instead.
  ScratchFolder other;
  const std::string orphan = other / "progress.db";
  WriteBytes(orphan + "-wal", "orphan log");
  testing::internal::CaptureStderr();
  store = fw::SqliteStore::Open(orphan, nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store);
  EXPECT_NE(err.find("journal files without their store"), std::string::npos) << err;
  store->SetInt("a", 1);
  store.reset();
  names = other.Names();
  ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
  EXPECT_EQ(ReadBytes(other / names[1]), "orphan log");
  // The moved log keeps its suffix although no store file went with it.
  EXPECT_EQ(names[1].substr(names[1].size() - 4), "-wal");
}

// SQLite itself treats a file of zero bytes as an empty database, so nothing would be gained by
// moving it aside.
TEST(SqliteStoreOpen, AnEmptyFileIsTakenAsANewStoreWithoutAMessage) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  WriteBytes(path, "");
  testing::internal::CaptureStderr();
  auto store = fw::SqliteStore::Open(path, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(store);
  store->SetFloat("nowGold", 3.0f);
  store.reset();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"progress.db"});
  store = fw::SqliteStore::Open(path, nullptr);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetFloat("nowGold"), 3.0f);
}

TEST(SqliteStoreOpen, CreatesMissingFolders) {
  ScratchFolder folder;
  const std::string path = folder / "data/fenwold/progress.db";
  std::string error;
  auto store = fw::SqliteStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  store->SetInt("a", 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

// Paths below a regular file cannot be created even by root, so this holds wherever the tests run.
TEST(SqliteStoreOpen, AFolderThatCannotBeUsedGivesAnErrorAndTouchesNothing) {
  ScratchFolder folder;
  const std::string file = folder / "afile";
  WriteBytes(file, "keep me");
  std::filesystem::create_directory(folder / "adir");
  // The second text must appear in the error. Where a regular file blocks the way, the error has
  // to name that file, even when the missing folder lies deeper.
  struct Case {
    std::string path;
    std::string mentions;
  } const cases[] = {
      {file + "/progress.db", file},
      {file + "/deeper/progress.db", file},
      {folder / "adir", folder / "adir"},
      {"", "no store path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    testing::internal::CaptureStderr();
    auto store = fw::SqliteStore::Open(c.path, &error);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store);
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  EXPECT_EQ(ReadBytes(file), "keep me");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"adir", "afile"}));
  // A failed open must not leave a database or journal inside a folder that was given as the path.
  EXPECT_TRUE(std::filesystem::is_empty(folder / "adir"));
}

TEST(MoveAside, NamesCarryTheLocalTimeAndACounterWhenTaken) {
  const char* oldTz = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv. The pointer itself
  // is later used only to tell an unset variable from an empty one.
  const std::string savedTz = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t when = 1797983101; // 2026-12-22 23:45:01 UTC

  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  const std::string first = path + ".unreadable-20261222-234501";
  EXPECT_EQ(fw::MoveAsideName(path, when), first);
  WriteBytes(first, "earlier");
  EXPECT_EQ(fw::MoveAsideName(path, when), first + "-2");
  WriteBytes(first + "-2-shm", "companion"); // a companion name taken also skips the name
  EXPECT_EQ(fw::MoveAsideName(path, when), first + "-3");

  WriteBytes(path, "now");
  WriteBytes(path + "-wal", "now log");
  std::string error;
  // The plain name and "-2" are both taken, the latter only by a companion file, so the move uses
  // "-3" for the store and its log alike and overwrites neither earlier file.
  EXPECT_EQ(fw::MoveStoreAside(path, when, &error), first + "-3") << error;
  EXPECT_EQ(ReadBytes(first), "earlier");
  EXPECT_EQ(ReadBytes(first + "-2-shm"), "companion");
  EXPECT_EQ(ReadBytes(first + "-3"), "now");
  EXPECT_EQ(ReadBytes(first + "-3-wal"), "now log");
  EXPECT_FALSE(std::filesystem::exists(path));

  if (oldTz)
    setenv("TZ", savedTz.c_str(), 1);
  else
    unsetenv("TZ");
  // Changing TZ affects local time reliably only after tzset, so it is called again once the old
  // value is back.
  tzset();
}

} // namespace
