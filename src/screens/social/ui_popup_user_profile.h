#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/web/state/game_user_data.h"
#include "records/tables/object_rows.h"
#include "screens/social/ui_content_friend.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class TextureImage;
class UICustomButton;
class UICustomToggle;
class UIContentUserProfilePlayRecord;
class UIContentUserProfileScoreBonusGroup;
class UIEffect;
class UIFace;
struct CostumeData;

// One line of a profile's play records.
struct UIProfilePlayRecordData {
  UIProfilePlayRecordData(std::string text, std::string value) : text(std::move(text)), value(std::move(value)) {}

  std::string text;
  std::string value;
};

// A player's profile: level, face, guild, league, team and play records; on the player's own one also the score bonus
// of the current team, group by group, and the nickname change. Every caller asks the server for the player first.
class UIPopupUserProfile final : public UIPopupBase {
  COMPONENT(UIPopupUserProfile, UIPopupBase);

 public:
  static Ref<UIPopupUserProfile> Instance() { return WindowInstance<UIPopupUserProfile>(); }

  // A season top-100 entry is never the player's own profile, even when it is the player's.
  void Open(const std::shared_ptr<GameUserData>& user, bool isThema, UIContentFriend::RecordType type);
  // Draws everything again for that record, leaving nothing of the previous player.
  void RefreshData(const std::shared_ptr<GameUserData>& user);

  void OnStart() override;
  void OnDestroy() override;

  // ---- Play records and the score bonus breakdown

  void RefreshPlayRecord();
  void RefreshBonusDetails();
  void RefreshScoreBonusGroup();
  void RefreshScoreBonus(bool rideOn);
  void ToggleRide(bool rideOn);
  // The switch's chosen side is lit.
  void LightRideSide();
  // The bonus that one owned object of the team gives for the key: its first ability row of that key and every skill
  // of it. The index is that row's place, and is left as it was when the object has no such row.
  static void CheckAbilityFromObject(const std::string& objectId, const std::string& key, int& abilityIndex,
                                     float& value);
  static float GetAbilityValueFromCostumes(const std::vector<CostumeData>* costumes, const std::string& key);

  const std::vector<UIProfilePlayRecordData>& PlayRecords() const { return playRecordDats; }
  bool IsMyProfile() const { return isMyProfile; }

 private:
  enum Slot { Character, Ride, Pet, Capsule, SlotCount };

  void RefreshTexts();
  void RefreshBackground();
  void RefreshUserInfo();
  void RefreshLoadout();
  void RefreshGuildInfo();
  void RefreshFriendButtons();
  void SetGuildButtonsEnabled(bool enabled);
  void ShowFriendButton(bool isBig, float x);

  void OnClickTooltip(Slot slot);
  void OnClickAddFriend();
  void OnClickDeleteFriend();
  void OnClickChangeNickname();
  void OnClickKick();
  void OnClickChangeGrade();
  void OnClickInvite();

  Task FillPlayRecords();
  Task BuildScoreBonusGroups();

  // ---- Drawn
  Ref<Label> lblTitle;
  Ref<Node> objMyBackground, objOtherBackground, objUserInfo;
  Ref<UIFace> uiFace;
  Ref<Image> sprFaceFrame;
  Ref<UIEffect> uiEffectTop100;
  Ref<Image> sprGuildIcon;
  Ref<Label> lblLevel, lblName, lblGuild;
  Ref<Image> sprLeague, sprThemaRun;
  std::vector<Ref<TextureImage>> slotFaces;
  std::vector<Ref<Image>> slotDefaults;
  std::vector<Ref<Label>> slotLevels;
  std::vector<Ref<Image>> slotAwakens;
  std::vector<Ref<Label>> slotAwakenCounts;
  std::vector<Ref<UICustomButton>> slotButtons;
  Ref<UICustomButton> btnChangeNickname;
  Ref<UICustomButton> btnGuildInvite, btnGuildKick, btnGuildChangeGrade;
  Ref<Image> sprGuildKick, sprGuildChangeGrade;
  Ref<Label> lblGuildInvite, lblGuildKick, lblGuildChangeGrade;
  Ref<Node> objFriendButtons;
  Ref<UICustomButton> btnAddFriendBig, btnAddFriendSmall, btnDeleteFriendBig, btnDeleteFriendSmall;
  Ref<UICustomButton> btnSocialBig, btnSocialSmall;

  Ref<Node> objPlayRecord;
  Ref<Label> lblPlayRecordTitle;
  Ref<ScrollView> scrollPlayRecord;
  Ref<Node> objBonusDetails;
  Ref<Label> lblBonusDetailsTitle, lblRideOff, lblRideOn;
  Ref<UICustomToggle> tgBoardRide;
  Ref<ScrollView> scrollBonus;

  // The templates are the first of each.
  std::vector<Ref<UIContentUserProfilePlayRecord>> uiPlayRecords;
  std::vector<Ref<UIContentUserProfileScoreBonusGroup>> uiScoreBonusGroups;

  // ---- State
  bool isMyProfile = false;
  bool isThemaProfile = false;
  bool isRideOn = false;
  FriendType friendType = FriendType::None;
  UIContentFriend::RecordType recordType = UIContentFriend::RecordType::TOP100_CHAMPIONSHIP;
  std::shared_ptr<GameUserData> userData;
  // Empty for an empty place: its button then does nothing.
  std::array<std::string, SlotCount> tooltipTexts;
  std::vector<UIProfilePlayRecordData> playRecordDats;
  std::vector<UIAbilityGroupData> uiAbilityGroupDatas;
  TaskSlot fillingRecords{this};
  TaskSlot buildingBonus{this};
};

}  // namespace tambrel
