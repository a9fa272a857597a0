/*
 * Saves the local account, reads it back and compares the file's text. The file holds four Base64
 * fields parted by bars: user id, password, level and nickname. A new save leaves the password
 * field empty, yet loading still returns the password. Each test first selects the EN server, and
 * the helpers use the EN file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/platform/folders.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

class AccountBackupTest : public testing::Test {
 protected:
  void SetUp() override { GameOptions::SetServerType(GameOptions::eServerType::EN, false); }
  static Path File() { return Folders::Data() / GameData::kAccountFileEn; }
  static std::optional<GameData::LocalAccount> Load() {
    return GameData::LoadLocalAccountData(GameData::kAccountFileEn);
  }

  World world;
};

TEST_F(AccountBackupTest, OutlivesANewAccountAndKeepsThePasswordOutOfTheFile) {
  // This must come before the save, which is not given the password; the later change to user 43
  // must not affect what was saved.
  WebServer::Instance()->SetUserID("42", "secret");
  GameData::SaveLocalAccountData("42", 7, "リラ|x");
  WebServer::Instance()->SetUserID("43", "other");

  // Base64 has no bar in its alphabet, so the one in the nickname cannot split the field.
  EXPECT_EQ(ReadFile(File()), "NDI=||Nw==|44Oq44OpfHg=");
  const GameData::LocalAccount account = Load().value();
  EXPECT_EQ(std::tie(account.userId, account.password, account.level, account.nickname),
            std::tuple("42", "secret", "7", "リラ|x"));
  EXPECT_FALSE(GameData::LoadLocalAccountData(GameData::kAccountFileJa));
}

// A second name for the old file shows whether a save wrote into it or put a whole new file in its place.
TEST_F(AccountBackupTest, ASaveReplacesTheFileWholeAndKeepsItPrivate) {
  GameData::SaveLocalAccountData("42", 7, "Sam");
  const Path earlier = Folders::Data() / "earlier";
  std::filesystem::create_hard_link(File(), earlier);
  GameData::SaveLocalAccountData("42", 8, "Sam");

  // The old name still shows level 7 ("Nw=="), so the second save did not write into the existing
  // file.
  EXPECT_EQ(ReadFile(earlier), "NDI=||Nw==|U2Ft");
  EXPECT_EQ(Load().value().level, "8");
  EXPECT_EQ(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AccountBackupTest, AnOlderFileGivesUpItsPassword) {
  ASSERT_TRUE(WriteFile(File(), "NDI=|b2xk|Nw==|U2Ft"));
  EXPECT_EQ(Load().value().password, "old");
  EXPECT_EQ(ReadFile(File()), "NDI=||Nw==|U2Ft");
  // The first load emptied the password field, so this second one must find "old" outside the
  // file.
  EXPECT_EQ(Load().value().password, "old");
}

TEST_F(AccountBackupTest, ADamagedFileCountsAsMissing) {
  // In turn: no fields, three fields instead of four, Base64 with its padding missing, and a
  // character outside the alphabet.
  for (const char* damaged : {"", "NDI=||Nw==", "NDI=||Nw==|U2F", "N!I=||Nw==|U2Ft"}) {
    ASSERT_TRUE(WriteFile(File(), damaged));
    EXPECT_FALSE(Load()) << damaged;
  }
}

}  // namespace
}  // namespace tambrel
