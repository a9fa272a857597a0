/*
 * Runs the HUD of a bonus stage around bonusinfo, the slot panel that shows the boss's kills and
 * drops coins. Init loads the parts, and the boss's calls then play the opening, the bonus phase
 * and the result. ShowUIBonus and HideUIBonus switch the panel, the common HUD and its buttons
 * together. StartBonusGameEndProcess fills the result screen, while ShowResultUI and BossClearAni
 * animate it. A part that is not loaded is passed over, but the HUD root has to exist for Init,
 * the opening and the bonus calls.
 */
#include "run/boss/ui_game_play_boss_b.h"

#include "core/resources/text_data_manager.h"
#include "engine/render/camera.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_bonus_info.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_parts.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"
#include "run/hud/ui_ride_gauge.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The intro lasts as long as its banner's clip, which fades it out again.
constexpr float kIntroSec = 3.01666f;
constexpr float kIntroTailSec = 4.7f;

// Gives null when either the root or its common HUD is gone, so a task that wakes late can check
// one value.
Ref<UIGamePlayCommon> Common() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiCommon : nullptr;
}

}  // namespace

// Releases the parts in the order of their declaration; left to the language, the members would go
// in the reverse order.
UIGamePlayBossB::~UIGamePlayBossB() {
  uiGameStartBoss = nullptr;
  uiResultBoss = nullptr;
  bonusinfo = nullptr;
  bossIntro = nullptr;
}

void UIGamePlayBossB::Init() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  LoadBossStartAndResult(uiGameStartBoss, uiResultBoss);
  LoadBossIntro(bossIntro, "UIInGame/UIGameBoss_Intro_Ghost");
  if (!bonusinfo) {
    bonusinfo = LoadHudPart<UIGameBonusInfo>("UIInGame/UIGameBonus", root->pnlDepth11);
    bonusinfo->GetNode().SetName("UIGameBonus");
  }
  // Stands outside the guard, so a repeated Init sets the panel up again without loading a second
  // one.
  bonusinfo->Init();
}

// --- The opening ---

void UIGamePlayBossB::ShowBossIntroAni() { UIGamePlayBase::Instance()->StartTask(OpeningAniProcess()); }

// The pause button comes 3.01666 + 4.7 = 7.71666 stage seconds after the start. The task runs on
// the root but reads this object's bossIntro, so the HUD has to be alive when it starts.
Task UIGamePlayBossB::OpeningAniProcess() {
  if (bossIntro) bossIntro->StartAni();
  co_await StageSeconds(kIntroSec);
  co_await StageSeconds(kIntroTailSec);
  if (const auto common = Common()) common->ShowBtnPause();
}

void UIGamePlayBossB::HideBossIntroAni() {
  if (bossIntro) bossIntro->EndAni();
}

void UIGamePlayBossB::ShowGameStart() {
  if (uiGameStartBoss) uiGameStartBoss->Open();
}

void UIGamePlayBossB::ShowUIBonus() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (bonusinfo) bonusinfo->SetActive(true);
  root->ShowUIGamePlay();
  const Ref<UIGamePlayCommon> common = root->uiCommon;
  // The character info and its two parts may be absent and are then skipped, whereas the root and
  // uiCommon are used unchecked.
  if (const auto& info = common->charInfo) {
    if (info->rideGauge) info->rideGauge->SetBonusMode(true);
    if (info->cardinfo) info->cardinfo->SetActive(false);
  }
  common->ShowBtnPause();
  common->ShowHardLandingBtn();
}

void UIGamePlayBossB::HideUIBonus() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (bonusinfo) bonusinfo->SetActive(false);
  root->HideUIGamePlay();
  root->uiCommon->HideBtnPause();
  root->uiCommon->HideHardLandingBtn();
}

// --- The slots ---

void UIGamePlayBossB::SetBossInfoSlot() {
  // The slot is the number of kills less one: with three kills in the list, the third goes to slot
  // 2. The call therefore belongs after each kill is recorded; two kills before one call would
  // leave the earlier slot unset.
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  const std::vector<std::string>* kills = boss ? boss->GetKillMonsters() : nullptr;
  if (!kills || kills->empty() || !bonusinfo) return;
  bonusinfo->SetSlotInfo(static_cast<int>(kills->size()) - 1, kills->back());
}

void UIGamePlayBossB::ClearBossInfoSlot() {
  if (bonusinfo) bonusinfo->ClearSlotInfos();
}

void UIGamePlayBossB::SlotEffectActive(std::string_view slots) {
  if (!bonusinfo) return;
  // Stops at the shorter of the mask and the effect list. A mask of "101" lights slots 0 and 2 and
  // leaves slot 1 as it was.
  for (size_t i = 0; i < slots.size() && i < bonusinfo->effect_slots.size(); ++i) {
    if (slots[i] != '0') bonusinfo->effect_slots[i]->SetActive(true);
  }
}

void UIGamePlayBossB::DropGoldUIMove_Slot(int slot) {
  if (bonusinfo) bonusinfo->StartDropGoldUI_Slot(slot);
}

Vec3 UIGamePlayBossB::GetCoinOutPos(int slot, const Camera& targetCam) {
  // A slot out of range, or a missing panel, gives the zero vector, which a caller cannot tell
  // from a real point there.
  if (!bonusinfo || slot < 0 || slot >= std::ssize(bonusinfo->dropGoldUIs)) return {};
  const Ref<Camera> hudCamera = UIGamePlayBase::Instance()->mainCamera;
  // The two cameras share no world position for the coin, so the viewport links them: a coin in
  // the middle of the HUD camera's view maps to the middle of targetCam's view.
  viewPortVec = hudCamera->WorldToViewport(bonusinfo->dropGoldUIs[slot]->WorldPosition());
  return targetCam.ViewportToWorld(viewPortVec);
}

// --- Speech ---

void UIGamePlayBossB::BossSpeechbubbleShow(int type) {
  const char* key = type == 2 ? "A_TEXT_BOSSB_FINISH_BOSS" : type == 1 ? "Boss_2_speech_normral" : nullptr;
  const auto common = Common();
  if (!key || !common) return;
  common->StartSpeechBubble(UISpeechbubble::TARGET::BOSS, TextDataManager::GetText(key), 0.5f, 1.5f, 0);
}

// --- The result ---

void UIGamePlayBossB::ShowResultUI() {
  if (uiResultBoss) uiResultBoss->BossTimeOverAni();
}

void UIGamePlayBossB::BossClearAni() {
  if (uiResultBoss) uiResultBoss->BossClearAni();
}

// Reaches the result screen through the root's uiBossB, so nothing happens once the root no longer
// holds that HUD.
void UIGamePlayBossB::StartBonusGameEndProcess() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (root && root->uiBossB && root->uiBossB->uiResultBoss) root->uiBossB->uiResultBoss->SetTimeOverUI();
}

}  // namespace tambrel
