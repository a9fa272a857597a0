/*
 * Handles the player's own account: name and picture, push option, tutorial steps and deletion.
 * Profile changes load the saved profile, alter it and save it back, while tutorial steps and
 * deletion are passed on to the game code.
 */
#include "records/shop_records.h"
#include "records/social_records.h"
#include "server/game/deletion.h"
#include "server/game/profile.h"
#include "server/game/tutorial_steps.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// In bytes, and well above what the client lets through.
constexpr size_t kLongestName = 64;
constexpr size_t kLongestAddress = 1024;

ToC_CHANGE_PROFILE ChangeProfile(Call& call, const ToS_CHANGE_PROFILE& request) {
  // Checked before anything is loaded, so a refused request changes nothing. The name must not be
  // empty, but the picture may be.
  if (request.nickname.empty() || request.nickname.size() > kLongestName || request.userpic.size() > kLongestAddress) {
    throw MalformedRequest();
  }
  Profile profile = call.account.Load<Profile>();
  profile.nickname = request.nickname;
  profile.picture = request.userpic;
  call.account.Save(profile);
  return {.nickname = profile.nickname, .userpic = profile.picture};
}

// An absent option leaves the stored choice as it was. When present, only "N" turns pushes off;
// any other value turns them on.
ToC_CHANGE_OPTION ChangeOption(Call& call, const ToS_CHANGE_OPTION& request) {
  Profile profile = call.account.Load<Profile>();
  if (const std::string* allow = OrEmpty(request.options).Find("ALLOW_PUSH")) profile.allowsPush = *allow != "N";
  call.account.Save(profile);
  return {};
}

// The list of accepted steps and their one-time payments are kept by CompleteTutorialStep, so a
// new step needs no change here.
ToC_TUTORIAL_COMPLETE CompleteTutorial(Call& call, const ToS_TUTORIAL_COMPLETE& request) {
  return CompleteTutorialStep(call, request.tutorialStep);
}

// The client does nothing about the answer, so a popup leads it back to the title.
ToC_DELETE_ACCOUNT DeleteAccount(Call& call, const ToS_DELETE_ACCOUNT&) {
  RequestDeletion(call.account, call.now);
  ToC_DELETE_ACCOUNT answer;
  answer.C_PopupList =
      std::vector<P_Popup>{{.text = "TEXT_SERVER_ACCOUNT_DELETED", .button = "TEXT_COMMON_OK,RESTART"}};
  return answer;
}

}  // namespace

void AddAccountCommands(CommandTable& commands) {
  commands.Add(ChangeProfile);
  commands.Add(ChangeOption);
  commands.Add(CompleteTutorial);
  commands.Add(DeleteAccount);
}

}  // namespace tambrel::server
