/*
 * Places the room's members in their slots, loads their previews, works out the party bonus and
 * plays emoticons. RefreshUserDatas copies the room's players into championshipWatingUserDatas,
 * which the bonus, the emoticons and the invitation list then read, so it has to run before them
 * when the members change. Previews load in a task of their own, spread over frames.
 */
#include <algorithm>

#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "protocol/messages.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_championship_wating_user.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// A costume counts as its object: "C001_C1" is a C001.
std::string KindOf(const std::string& code) { return code.substr(0, code.find('_')); }

// The points that members of one guild bring, by how many they are.
int GuildPoints(int members) {
  // -1 stands for no bonus, as with a lone member, and lets the caller tell such a guild from one
  // that scores.
  switch (members) {
    case 4: return 6;
    case 3: return 4;
    case 2: return 2;
    default: return -1;
  }
}

}  // namespace

void UIChampWaitingPanel::RefreshUserDatas() {
  const auto& room = GameData::Get().championshipPartyRoomData;
  std::vector<const ChampionshipPartyReadyPlayerData*> members;
  if (room) {
    for (const auto& [id, member] : room->playerList) {
      if (!member) continue;
      if (member->isLeader) {
        // The leader is put in front and the others keep the order of playerList: A, B and C with
        // B leading become B, A, C. The pointers belong to the room and serve only within this
        // call.
        members.insert(members.begin(), member.get());
      } else {
        members.push_back(member.get());
      }
    }
  }

  // Cleared first, so that a slot whose member has left does not go on counting in the bonus or
  // answering to the old id.
  championshipWatingUserDatas = {};
  for (size_t at = 0; at < championshipWatingUsers.size() && at < championshipWatingUserDatas.size(); ++at) {
    if (at < members.size()) {
      championshipWatingUserDatas[at] = ChampionshipWatingUserData(*members[at]);
      championshipWatingUsers[at]->SetData(championshipWatingUserDatas[at]);
      RefreshInvitedFriend(championshipWatingUserDatas[at].id);
    } else {
      championshipWatingUsers[at]->RefreshNotPlayer();
    }
  }
  // Previews are loaded only while the panel is visible. A restart replaces a round still under
  // way, which was begun for the former members.
  if (GetNode().IsActiveInHierarchy()) previewLoading.Restart(RefreshPreviews());
}

// One object a frame, so that a full room does not load sixteen at once.
Task UIChampWaitingPanel::RefreshPreviews() {
  for (size_t at = 0; at < championshipWatingUsers.size(); ++at) {
    const Ref<UIChampionshipWatingUser> slot = championshipWatingUsers[at];
    slot->RefreshCharacter();
    co_await NextFrame();
    slot->RefreshRide();
    co_await NextFrame();
    slot->RefreshPet();
    co_await NextFrame();
    slot->RefreshCapsule();
    co_await NextFrame();
  }
}

void UIChampWaitingPanel::RefreshPartyBonus() {
  objects.clear();
  gulids.clear();
  int levels = 0;
  for (const ChampionshipWatingUserData& slot : championshipWatingUserDatas) {
    if (slot.isExit) continue;
    for (const std::string* code : {&slot.character, &slot.ride, &slot.pet, &slot.capsule}) {
      // The map serves as a set: setting 1 instead of adding makes an object count once however
      // many members bring it. C001 and C001_C1 in two slots give one kind.
      if (!code->empty()) objects[KindOf(*code)] = 1;
    }
    if (!slot.guildName.empty()) ++gulids[slot.guildName];
    levels += slot.accountLevel;
  }
  int guildPoints = 0;
  for (const auto& [name, count] : gulids) {
    // Guilds without a bonus are skipped so that they cannot overwrite one that has it: three
    // members of one guild and one of another give 4 in either order. Among four slots two guilds
    // can score together only as two pairs, both worth 2, so the last one written is as good as
    // the first.
    if (const int points = GuildPoints(count); points >= 0) guildPoints = points;
  }

  GameData& data = GameData::Get();
  // Must come before the lines below, which read the bonus, name and gauge from GameData.
  data.ParseChampionshipPartyBonusRank(static_cast<int>(objects.size()), levels, guildPoints);
  lblRoomBouns->SetText(Format("{0}", data.championshipPartyBonusByRankBouns));
  lblRoomName->SetText(data.championshipPartyBonusByRankName);
  sldRoomBouns->SetValue(std::clamp(data.championshipPartyBonusByRankGauge, 0.0f, 1.0f));
  lblRoomNumber->SetText(data.championshipPartyRoomData ? data.championshipPartyRoomData->roomNumber : "");
}

void UIChampWaitingPanel::RefreshLockSlot() {
  for (const auto& slot : championshipWatingUsers) slot->RefreshLockSlot();
}

void UIChampWaitingPanel::UIPreviewCharacterStartAni(const std::string& playerId, const std::string& aniName) {
  for (size_t at = 0; at < championshipWatingUsers.size(); ++at) {
    if (championshipWatingUserDatas[at].id == playerId) championshipWatingUsers[at]->RefreshEmoticon(aniName);
  }
  // Another member's emoticon is only shown. The player's own is also sent on to the room, and
  // without this test each received one would be sent out again.
  if (playerId != WebServer::Instance()->UserID()) return;
  if (const auto socket = SocketManager::Instance())
    socket->RequestChat(Protocol::ChatType::ChatType_Emoticon, aniName);
}

}  // namespace tambrel
