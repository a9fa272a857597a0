#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Image;
class Label;
class UIFace;
class UIMovingPanel;
class UIPreviewBattleResult;
struct ChampionshipPartyPlayerData;

// One place of the race's podium: its bar and number, the member's card and model, and the member's time, points or
// survival; or a veil while the member is still racing, and over a place that nobody in the room holds.
class UIResultBattleUser final : public Component {
  COMPONENT(UIResultBattleUser, Component);

 public:
  static constexpr char randomRankText[] = "???";

  void Init(int index, std::shared_ptr<ChampionshipPartyPlayerData> member);
  void UserPlaying();
  void UserFinish();
  void UserRetire();
  void UserDisconnected();
  void RefreshUserInfoData();
  void CharacterLoadPreview();
  void RefreshWidgets();
  void InitOpenEffect();
  void StartOpenEffect(int index);

  void OnDestroy() override;

  Ref<Node> objUserInfo;
  Ref<Node> objUserPlaySpeedRun, objUserPlayHunting, objUserPlaySurvivor;
  Ref<Node> objUserPlaySurvivorClear, objUserPlaySurvivorFail;
  Ref<Node> objRandom;
  Ref<Label> lblLevel, lblUserName, lblGuildName;
  Ref<Label> lblPlayTimeSec, lblPlayTimeMilSec;
  Ref<Label> lblPlayPoint;
  Ref<Label> lblClear;
  Ref<Label> lblDistance, lblDistanceText;
  Ref<Label> lblUserStatus;
  Ref<Label> lblRank;
  Ref<Image> sprBgRight, sprBgLeft, sprBgTop, sprBgBot;
  Ref<Image> sprClock, sprHurting, sprShield1, sprShield2, sprDistance, sprLine;
  Ref<UIFace> uiFace;
  Ref<UIPreviewBattleResult> uiPreview;
  Ref<UIMovingPanel> uiMovingUserInfo, UIMovingCharacter, uiMovingRandom;

  std::shared_ptr<ChampionshipPartyPlayerData> battleUserData;
  int rank = 0;

 private:
  Task ScaleProcess(int index);
  void ShowStatus(std::string_view text, float fontSize);
  void ShowFigureGroup(const Ref<Node>& shown);
  void SetFigureAlpha(float alpha);
  void SetMovingPartsAt(float userInfoY, float previewY, float randomY);
  void SetModelReflection();

  // The model's animation for each place; an empty one plays its default.
  std::array<std::string, 4> rankAniName{"front_emotion_happy", "", "", "front_emotion_confusion"};
  bool isRandom = false;
  float userInfoMovingY = 0, uiPreviewMovingY = 0, uiRandomMovingY = 0;
  bool isOpening = false;
  GameTimeObject waitTimer;
  TaskSlot scale{this};
};

}  // namespace tambrel
