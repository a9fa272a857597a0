/*
 * Plays the title's handling of accounts up to the lobby: linking outside accounts, moving to
 * another device, restoring, starting anew, and holding an account that the device cannot store. A
 * device is a data folder that ChangeDevice picks, and each Launch starts the game again on the
 * present one, so what survives a Launch was really kept. Scripted services are installed after a
 * Launch and before the sign-in that uses them. The tests then compare the user id, and
 * GetFirstUser tells whether an account was newly made.
 */
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/files.h"
#include "engine/platform/key_value_store.h"
#include "shell/title/title.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

class AccountJourney : public TitleJourney {
 protected:
  // Registers the id as one that can be confirmed and scripts the network's answers for it. A
  // caller sets signedIn on the result where the player is to be signed in there already;
  // otherwise the test goes through the title's button. The friends are a JSON array, pasted in as
  // it is.
  ScriptedSocialNetwork& JoinSocialNetwork(const std::string& id, const std::string& friends = "[]") {
    outsideAccounts.Give(ePlatformType::FaceBook, id);
    auto& network = SocialNetwork::Install<ScriptedSocialNetwork>();
    // For 555 this gives {"name":"Ada","id":"555"}. The id is not escaped, so it must hold no
    // quotes.
    network.answers["/me"] = R"({"name":"Ada","id":")" + id + "\"}";
    network.answers["/me/friends"] = R"({"data":)" + friends + "}";
    return network;
  }

  static std::string UserId() { return WebServer::Instance()->UserID(); }

  // The popup holds the account that the device could not keep, and Retry holds it on while there is no room.
  std::string ExpectAccountHeld() {
    PressOnUntil("UIPopupAccountNotSaved");
    EXPECT_THAT(TextOf("UIPopupAccountNotSaved/lblDesc"), testing::HasSubstr("held only until the game closes"));
    const std::string id = UserId();
    // atoi gives 0 for an empty or wordy id, so this asks for an account that really has a number.
    EXPECT_GT(std::atoi(id.c_str()), 0);
    // lblStill appears once the retry has failed. The second after it gives the title time to go
    // on wrongly, which the next check would then see.
    Play("tap UIPopupAccountNotSaved/btnRetry\n until UIPopupAccountNotSaved/lblStill\n wait 1");
    EXPECT_TRUE(Shows("UIPopupAccountNotSaved")) << "the title went on with an account it could not keep";
    return id;
  }

  // Once there is room, Retry goes on with the held account, and the next start signs in with it.
  void ExpectKeptOnRetry(const std::string& id) {
    Play("tap UIPopupAccountNotSaved/btnRetry");
    // The first sign-in could still use the account held in memory. The Launch after it leaves
    // only what was stored, so the same id there shows that the account was kept.
    SignIn();
    EXPECT_EQ(UserId(), id);
    Launch();
    SignIn();
    EXPECT_EQ(UserId(), id);
    EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 0) << "a new account was made";
  }
};

TEST_F(AccountJourney, LinkedSocialAccountBringsThePlayerToAnotherDevice) {
  Launch();
  // Signed in from the start, so the account is linked during this sign-in without a tap. The
  // second device is not signed in and has to choose the network itself.
  JoinSocialNetwork("555").signedIn = true;
  SignIn();
  const std::string id = UserId();
  const std::string nickname = GameData::Get().myNickname;

  ChangeDevice("second");
  LaunchToButtons();
  JoinSocialNetwork("555");
  Play("tap btnLoad\n tap btnFacebook");
  SignIn();
  EXPECT_EQ(UserId(), id);
  EXPECT_EQ(GameData::Get().myNickname, nickname);
  EXPECT_EQ(GameOptions::GetPlatformConnectType(ePlatformType::FaceBook), -1) << "a link was sent again";

  // Both devices keep a password that works.
  for (const std::string device : {"second", ""}) {
    // No social button is tapped in these rounds, so each device has to sign in with what it keeps
    // itself. The empty name is the first device, whose password must still work after the second
    // one joined the account.
    ChangeDevice(device);
    Launch();
    SignIn();
    EXPECT_EQ(UserId(), id);
  }
}

TEST_F(AccountJourney, SocialAccountThatItsServiceDoesNotVouchForSignsNobodyIn) {
  Launch();
  JoinSocialNetwork("555").signedIn = true;
  SignIn();
  const std::string id = UserId();

  ChangeDevice("second");
  LaunchToButtons();
  JoinSocialNetwork("555");
  // Takes back what JoinSocialNetwork has just registered, so it has to follow it. The network
  // still names 555, but nobody confirms it any more.
  outsideAccounts.TakeAll();
  Play("tap btnLoad\n tap btnFacebook");
  PressOnUntilMessage("cannot confirm that account");
  Play("tap UISystemPopup/btnOK");
  SignIn();
  // The refusal leaves the device without the first player's account, and going on makes a new
  // one.
  EXPECT_NE(UserId(), id);
  EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 1);
}

TEST_F(AccountJourney, OutsideAccountOfAnotherPlayerIsSignedOutAndFriendsAreRecognised) {
  // Both devices use the same account 77 here but different social ids, 555 and 556. On the second
  // device the one therefore belongs to another player while the other is free.
  const auto joinMicroblog = [this] {
    outsideAccounts.Give(ePlatformType::Twitter, "77");
    auto& microblog = Microblog::Install<ScriptedMicroblog>();
    microblog.account = {.id = "77", .name = "ada"};
    microblog.signedIn = true;
  };
  Launch();
  JoinSocialNetwork("555").signedIn = true;
  joinMicroblog();
  SignIn();
  const std::string firstId = UserId();

  ChangeDevice("second");
  // The second device first gets a player of its own without outside accounts. Only the next start
  // finds them signed in, so 77 meets a player who already exists.
  Launch();
  SignIn();
  Launch();
  JoinSocialNetwork("556", R"([{"id":"555","name":"Ada"},{"id":"557","name":"Bo"}])").signedIn = true;
  joinMicroblog();
  SignIn();
  EXPECT_NE(UserId(), firstId);
  EXPECT_TRUE(PelvaneManager::Instance()->IsFaceBookLogin());
  EXPECT_FALSE(PelvaneManager::Instance()->IsTwitterLogIn());
  EXPECT_FALSE(Microblog::Current().KeptAccount());
  // 555 is linked to the first player and turns into that user id. 557 is a friend without a
  // player here and comes back unchanged.
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("555"), firstId);
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("557"), "557");
}

TEST_F(AccountJourney, SocialSignInThatIsNotAvailableLeavesTheStoredAccountAlone) {
  SignIn();
  const std::string id = UserId();
  LaunchToButtons();
  Play("tap btnLoad\n tap btnTwitter\n tap UISystemPopup/btnOK\n wait 0.5");
  EXPECT_THAT(TextOf("UISystemPopup/lblText"), testing::HasSubstr("not available on this device"));
  // With an account stored, btnNew leads to the lobby with that account and makes no other.
  Play("tap UISystemPopup/btnOK\n tap btnNew\n until Lobby");
  EXPECT_EQ(UserId(), id);
}

TEST_F(AccountJourney, RestoreSignsInAsTheBackup) {
  SignIn();
  const std::string backedUpId = UserId();
  // Only the id in use is replaced; the backup still names the first account. The two now differ,
  // which is what the restore button is there for.
  WebServer::Instance()->SetUserID("1001", "other");
  LaunchToButtons();
  Play("tap btnRestore");
  // Both ids follow each other without a gap, the present one first: with a backup of 1002 the
  // text ends in ERROR10011002.
  EXPECT_THAT(TextOf("lblText1"), testing::EndsWith("ERROR1001" + backedUpId));
  // Closing the popup must change nothing; only its OK below takes the backup's id.
  Play("tap UIAccountErrorPopup/btnClose");
  EXPECT_EQ(UserId(), "1001");
  Play("tap btnRestore\n tap UIAccountErrorPopup/btnOK\n until Lobby");
  EXPECT_EQ(UserId(), backedUpId);

  LaunchToButtons();
  EXPECT_FALSE(Shows("btnRestore"));
}

TEST_F(AccountJourney, PlayerWhomTheServerDoesNotKnowMayStartAnew) {
  LaunchToButtons();
  WebServer::Instance()->SetUserID("1001", "from another server");
  PressOnUntilMessage("does not know your account");
  // Cancel keeps the unknown id, so pressing on meets the same message again. Only OK gives the id
  // up for a new account.
  Play("tap UISystemPopup/btnCancel");
  PressOnUntilMessage("does not know your account");
  EXPECT_EQ(UserId(), "1001");
  Play("tap UISystemPopup/btnOK");
  SignIn();
  EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 1);
}

TEST_F(AccountJourney, DeletedAccountCanBeRestored) {
  SignIn();
  const std::string nickname = GameData::Get().myNickname;
  Play("wait 1");
  // The call does not wait for its answer, so the second after it lets the deletion arrive before
  // the next Launch ends this run.
  WebServer::Instance()->SendDeleteAccount();
  Play("wait 1");
  Launch();
  PressOnUntil("UISystemPopup");
  Play("expect UISystemPopup/btnOK Restore\n tap UISystemPopup/btnOK\n until Lobby");
  EXPECT_EQ(GameData::Get().myNickname, nickname);
}

// What cannot be written here fails as on a full disk: a folder where the settings file should be, and a file where
// the folder of passwords should be.
TEST_F(AccountJourney, OnAFullDiskNoAccountIsPlayedUntilItIsSavedAndThenItSignsInAgain) {
  const Path settings = dataFolder.GetPath() / "settings.db";
  const Path passwords = dataFolder.GetPath() / "credentials";
  std::filesystem::create_directories(settings);
  ASSERT_TRUE(WriteFile(passwords, ""));
  LaunchToButtons();
  PressOnUntil("UIPopupAccountNotSaved");
  EXPECT_THAT(TextOf("UIPopupAccountNotSaved/lblDesc"), testing::HasSubstr("none has been made"));
  // The title has to find out that the settings cannot be written before it asks for an account,
  // or the new one would be lost.
  EXPECT_EQ(UserId(), "") << "an account was asked for that could not be kept";
  Play("tap UIPopupAccountNotSaved/btnRetry\n until UIPopupAccountNotSaved/lblStill");

  // Room for the settings, but not yet for the password: the account is held in memory alone.
  std::filesystem::remove(settings);
  Play("tap UIPopupAccountNotSaved/btnRetry\n wait 2");
  const std::string id = ExpectAccountHeld();

  // Removes the plain file, so that the folder of passwords can be made in its place.
  std::filesystem::remove(passwords);
  ExpectKeptOnRetry(id);
}

// A disk of its own for the device's data, which can be made full and given room again.
class SmallDisk {
 public:
  explicit SmallDisk(Path at) : folder(std::move(at)) {
    std::filesystem::create_directories(folder);
    // Mounting needs rights that a test run may lack. A failure is kept with its reason instead of
    // thrown, so that the test can skip itself.
    isMounted = mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, Options(kRoomy).c_str()) == 0;
    if (!isMounted) whyNot = std::strerror(errno);
  }
  ~SmallDisk() {
    // Detaching works even while files on the disk are still open, where a plain unmount would
    // fail as busy.
    if (isMounted) umount2(folder.c_str(), MNT_DETACH);
  }
  // A copy would unmount the same folder a second time.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsMounted() const { return isMounted; }
  const std::string& WhyNotMounted() const { return whyNot; }
  // Shrinks the disk to what is on it, so that nothing more can be written.
  bool Fill() const {
    // Blocks are counted in units of f_frsize: with 10 of them used at 4096 bytes each, the disk
    // shrinks to 40960 bytes. Something has to be on it already, since tmpfs takes a size of 0 as
    // no limit.
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) != 0) return false;
    return Resize(static_cast<uint64_t>(disk.f_blocks - disk.f_bfree) * disk.f_frsize);
  }
  bool GiveRoom() const { return Resize(kRoomy); }

 private:
  static constexpr uint64_t kRoomy = uint64_t{1} << 30;
  static std::string Options(uint64_t size) { return "size=" + std::to_string(size) + ",mode=0700"; }
  bool Resize(uint64_t size) const {
    // A remount changes the size in place and keeps the files. The flags are given again because a
    // remount sets them anew.
    return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, Options(size).c_str()) == 0;
  }

  Path folder;
  bool isMounted = false;
  std::string whyNot;
};

TEST_F(AccountJourney, OnARealFullDiskTheNewAccountIsHeldUntilThereIsRoomAndThenSignsInAgain) {
  // Declared in the test's body, so it is unmounted before the fixture goes. Its folder is the one
  // that ChangeDevice picks below by the same name.
  const SmallDisk disk(dataFolder.GetPath() / "small");
  if (!disk.IsMounted()) GTEST_SKIP() << "no disk of its own could be mounted: " << disk.WhyNotMounted();
  ChangeDevice("small");
  LaunchToButtons();
  // Filled only once the title is up, so that the start itself still has room and only the new
  // account meets the full disk.
  ASSERT_TRUE(disk.Fill());
  const std::string id = ExpectAccountHeld();

  ASSERT_TRUE(disk.GiveRoom());
  ExpectKeptOnRetry(id);
}

TEST_F(AccountJourney, AnAccountThatTheLastStartCouldNotKeepIsNotReplacedInSilence) {
  const struct {
    const char* what;
    std::function<void()> lastStart;
  } kCases[] = {
      {"nothing of it was kept",
       [&] {
         // Leaves only the mark that an account was being made, with no id and no password beside
         // it.
         Launch();
         KeyValueStore::SetInt(Title::kNewAccountKey, 1);
       }},
      {"its id was kept but not its password",
       [&] {
         // Read when the case runs, after ChangeDevice, so this is the folder of that case's own
         // device.
         const Path passwords = options.launch.dataFolder / "credentials";
         ASSERT_TRUE(WriteFile(passwords, ""));
         LaunchToButtons();
         PressOnUntil("UIPopupAccountNotSaved");
         // Retry is not tapped after this, so the password stays unsaved, while the next start
         // finds room again.
         std::filesystem::remove(passwords);
       }},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    // Each case has a device named after it, so nothing the other case stored can reach it.
    ChangeDevice(test.what);
    test.lastStart();
    Launch();
    PressOnUntilMessage("could not be saved before the game closed");
    Play("tap UISystemPopup/btnOK");
    SignIn();
    EXPECT_GT(std::stoi(UserId()), 0);
    EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 1);
    // The mark has to go once the new account is kept, or the next start would tell of a loss
    // again.
    EXPECT_FALSE(KeyValueStore::HasKey(Title::kNewAccountKey));
  }
}

}  // namespace
}  // namespace tambrel
