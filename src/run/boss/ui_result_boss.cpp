/*
 * Runs the screen that ends a boss fight: it fills the labels from the boss and the player's data,
 * plays the ending's animation and leads on to the cards, the lobby, another try or an episode
 * stage. InitBossFinishAni keeps the boss in tmpBoss, which SetTimeOverUI and SetResultBossDUI
 * read later. The HUD starts an ending through BossFinishAni, BossClearAni or BossTimeOverAni, and
 * the methods in the EVENTS list do the steps within it. The ways out stay hidden until InitTimer
 * decides which of them apply.
 */
#include "run/boss/ui_result_boss.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "records/popup_payload.h"
#include "records/tables/static_data.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_open_box.h"
#include "run/hud/ui_game_play_common.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "run/stage/run_front_end.h"
#include "run/stage/scenery/game_gradation_back_ground.h"
#include "run/stage/stage_clock.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Where a fighting boss stands before the screen's own camera, and how large.
constexpr Vec3 kBossModelPosition{265, -70, 600};
constexpr float kBossModelScale = 17;
// The width of the health bar, which the spark at its end runs along.
constexpr float kHealthBarWidth = 320;
// The thumb of the rate ring moves on a circle of this radius, in local units around its parent's
// origin.
constexpr float kRateThumbRadius = 180;
constexpr float kRateSec = 1;
constexpr float kSoundDelaySec = 0.5f;
// What one coin of each kind of the ghost's table is worth: small, large and stacked coins, and the gold ticket.
constexpr int kGhostCoinWorth[] = {1, 10, 100, 3000};
// Same order as kGhostCoinWorth: SetTimeOverUI reads both with one index, so a new kind needs an
// entry in each.
constexpr const char* kGhostCoinSprites[] = {"co_1_0", "co_4_0", "CO_5", "BonusStage_GoldenTicketResult"};

// The level that names the boss: the one it was offered at.
int ShownLevel() { return GamePlayData::Get().readyBossLevel; }

// Without a running stage the sound is dropped; with one, its audioManager has to be set.
void PlayStageSound(std::string_view name) {
  if (const Ref<GamePlay> play = GamePlay::Instance()) play->audioManager->PlaySound(name);
}

}  // namespace

DEFINE_COMPONENT(UIResultBoss) {
  FIELDS(animator, camera3D, lblBattleResult, tweenFillBossHp, lblBossHp, lblBossName, pnlBossItem, lblBossItems,
         lblBossItemCaptions, lblTotalGold, lblBossBClose, pnlBossCItems, lblCloudyRate, lblSunnyRate, uiBarRate,
         tRateThumb, lblRateText, lblRate, uiAlignRate, pnlBossEItems, lblBossEItemTexts, lblBossEItems, btnMain,
         lblMain, uiStartTicket, progressBarEffect, lblTimeoverBossName, sprTimveoverBossItems, lblTimeoverBossItems,
         lblBossDItems, btnTimeoverMain, objPortalOpenTime, lblPortalOpenTimeTitle, timerPortalOpenTime,
         btnStartEpisodeBoss, lblStartEpisode, lblBossClearStamps, lblBossClear, lblTimeoverBossCaptions,
         lblBossDCaptions, lblSunnyCaption, lblCloudyCaption, lblClearRewards);
  EVENTS(InitTimer, WaitForTheBox, ShowClearRewards, StartBossCResultProcess, StartHPChange, GoLobbyAndShop);
}

void UIResultBoss::OnStart() {
  Base::OnStart();
  lblBattleResult->SetText(GetText("RESULT_CHAMPIONSHIP_TITLE"));
  // The close button, the retry parts and the episode button start hidden, so the player cannot
  // leave through them before InitTimer runs.
  btnMain->SetActive(false);
  btnMain->SetDelegateOnClick({this, &Self::OnClickMain});
  lblMain->SetText(GetText("TEXT_COMMON_CLOSE"));
  HideRetry();
  btnStartEpisodeBoss->SetActive(false);
  btnStartEpisodeBoss->SetDelegateOnClick({this, &Self::OnClickStartEpisodeBoss});
  lblStartEpisode->SetText(GetText("TEXT_COMMON_START"));
  lblTotalGold->SetText(GetText("UI_RESULT_BOSS_TOTAL_GOLD"));
  lblBossBClose->SetText(GetText("TEXT_COMMON_CLOSE"));
  // The key carries the label's index from 0, so the first caption reads UI_RESULT_BOSS_A_ITEM_0
  // and a longer list needs more texts.
  for (int i = 0; i < std::ssize(lblBossItemCaptions); ++i) {
    lblBossItemCaptions[i]->SetText(GetText(Format("UI_RESULT_BOSS_A_ITEM_{0}", i)));
  }
  for (const Ref<Label>& label : lblBossClearStamps) label->SetText(GetText("UI_RESULT_BOSS_CLEAR"));
  for (int i = 0; i < std::ssize(lblTimeoverBossCaptions); ++i) {
    lblTimeoverBossCaptions[i]->SetText(GetText(Format("UI_RESULT_BOSS_B_ITEM_{0}", i)));
  }
  constexpr const char* kCurrencies[] = {"TEXT_CURRENCY_GOLD", "TEXT_CURRENCY_RUBY", "TEXT_CURRENCY_CRYSTAL"};
  // Stops at the shorter of the two lists, so a fourth label would keep the text it has.
  for (int i = 0; i < std::ssize(lblBossDCaptions) && i < std::ssize(kCurrencies); ++i) {
    lblBossDCaptions[i]->SetText(GetText(kCurrencies[i]));
  }
  lblSunnyCaption->SetText(GetText("UI_RESULT_BOSS_C_SUNNY"));
  lblCloudyCaption->SetText(GetText("UI_RESULT_BOSS_C_CLOUDY"));
}

int UIResultBoss::SunnyRateOf(float takenRate) {
  // Nearly beaten is not yet all sun: only a boss that is beaten reads 100.
  const float percent = takenRate * 100;
  // A rate of 0.456 gives 45.6 + 0.5 and reads 46, while 0.996 is cut from 99.6 to 99 instead of
  // rounding up to 100. A rate of 1 gives 100.
  return static_cast<int>(takenRate >= 0.99f ? percent : percent + 0.5f);
}

void UIResultBoss::InitBossFinishAni() { InitBossFinishAni(GameObjectManager::Instance()->GetBoss()); }

// Prepares the screen for the boss that ended the stage. A null boss is allowed: the buttons, the
// tween's callback and the cameras are still set, but the panels and labels keep what they had.
void UIResultBoss::InitBossFinishAni(Ref<BossCommon> stageBoss) {
  btnTimeoverMain->SetDelegateOnClick({this, &Self::OnClickMain});
  if (const Ref<InputManager> input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickMain});

  // Kept beyond this call, because the ghost's and the cube's totals are read from the boss later.
  tmpBoss = std::move(stageBoss);
  if (tmpBoss) {
    BossCommon& boss = *tmpBoss;
    const BossType type = boss.GetBossType();
    // At most one of the three item panels is shown; a ghost, a cube or a starfish hides them all.
    pnlBossItem->SetActive(type == BossType::Morro);
    pnlBossCItems->SetActive(type == BossType::Cloudy);
    pnlBossEItems->SetActive(type == BossType::BlueDragon);
    const int level = ShownLevel();
    switch (type) {
      case BossType::Morro:
        for (int i = 0; i < std::ssize(lblBossItems); ++i) {
          lblBossItems[i]->SetText(Format("X{0}", boss.GetBossItemCount(i)));
        }
        lblBossName->SetText(Format("Lv.{0} {1}", level, GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_A_{0}", level))));
        ShowBossHealth(boss);
        // Stopped before the model moves to the screen, so that no task of the fight goes on
        // steering it there.
        boss.StopAllTasks();
        MoveBossIntoScreen(boss);
        // Its effects are drawn by the stage's camera again, so that none of them hangs over the result.
        for (const Ref<GameEffect>& effect : boss.effectObjs) {
          // Has to follow MoveBossIntoScreen, whose recursive layer change would otherwise
          // overwrite this one on an effect that hangs under the model.
          if (effect && effect->IsActiveSelf()) effect->GetNode().SetLayerRecursively(Layer{});
        }
        break;
      case BossType::Cloudy: {
        lblRateText->SetText(GetText("TEXT_STORY_BOSS_C_TITLE_VALUE"));
        uiAlignRate->Reposition();
        // The gauge sweeps from 0 up to targetRate, so both values are reset before
        // BossCResultProcess uses them.
        startRate = curRate = 0;
        const float maxHealth = boss.GetMaxHealth();
        // The share of health that was taken: 300 left of 1200 gives 1 - 0.25 = 0.75, shown as 75%
        // sunny and 25% cloudy. A maximum of 0 skips the division and counts as wholly taken.
        targetRate = 1 - (maxHealth > 0 ? boss.GetHealth() / maxHealth : 0);
        sunnyRate = SunnyRateOf(targetRate);
        // Taken as the remainder so that the two always add up to 100. Rounded apart, 62.5 and
        // 37.5 would read 63 and 38, which is 101.
        cloudyRate = 100 - sunnyRate;
        lblCloudyRate->SetText(std::to_string(cloudyRate) + "%");
        lblSunnyRate->SetText(std::to_string(sunnyRate) + "%");
        break;
      }
      case BossType::Cube:
      case BossType::StarFish:
        // Both types share the panel under this node, found by name; if either node is missing,
        // the panel just keeps its place.
        if (const Ref<Node> timeOver = GetNode().FindDescendant("TimeOver")) {
          if (const Ref<Node> panel = timeOver->FindChild("pnlBossD")) panel->SetLocalPosition(-140, 0, 0);
        }
        break;
      case BossType::BlueDragon:
        for (const Ref<Label>& caption : lblBossEItemTexts) caption->SetText(GetText("TEXT_STORY_BOSS_RESULT_DAMAGE"));
        if (lblBossEItems.size() >= 2) {
          // The dragon's two labels show the boss's counts 0 and 2, so the label's index is not
          // the count's index.
          lblBossEItems[0]->SetText(Format("x{0}", boss.GetBossItemCount(0)));
          lblBossEItems[1]->SetText(Format("x{0}", boss.GetBossItemCount(2)));
        }
        lblBossName->SetText(Format("Lv.{0} {1}", level, GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_E_{0}", level))));
        MoveBossIntoScreen(boss);
        ShowBossHealth(boss);
        break;
      case BossType::Ghost:
      case BossType::None: break;
    }
  }

  btnMain->SetActive(false);
  HideRetry();
  // The spark waits for the end of the bar's tween, because its place is the point where the bar
  // stops.
  tweenFillBossHp->onFinished = {this, &Self::ShowProgressBarEffect};
  Refresh3DCamearasFOV();
}

// Sets the text at once and gives the tween its goal: 250 of 1000 makes it end at 0.25. A maximum
// of 0 leads to an empty bar instead of a division by zero.
void UIResultBoss::ShowBossHealth(const BossCommon& boss) {
  const float maxHealth = boss.GetMaxHealth();
  lblBossHp->SetText(Format("{0}/{1}", boss.GetHealth(), maxHealth));
  tweenFillBossHp->to = maxHealth > 0 ? boss.GetHealth() / maxHealth : 0;
}

void UIResultBoss::MoveBossIntoScreen(BossCommon& boss) {
  Node& model = boss.GetNode();
  // The parent comes first, since the local position and scale that follow are measured from it.
  model.SetParent(camera3D);
  model.SetLocalPosition(kBossModelPosition);
  model.SetLocalScale(kBossModelScale, kBossModelScale, kBossModelScale);
  model.SetLayerRecursively(Layer::Named("UI"));
  // The HUD's camera draws it among the screen's widgets: just above its name, so over the screen's dimmed back.
  for (const Ref<Renderer>& renderer : model.GetComponentsInChildren<Renderer>()) renderer->DrawBeside(lblBossName, 1);
}

// Each type with an ending of this kind has its trigger, and the cube and the starfish share one.
// A ghost or no boss sets no trigger, though the sound still follows.
void UIResultBoss::BossFinishAni(BossType bossType) {
  animator->SetEnabled(true);
  switch (bossType) {
    case BossType::Morro: animator->SetTrigger("BossUI_BF"); break;
    case BossType::Cloudy: animator->SetTrigger("BossUI_BF_Cloudy"); break;
    case BossType::BlueDragon: animator->SetTrigger("BossUI_BF_Dragon"); break;
    case BossType::Cube:
    case BossType::StarFish: animator->SetTrigger("BossUI_TO_Cube"); break;
    case BossType::Ghost:
    case BossType::None: break;
  }
  finishSound.Restart(FinishSoundStarter());
}

// Waits half a stage second after the trigger, so that the sound falls inside the animation and
// not on its first frame.
Task UIResultBoss::FinishSoundStarter() {
  co_await StageSeconds(kSoundDelaySec);
  PlayStageSound("SFX_EFFECT_BOSS_BATTLE_FINISH");
}

void UIResultBoss::BossClearAni() {
  const GamePlayData& play = GamePlayData::Get();
  // The first letter of the id picks the name's key: an id that begins with A at level 3 reads
  // TEXT_STORY_BOSS_INGAME_NAME_A_3 behind "Lv.3". An empty id gives an empty letter, not an
  // exception.
  const std::string letter = play.readyBossId.substr(0, 1);
  // The bonus bosses have one name at every level.
  lblBossClear->SetText(letter == "B" || letter == "D"
                            ? GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_{0}", letter))
                            : Format("Lv.{0} {1}", ShownLevel(),
                                     GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_{0}_{1}", letter, ShownLevel()))));
  animator->SetEnabled(true);
  animator->SetTrigger("BossUI_BC");
  clearSound.Restart(ClearSoundStarter());
  // An amount kept from an earlier clear is dropped before the watch for the box begins, so that
  // ShowClearRewards cannot show it again.
  boxPaid.reset();
  boxPayment.Restart(KeepTheBoxPayment());
  // The box's cards come after this result: they close to the lobby, and would hide it for good.
  if (const Ref<GameObjectManager> objects = GameObjectManager::Instance(); objects && objects->gradationBackGround) {
    objects->gradationBackGround->HoldCardReveal();
    // Set just when the reveal was really held, so that OnClickMain knows whether there are cards
    // for it to turn over.
    isHoldingCards = true;
  }
}

Task UIResultBoss::ClearSoundStarter() {
  co_await StageSeconds(kSoundDelaySec);
  PlayStageSound("SFX_EFFECT_BOSS_CLEAR");
}

// Starts the animation and nothing else; the labels for the ghost's ending are filled by
// SetTimeOverUI.
void UIResultBoss::BossTimeOverAni() {
  animator->SetEnabled(true);
  animator->SetTrigger("BossUI_TO");
}

void UIResultBoss::SetTimeOverUI() {
  lblTimeoverBossName->SetText("Ghost King");
  lblBattleResult->SetText(GetText("RESULT_CHAMPIONSHIP_TITLE"));
  lblBossHp->SetActive(false);
  int64_t total = 0;
  for (int i = 0; i < 4; ++i) {
    // Without a boss each count is 0 and the screen shows a total of 0. The count is 64 bits wide,
    // so the product below is computed in 64 bits as well.
    const int64_t count = tmpBoss ? tmpBoss->GetBossItemCount(i) : 0;
    const int64_t worth = count * kGhostCoinWorth[i];
    // Counts of 5, 3, 2 and 1 are worth 5 + 30 + 200 + 3000, a total of 3235. The sum includes
    // kinds for which the screen has no label.
    total += worth;
    if (i < std::ssize(sprTimveoverBossItems)) sprTimveoverBossItems[i]->SetSprite(kGhostCoinSprites[i]);
    // The label shows the worth and not the number of coins: three large coins read X30.
    if (i < std::ssize(lblTimeoverBossItems)) lblTimeoverBossItems[i]->SetText(Format("X{0}", worth));
  }
  // Fitted after the loop, which has just given the fourth slot its sprite, so that the size
  // follows the new picture.
  if (sprTimveoverBossItems.size() >= 4) sprTimveoverBossItems[3]->FitToContent();
  if (lblTimeoverBossItems.size() >= 5) lblTimeoverBossItems[4]->SetText(std::to_string(total));
}

// The gold comes from the stage's score and the other two numbers from the boss; a missing source
// shows 0. With fewer than three labels none of them is filled, while the title is set in either
// case.
void UIResultBoss::SetResultBossDUI() {
  const Ref<GamePlay> play = GamePlay::Instance();
  const float gold = play ? play->scoreData.GetTotalGold() : 0;
  if (lblBossDItems.size() >= 3) {
    lblBossDItems[0]->SetText(Format("X {0}", gold));
    lblBossDItems[1]->SetText(Format("X {0}", tmpBoss ? tmpBoss->GetBossItemCount(0) : 0));
    lblBossDItems[2]->SetText(Format("X {0}", tmpBoss ? tmpBoss->GetBossItemCount(1) : 0));
  }
  lblBattleResult->SetText(GetText("RESULT_CHAMPIONSHIP_TITLE"));
}

void UIResultBoss::StartBossCResultProcess() { coResult.Restart(BossCResultProcess()); }

// Moves the gauge from startRate to targetRate within kRateSec, one step a frame. With a target of
// 0.75, half of the time gives 0.375. InitBossFinishAni has to have set the rates before this
// runs.
Task UIResultBoss::BossCResultProcess() {
  DrawRate();
  PlayStageSound("SFX_EFFECT_STAGE_RESULT_GAUGE");
  for (waitTimer.StartTime(kRateSec); !waitTimer.IsEndTime(); co_await NextFrame()) {
    curRate = startRate + (targetRate - startRate) * waitTimer.GetTimeRate();
    DrawRate();
  }
  // The loop can end without having drawn the last value, so the exact target is set and drawn
  // once more.
  curRate = targetRate;
  DrawRate();
}

void UIResultBoss::DrawRate() {
  uiBarRate->SetValue(curRate);
  // The quarter turn taken off puts 0 at the top of the ring: rate 0 gives (0, 180), a rate of
  // 0.25 gives (180, 0) and a rate of 0.5 gives (0, -180). The sine is negated to get this
  // direction.
  curAngle = curRate * 2 * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2;
  // The thumb's own depth is read back and kept, so that moving it does not change how it lies
  // among the widgets.
  const float z = tRateThumb->LocalPosition().z;
  tRateThumb->SetLocalPosition(std::cos(curAngle) * kRateThumbRadius, -std::sin(curAngle) * kRateThumbRadius, z);
  // Shows the final percentage from the first frame on, while the bar and the thumb are still on
  // their way.
  lblRate->SetText(Format("{0}%", sunnyRate));
}

void UIResultBoss::ShowProgressBarEffect() {
  // A spark that is already lit keeps its place, so a second end of the tween does not move it.
  if (progressBarEffect->IsActiveSelf()) return;
  progressBarEffect->SetActive(true);
  // The tween's goal is a share of the bar, so 0.25 puts the spark 0.25 * 320 = 80 units along it.
  progressBarEffect->SetLocalPosition(tweenFillBossHp->to * kHealthBarWidth, 0, 0);
}

void UIResultBoss::StartHPChange() { PlayStageSound("SFX_EFFECT_BOSS_HPGAUGE"); }

namespace {

// A missing HUD or box counts as not opening, so a wait for the box's end finishes when the HUD
// goes away.
bool IsBoxOpening() {
  const Ref<UIGamePlayCommon> hud = CommonHud();
  return hud && hud->uiGameOpenBox && hud->uiGameOpenBox->IsActiveInHierarchy();
}

}  // namespace

// Holds the ending while the box is on screen. The speed is set to 0 and the animator stays
// enabled, so the animation can go on from the same point; with no box open it plays straight
// through.
void UIResultBoss::WaitForTheBox() {
  if (!IsBoxOpening()) return;
  animator->speed = 0;
  boxWait.Restart(ResumeAfterTheBox());
}

Task UIResultBoss::ResumeAfterTheBox() {
  co_await Until([] { return !IsBoxOpening(); });
  animator->speed = 1;
}

// The box's coins are counted as it opens, while the counter that it opens still holds them.
Task UIResultBoss::KeepTheBoxPayment() {
  // If no box opens, this goes on waiting and boxPaid stays empty, in which case ShowClearRewards
  // reads the counters as they are then.
  co_await Until([] { return IsBoxOpening(); });
  const GameData& data = GameData::Get();
  boxPaid = {data.changed_Gold, data.changed_Ruby, data.changed_Crystal};
}

// By the time the panel comes in the finish answer has paid, and the box that it opened is closed.
void UIResultBoss::ShowClearRewards() {
  const GameData& data = GameData::Get();
  int cards = 0;
  // Adds up the cards over all results, with an empty entry counting as 0: results of 3, none and
  // 2 make 5.
  for (const auto& result : data.openBoxResultDatas) cards += result ? result->acquireCount : 0;
  const std::array<int, 3> coins =
      boxPaid.value_or(std::array{data.changed_Gold, data.changed_Ruby, data.changed_Crystal});
  // The order has to match lblClearRewards: cards, gold, ruby, crystal.
  const int paid[] = {cards, coins[0], coins[1], coins[2]};
  for (int i = 0; i < std::ssize(lblClearRewards) && i < std::ssize(paid); ++i) {
    lblClearRewards[i]->SetText("x" + Util::GetCommaString(paid[i]));
  }
}

// Opens the ways out. The close button is shown in each case; an episode stage may add its start
// button, and otherwise the ticket and the portal's timer appear while the boss can still be
// tried.
void UIResultBoss::InitTimer() {
  btnMain->SetActive(true);
  // The back key does what the close button does: a fight that is won reaches this screen without InitBossFinishAni,
  // which gives the key that meaning in the other endings.
  if (const Ref<InputManager> input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickMain});
  lblPortalOpenTimeTitle->SetText(GetText("TEXT_STORY_BOSS_RESULT_PORTAL_TITLE"));
  if (GamePlay::IsEpisodeMode()) {
    HideRetry();
    const auto* stage = GameData::Get().episodeStageDataDic.Find(GamePlayData::Get().episodeID);
    // Offered just when the stage is found and not yet cleared; both the entry and the pointer
    // inside it are checked, since either can be null.
    btnStartEpisodeBoss->SetActive(stage && *stage && !(*stage)->isClear);
    return;
  }
  const std::shared_ptr<BossData>& boss = GameData::Get().bossData;
  // SecondsUntil turns leftSec into the time that remains; with no boss, or at 0 and below, there
  // is no further try to offer.
  if (!boss || SecondsUntil(boss->leftSec) <= 0) return HideRetry();
  uiStartTicket->SetActive(true);
  uiStartTicket->Init({}, {this, &Self::StartBossGame});
  objPortalOpenTime->SetActive(true);
  // When the timer runs out while the screen is open, OnCompleteTimer takes the ticket away again.
  timerPortalOpenTime->Init(boss->leftSec, {this, &Self::OnCompleteTimer});
}

void UIResultBoss::OnCompleteTimer() { HideRetry(); }

// Stops the timer as well as hiding it, so that it does not run on unseen after the offer is gone.
void UIResultBoss::HideRetry() {
  uiStartTicket->SetActive(false);
  objPortalOpenTime->SetActive(false);
  timerPortalOpenTime->StopTimer();
}

// Leaves the screen by one of three ways: held cards first, else the lobby, and for a test play
// the game scene again. The hold on the cards is cleared by the check itself, so a second click
// goes on to the lobby.
void UIResultBoss::OnClickMain() {
  if (tmpBoss) SystemPopupManager::Instance()->audioManager->PlaySound("SFX_COMMON_POSITIVE");
  GameData& user = GameData::Get();
  if (!user.IsTestPlay()) {
    // The cards that the box gave are turned over now, and their table leads on to the lobby.
    if (std::exchange(isHoldingCards, false) && !user.openBoxResultDatas.empty() &&
        RunFrontEnd::Current().OpenBoxCards(user.openBoxResultDatas)) {
      // The front end has taken the cards, so the lobby must not be loaded on top of them here.
      return;
    }
    SceneManager::Instance()->LoadLobbyScene();
    return;
  }
  // Both the stage's and the player's test marks are cleared before the scene loads, so that the
  // next game is not taken for a test.
  if (const Ref<GamePlay> play = GamePlay::Instance()) play->SetTestMode(false);
  user.SetTestPlay(false);
  SceneManager::Instance()->LoadGamePlayScene();
}

// Builds the team from the codes this try was started with, so the same character, ride, pet and
// capsule go in again. The new scene is loaded when the server accepts, in OnCompletePlayBoss.
void UIResultBoss::StartBossGame() {
  GamePlayData& play = GamePlayData::Get();
  PlaySetting team;
  team.character = play.readyCharCode;
  team.ride = play.readyRideCode;
  team.pet = play.readyPetCode;
  team.capsule = play.readyCapsuleCode;
  // The finish answer stored the boss as the next try meets it, with this try's damage on it.
  if (const std::shared_ptr<BossData>& boss = GameData::Get().bossData) {
    // Level, maximum health and damage are copied together, because the three describe one state
    // of the boss; a part left out would mix two tries.
    play.readyBossLevel = boss->level;
    play.readyBossMaxHp = boss->maxHP;
    play.readyBossDamagedHp = boss->damagedHP;
  }
  WebServer::Instance()->SendPlayBoss(play.readyBossId, team.GetPlaySetting(), {this, &Self::OnCompletePlayBoss},
                                      {this, &Self::OnErrorPlayBoss});
}

void UIResultBoss::OnCompletePlayBoss() { SceneManager::Instance()->LoadGamePlayScene(); }

// A refused request leaves the player on this screen, so the ticket is read again before the
// server's message opens.
void UIResultBoss::OnErrorPlayBoss(const P_Popup& popup) {
  uiStartTicket->RefreshData();
  WebServer::Instance()->OpenServerPopup(popup);
}

// Asks the server to start the episode stage with the team that the stage's table prescribes. The
// stage data and the setting are kept in members, because OnCompletePlayEpisode needs them after
// this call has returned. An unknown stage sends nothing.
void UIResultBoss::OnClickStartEpisodeBoss() {
  const GamePlayData& play = GamePlayData::Get();
  episodeDetailData = Tables().GetEpisodeStageData(play.episodeID);
  if (!episodeDetailData) return;
  const GameData& user = GameData::Get();
  // Turns an object's code into the costume selected for it; an empty code, or an object the
  // player does not own, gives an empty string.
  const auto costume = [&](const std::string& code) {
    const auto owned = code.empty() ? nullptr : user.GetObjectData(code);
    return owned ? owned->GetCurrentSelectedCostume() : "";
  };
  // Cleared first, so that no field from an earlier click stays in the request.
  episodePlaySetting = {};
  episodePlaySetting.character = costume(episodeDetailData->character);
  episodePlaySetting.ride = costume(episodeDetailData->ride);
  episodePlaySetting.pet = costume(episodeDetailData->pet);
  episodePlaySetting.capsule = costume(episodeDetailData->capsule);
  WebServer::Instance()->SendPlayEpisodeGame(play.episodeID, static_cast<int>(episodeDetailData->GetStageType()),
                                             episodePlaySetting.GetPlaySetting(), {this, &Self::OnCompletePlayEpisode},
                                             {});
}

void UIResultBoss::OnCompletePlayEpisode() {
  if (episodeDetailData) GameStartManager::Instance()->StartEpisodeModeGame(*episodeDetailData, episodePlaySetting);
}

void UIResultBoss::GoLobbyAndShop() {
  // The menu has to be named before the scene change begins, so that it is already there when the
  // lobby comes up.
  GameData::Get().targetMenu = "SHOP:RUBY";
  SceneManager::Instance()->LoadLobbyScene();
}

void UIResultBoss::OnDestroy() {
  lblBossItems.clear();
  lblBossEItemTexts.clear();
  lblBossEItems.clear();
  sprTimveoverBossItems.clear();
  lblTimeoverBossItems.clear();
  lblBossDItems.clear();
}

}  // namespace tambrel
