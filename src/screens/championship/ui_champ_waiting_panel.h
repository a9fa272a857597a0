#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/web/state/championship_party_data.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Label;
class ScrollView;
class Slider;
class TextInput;
class UIChampionshipSetting;
class UIChampionshipStageWarp;
class UIChampionshipWatingUser;
class UIContentChampionshipInviteFriend;
class UIContentChampionshipSpeech;
class UICustomGrid;
class UICustomToggle;
class UITeamSetting;
enum class UserStatus;

// The waiting room of a championship relay: its four members, their teams and ready marks, the party bonus, the
// room's chat and emoticons, and invitations. The room itself is the socket client's; every control sends a request,
// and the panel redraws when the socket client tells it to. Each group of operations has its source file in
// ui_champ_waiting_panel/.
class UIChampWaitingPanel final : public UIPanelBase {
  COMPONENT(UIChampWaitingPanel, UIPanelBase);

 public:
  static constexpr int kSlotCount = 4;
  // Seconds that a room may wait before it is left.
  static constexpr float kRoomLifeSec = 3600;
  static constexpr std::array<const char*, 4> kEmoticons{"front_emotion_happy", "front_emotion_confusion",
                                                         "front_emotion_curious", "front_emotion_special"};

  // ---- opening.cpp
  void Open();
  void Close() override;
  void GoBack();

  // ---- members.cpp
  void RefreshUserDatas();
  void RefreshPartyBonus();
  void RefreshLockSlot();
  void UIPreviewCharacterStartAni(const std::string& playerId, const std::string& aniName);

  // ---- speech.cpp
  void RefreshSpeech(const std::string& playerId, const std::string& msg);

  // ---- invitations.cpp
  void RefreshInviteFriendStatus(const std::string& friendId, UserStatus status);

  void OnStart() override;
  void OnDestroy() override;

 private:
  // ---- opening.cpp
  void RefreshTexts();
  void RefreshRoomState();
  void InitBottomPanels();
  void OpenBottomPanel(Node& panel, UICustomToggle& toggle);
  void OnClickTeam(int team);
  void OnClickReady();
  void OnClickLock();
  void OnClickPlay();
  void PlayGameStart();
  void OnLeaveRoom();
  Task RoomTimer();

  // ---- members.cpp
  Task RefreshPreviews();

  // ---- speech.cpp
  void RefreshSpeechList();
  Task RefreshSpeechListProcess();
  void OnSubmitSpeech();

  // ---- invitations.cpp
  bool CheckRoomCount() const;
  void OnClickInviteGuild();
  void OnClickSendInviteFriend();
  void OnClickSendInviteFriendAll();
  void SendInvitation(std::vector<std::string> ids, bool isAll);
  void OnClickSendInviteGuildMember();
  void RefreshInviteFriendList();
  Task RefreshInviteFriendListProcess();
  void RefreshInvitedFriend(const std::string& friendId);
  void RefreshInviteBadge();

  Ref<UIChampionshipSetting> uiChampionshipSetting;
  Ref<UITeamSetting> uiTeamSetting;
  Ref<UIChampionshipStageWarp> uiStageWarp;
  Ref<UICustomToggle> btnLock, btnInviteFriend, btnInviteGuild, btnSpeech;
  Ref<UICustomButton> btnSendInviteFriend, btnSendInviteFriendAll, btnSendInviteGuildMember;
  Ref<UICustomButton> btnHappy, btnConfusion, btnCurious, btnSpecial;
  Ref<UICustomButton> btnBlurCover, btnPlay, btnReady;
  Ref<Node> inviteFriendPanel, inviteGuildPanel, speechPanel;
  Ref<Node> disableLockObject;
  Ref<Node> objCover;
  Ref<Node> objInviteBadge;
  Ref<Label> lblInviteFriendCount;
  Ref<Label> lblRoomNumber, lblRoomName, lblRoomBouns, lblGuildInvite;
  Ref<Label> lblRoomNumberText, lblInviteFriendTitle, lblNoFriend, lblInviteGuildText;
  Ref<Slider> sldRoomBouns;
  std::vector<Ref<UIChampionshipWatingUser>> championshipWatingUsers;
  Ref<TextInput> inputSpeech;
  Ref<ScrollView> uiSpeechScrollView;
  Ref<UICustomGrid> uiSpeechCustomGrid;
  Ref<UIContentChampionshipSpeech> champSpeechSrc;
  Ref<ScrollView> uiInviteScrollView;
  Ref<UICustomGrid> uiInviteCustomGrid;
  Ref<UIContentChampionshipInviteFriend> champInviteFriendSrc;

  std::array<ChampionshipWatingUserData, kSlotCount> championshipWatingUserDatas;
  std::vector<Ref<UIContentChampionshipSpeech>> champSpeechList;
  std::vector<std::string> speechList;
  std::vector<Ref<UIContentChampionshipInviteFriend>> champInviteFriendList;
  bool isHost = false;
  bool isGuildInvite = false;
  // What the party bonus counts: object kinds, and members by guild.
  std::map<std::string, int> objects;
  std::map<std::string, int> gulids;
  float closeTime = 0;

  TaskSlot roomTimer{this};
  TaskSlot previewLoading{this};
  TaskSlot speechListFilling{this};
  TaskSlot inviteListFilling{this};
};

}  // namespace tambrel
