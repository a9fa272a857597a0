#pragma once

#include <array>
#include <optional>

#include <vector>

#include "core/web/state/play_setting.h"
#include "engine/base/math.h"
#include "engine/scene/task.h"
#include "run/hud/results/ui_result_base.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Animator;
class BossCommon;
class Image;
class Label;
class Panel;
class Slider;
class TweenFill;
class UICustomButton;
class UIStartTicket;
class UITimer;
class UIWidgetAlignHelper;
enum class BossType;
struct EpisodeStageDetailData;
struct P_Popup;

// The result of a boss stage, with one layout for each boss: the hits against the first, the coins of the ghost, the
// weather of the cloud, the currencies of the bonus bosses and the damage against the dragon. The fighting bosses stand
// inside it with their health. Its clips end in the ways out: the lobby, another try while the boss is on offer, or,
// in an episode, the episode's boss stage again.
class UIResultBoss final : public UIResultBase {
  COMPONENT(UIResultBoss, UIResultBase);

 public:
  void OnStart() override;
  void OnDestroy() override;

  // Lays out the screen for the stage's boss once its fight is over. It may be called more than once.
  void InitBossFinishAni();
  void InitBossFinishAni(Ref<BossCommon> boss);
  void BossFinishAni(BossType bossType);
  void BossClearAni();
  void BossTimeOverAni();
  // The ghost's coins.
  void SetTimeOverUI();
  // The bonus bosses' gold, rubies and crystals.
  void SetResultBossDUI();

  // Raised by the screen's clips.
  void InitTimer();
  // Holds a beaten boss's panel back while the box it left is still being opened on the track: the box's screen lies
  // over this one and takes every tap until it closes.
  void WaitForTheBox();
  // Fills a beaten boss's panel with what the win paid.
  void ShowClearRewards();
  void StartBossCResultProcess();
  void StartHPChange();
  void GoLobbyAndShop();

  // The sunny share, in percent, of a cloud boss with `takenRate` of its health taken.
  static int SunnyRateOf(float takenRate);

 private:
  void OnClickMain();
  void OnClickStartEpisodeBoss();
  void OnCompletePlayEpisode();
  void StartBossGame();
  void OnCompletePlayBoss();
  void OnErrorPlayBoss(const P_Popup& popup);
  void OnCompleteTimer();
  void HideRetry();
  void ShowProgressBarEffect();
  void MoveBossIntoScreen(BossCommon& boss);
  void ShowBossHealth(const BossCommon& boss);
  Task FinishSoundStarter();
  Task ClearSoundStarter();
  Task BossCResultProcess();
  Task ResumeAfterTheBox();
  Task KeepTheBoxPayment();
  void DrawRate();

  Ref<Animator> animator;
  // The mark before which a fighting boss stands; the screen's own camera draws it.
  Ref<Node> camera3D;
  Ref<Label> lblBattleResult;
  Ref<TweenFill> tweenFillBossHp;
  Ref<Label> lblBossHp;
  Ref<Label> lblBossName;
  Ref<Node> pnlBossItem;
  std::vector<Ref<Label>> lblBossItems;
  std::vector<Ref<Label>> lblBossItemCaptions;
  Ref<Label> lblTotalGold;
  Ref<Label> lblBossBClose;
  Ref<Node> pnlBossCItems;
  Ref<Label> lblCloudyRate, lblSunnyRate;
  Ref<Slider> uiBarRate;
  Ref<Node> tRateThumb;
  Ref<Label> lblRateText, lblRate;
  Ref<UIWidgetAlignHelper> uiAlignRate;
  Ref<Node> pnlBossEItems;
  std::vector<Ref<Label>> lblBossEItemTexts;
  std::vector<Ref<Label>> lblBossEItems;
  Ref<UICustomButton> btnMain;
  Ref<Label> lblMain;
  Ref<UIStartTicket> uiStartTicket;
  Ref<Node> progressBarEffect;
  Ref<Label> lblTimeoverBossName;
  std::vector<Ref<Image>> sprTimveoverBossItems;
  std::vector<Ref<Label>> lblTimeoverBossItems;
  std::vector<Ref<Label>> lblBossDItems;
  Ref<UICustomButton> btnTimeoverMain;
  Ref<Node> objPortalOpenTime;
  Ref<Label> lblPortalOpenTimeTitle;
  Ref<UITimer> timerPortalOpenTime;
  Ref<UICustomButton> btnStartEpisodeBoss;
  Ref<Label> lblStartEpisode;
  // The layout of a beaten boss: the word for it, on the stamp and then on the panel with the boss's name.
  std::vector<Ref<Label>> lblBossClearStamps;
  Ref<Label> lblBossClear;
  // What each row of the bonus bosses' tables and each share of the sky counts.
  std::vector<Ref<Label>> lblTimeoverBossCaptions, lblBossDCaptions;
  Ref<Label> lblSunnyCaption, lblCloudyCaption;
  // What a beaten boss paid, its box included: cards, gold, rubies and crystals.
  std::vector<Ref<Label>> lblClearRewards;

  GameTimeObject waitTimer;
  PlaySetting episodePlaySetting;
  const EpisodeStageDetailData* episodeDetailData = nullptr;
  Ref<BossCommon> tmpBoss;
  TaskSlot coResult{this};
  TaskSlot finishSound{this};
  TaskSlot clearSound{this};
  TaskSlot boxWait{this};
  TaskSlot boxPayment{this};
  // The gold, rubies and crystals that the box paid, taken as it opens: the counter above it forgets them as it goes.
  std::optional<std::array<int, 3>> boxPaid;
  float startRate = 0, curRate = 0, targetRate = 0;
  int cloudyRate = 0, sunnyRate = 0;
  Vec3 circlePos{0};
  float curAngle = 0;
  // A clear holds the box's cards until this screen is closed.
  bool isHoldingCards = false;
};

}  // namespace tambrel
