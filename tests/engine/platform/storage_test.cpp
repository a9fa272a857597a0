/*
 * Checks that settings, secrets and plain files survive what can happen between two runs: a
 * restart, a kill in the middle of a write, a damaged file, a folder that refuses writes. Launch
 * stands for one run of the application; the runs of a test share nothing but the temporary
 * folder, so what a later one reads has come from disk. The kill tests fork a writer that makes a
 * directory once it is well under way, which is the parent's sign to strike.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/folders.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

class StorageTest : public testing::Test {
 protected:
  // One run of the application on the data folder.
  void Launch(const std::function<void()>& run) {
    // Lives for this call alone, so no value is carried in memory from one launch to the next.
    World world;
    Folders::Use(folder.GetPath());
    run();
  }

  TemporaryFolder folder;
};

TEST_F(StorageTest, ValuesKeepTheirKindsAcrossRuns) {
  // Holds a quote, an SQL statement and a zero byte, and is used as key and as value; the length
  // of 25 keeps the text from ending at the zero.
  const std::string awkward("'; DROP TABLE entries;\0--", 25);
  Launch([&] {
    KeyValueStore::SetInt("int", -7);
    KeyValueStore::SetFloat("float", 1.0f);
    KeyValueStore::SetString("digits", "007");
    KeyValueStore::SetString(awkward, awkward);
    KeyValueStore::SetInt("gone", 1);
    KeyValueStore::DeleteKey("gone");
    KeyValueStore::Save();
  });
  Launch([&] {
    EXPECT_EQ(KeyValueStore::GetInt("int"), -7);
    EXPECT_EQ(KeyValueStore::GetFloat("float"), 1.0f);
    EXPECT_EQ(KeyValueStore::GetString("digits"), "007");
    // Text made of digits is still text: asked for as a number, it yields the caller's default.
    EXPECT_EQ(KeyValueStore::GetInt("digits", 5), 5);
    EXPECT_EQ(KeyValueStore::GetString(awkward), awkward);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
  });
}

TEST_F(StorageTest, KillInMidWriteLosesNothingThatWasWritten) {
  constexpr size_t kLength = 50'000;
  const Path underWay = folder.GetPath() / "under-way";
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    Launch([&] {
      for (int round = 0; round < 100'000; ++round) {
        // Each round fills the text with one letter, so a mixture of two rounds would show as two
        // different letters.
        KeyValueStore::SetString("text", std::string(kLength, 'a' + round % 26));
        KeyValueStore::SetInt("round", round);
        if (round == 20) std::filesystem::create_directory(underWay);
      }
    });
    // Leaves without the destructors and exit handlers that the fork copied, as those belong to
    // the test process.
    _exit(1);
  }
  while (!std::filesystem::exists(underWay)) std::this_thread::sleep_for(std::chrono::milliseconds(3));
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);

  Launch([&] {
    // Round 20 was stored before the directory appeared, so nothing older may come back. Text and
    // number are two separate writes and may be one round apart, so the text is held only against
    // its own first letter.
    EXPECT_GE(KeyValueStore::GetInt("round"), 20);
    const std::string text = KeyValueStore::GetString("text");
    EXPECT_TRUE(text == std::string(kLength, text[0]));
  });
}

TEST_F(StorageTest, KillInMidFileWriteLeavesOneWholeFile) {
  constexpr size_t kLength = 400'000;
  const Path file = folder.GetPath() / "bundle" / "map.3";
  const Path underWay = folder.GetPath() / "under-way";
  // Each round writes its number and then a length that only that round has.
  const auto contentOf = [](int round) { return fmt::format("{:08}", round) + std::string(kLength + round, 'x'); };
  // Kills at several moments, so that some land inside a write.
  for (const int delay : {0, 1, 3, 5, 8, 13}) {
    std::filesystem::remove(underWay);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int round = 0; round < 100'000; ++round) {
        if (!WriteFile(file, contentOf(round))) _exit(2);
        if (round == 3) std::filesystem::create_directory(underWay);
      }
      _exit(1);
    }
    while (!std::filesystem::exists(underWay)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The directory says that round 3 is complete; the delay then moves the kill to another point
    // of some later write.
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // Had the writer left through _exit, a write failed or the rounds ran out, and the file would
    // say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    const std::optional<std::string> saved = ReadFile(file);
    ASSERT_TRUE(saved.has_value());
    // The number in front tells which content to expect: "00000012" must be followed by exactly
    // 400,012 letters, so a shortened or mixed file cannot match.
    const std::optional<int> round = ParseNumber<int>(saved->substr(0, 8));
    ASSERT_TRUE(round.has_value()) << "after " << delay << " ms";
    EXPECT_GE(*round, 3);
    EXPECT_TRUE(*saved == contentOf(*round)) << saved->size() << " bytes from round " << *round;
  }
}

TEST_F(StorageTest, DamagedFileIsPutAsideAndAnUnusableFolderIsSurvived) {
  // Five thousand letters are no database, yet the first launch must be able to store its value
  // and the second to find it.
  ASSERT_TRUE(WriteFile(folder.GetPath() / "settings.db", std::string(5000, 'x')));
  Launch([] { KeyValueStore::SetInt("key", 3); });
  Launch([] { EXPECT_EQ(KeyValueStore::GetInt("key"), 3); });

  World world;
  // The damaged file was put aside under this name, and no folder can be made below a file.
  // Settings then still work from memory, while storing a secret reports the failure.
  Folders::Use(folder.GetPath() / "settings.db.damaged" / "below-a-file");
  KeyValueStore::SetInt("key", 4);
  EXPECT_EQ(KeyValueStore::GetInt("key"), 4);
  EXPECT_FALSE(CredentialStore::Set("password", "secret"));
}

TEST_F(StorageTest, WhatCouldNotBeWrittenIsHeldAndWrittenOnceTheFolderTakesIt) {
  // Where the file should be, a folder: every write fails, as on a full disk.
  const Path blocked = folder.GetPath() / "settings.db";
  std::filesystem::create_directory(blocked);
  Launch([&] {
    EXPECT_FALSE(KeyValueStore::SetString("id", "41"));
    EXPECT_FALSE(KeyValueStore::SetString("id", "41")) << "a value that was never written counts as written";
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_EQ(KeyValueStore::GetString("id"), "41");

    std::filesystem::remove(blocked);
    EXPECT_TRUE(KeyValueStore::SetInt("other", 2));
    EXPECT_TRUE(KeyValueStore::Save()) << "the value held since the failure is written too";
  });
  Launch([] {
    EXPECT_EQ(KeyValueStore::GetString("id"), "41");
    EXPECT_EQ(KeyValueStore::GetInt("other"), 2);
  });
}

TEST_F(StorageTest, WithoutAKeyringSecretsAreOwnerOnlyAndBelongToTheirFolder) {
  // With no session bus to be reached, the secrets have to go to files in the data folder.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  Launch([] {
    CredentialStore::UseKeyring();
    // Taken as a path, this name would lead out of the credentials folder; it has to work like any
    // other name.
    EXPECT_TRUE(CredentialStore::Set("../kept", "secret"));
    CredentialStore::Set("dropped", "other");
    CredentialStore::Delete("dropped");
  });
  Launch([] {
    EXPECT_EQ(CredentialStore::Get("../kept"), "secret");
    EXPECT_EQ(CredentialStore::Get("dropped"), "");
  });
  using std::filesystem::perms;
  for (const auto& file : std::filesystem::directory_iterator(folder.GetPath() / "credentials")) {
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
  }

  // This world was not given the folder, so the secret kept there is not found.
  World elsewhere;
  EXPECT_EQ(CredentialStore::Get("../kept"), "");
}

// Sets an environment variable for one test, and puts back what was there.
class ScopedVariable {
 public:
  // The name is kept as a pointer and must outlive this object, as a literal does; the old value
  // is copied before setenv replaces it.
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set is removed again, which is not the same as leaving it empty.
  ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name;
  std::optional<std::string> before;
};

TEST_F(StorageTest, StandardFoldersFollowTheXdgRules) {
  const Path root = folder.GetPath();
  const ScopedVariable home("HOME", root);
  const ScopedVariable data("XDG_DATA_HOME", root / "data");
  // The XDG rules have a relative path ignored, so the cache falls back to .cache in the home
  // folder.
  const ScopedVariable cache("XDG_CACHE_HOME", "relative");
  World world;
  Folders::UseStandard("game");
  EXPECT_EQ(Folders::Data(), root / "data/game");
  EXPECT_EQ(Folders::Cache(), root / ".cache/game");
  EXPECT_TRUE(std::filesystem::is_directory(root / ".cache/game"));
}

}  // namespace
}  // namespace tambrel
