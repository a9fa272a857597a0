/*
 * Draws the skill button and turns the runner's points into a ready skill or a stored charge. A
 * set-up call picks the face and whether the skill is counted, which decides the gauge that
 * ChargeGauge returns, so it has to come before the charges. SetSkillBtnGauge then sets a target,
 * RefreshSkillBar moves the gauge towards it frame by frame, and a target of 1 leads to OnCharged.
 * Count skills also show their stored charges through SetSkillCount.
 */
#include "run/hud/ui_game_skill.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/slider_colors.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_tutorial.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/video_guide_manager.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

struct CharacterSkill {
  // Of the character's code.
  std::string_view number;
  // The middle part of the sprite names, as in Bt_Skill_Wren_02.
  std::string_view face;
};

constexpr CharacterSkill kSkills[] = {{"001", "Wren"}, {"002", "Isa"},   {"003", "Tobin"}, {"004", "Fern"},
                                      {"005", "Dov"},  {"006", "Odile"}, {"007", "Juno"},  {"008", "Primm"}};

constexpr float kEmptyBadgeAlpha = 0.3f;
// The pop has two such phases, so it lasts 0.24 seconds.
constexpr float kPopPhaseSec = 0.12f;
constexpr float kPopPeakScale = 1.35f;
constexpr float kReadyScale = 1.2f;
constexpr float kBoomerangRefillSec = 3;
constexpr int kBombStartPoints = 100;
constexpr float kBombBlastX = -19;
constexpr int kAboveTutorialOrder = 10;
constexpr float kGuideWindowSec = 3;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

// By its base code, or its awakened code with one of the endings. Null for any other code.
const CharacterSkill* FindSkill(std::string_view code, std::initializer_list<std::string_view> awakenedEndings) {
  // With the endings _1 and _2, both CHAR_SKILL_C003 and CHAR_AWAKENING_SKILL_C003_2 find Tobin.
  const auto found = std::ranges::find_if(kSkills, [&](const CharacterSkill& skill) {
    return code == Format("CHAR_SKILL_C{0}", skill.number) ||
           std::ranges::any_of(awakenedEndings, [&](std::string_view ending) {
             return code == Format("CHAR_AWAKENING_SKILL_C{0}{1}", skill.number, ending);
           });
  });
  return found == std::end(kSkills) ? nullptr : found;
}

// Steps the emitters by real time, because game time stands still at a scale of 0. Those hidden in
// the hierarchy are left as they are.
void AdvanceInRealTime(const std::vector<Ref<ParticleEmitter>>& emitters) {
  for (const auto& emitter : emitters) {
    if (emitter->IsActiveInHierarchy()) emitter->Advance(Time::RealDelta());
  }
}

}  // namespace

DEFINE_COMPONENT(UIGameSkill) {
  FIELDS(sprSkillbtn01, sprSkillbtn02, sprSkillbtn03, barSkillGauge, barSubSkillGauge, effect_skill_on,
         effect_skill_off, objArrow, objTutoiral, lblSkillCount, sprSkillCountForeground, sprSkillCountBackground,
         spSubChargeForeground, uiSliderColors, particleSystem);
}

void UIGameSkill::Init() {
  effect_skill_on->Init();
  effect_skill_off->Init();
  // Inactive emitters are included, as the effect need not be showing yet. The list is taken once
  // and serves both Update and SkillActiveEffectOrderChange.
  skillActiceParticleSystem =
      effect_skill_on->GetNode().GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
}

void UIGameSkill::Update() {
  if (Time::Scale() != 0) return;
  AdvanceInRealTime(particleSystem);
  const auto tutorial = HudPart(&UIGamePlayCommon::uiTutorial);
  // The ready effect keeps moving in a stopped game just while the tutorial waits on its SKILL
  // condition.
  if (tutorial && tutorial->GetTutorialConditionCode() == "SKILL") AdvanceInRealTime(skillActiceParticleSystem);
}

// --- The face ---

bool UIGameSkill::BeginSetUp() {
  // Later calls are turned away so that the face and charge are not reset in mid-run. Test play
  // may set the button up again, and ChangeRelayRunSkillBtn clears the flag to do so.
  if (isInit && !GameData::Get().IsTestPlay()) return false;
  isInit = true;
  objArrow->SetActive(false);
  objTutoiral->SetActive(false);
  sprSkillbtn03->SetActive(false);
  return true;
}

void UIGameSkill::SetFace(std::string_view name, std::string_view firstLayer, std::string_view secondLayer) {
  const auto show = [name](Image& image, std::string_view layer) {
    image.SetSprite(name.empty() ? "" : Format("Bt_Skill_{0}_{1}", name, layer));
    image.SetActive(true);
  };
  show(*sprSkillbtn01, firstLayer);
  show(*sprSkillbtn02, secondLayer);
}

void UIGameSkill::SetActiveSkillBtn(const std::string& code, bool isCountSkill) {
  if (!BeginSetUp()) return;
  // Set before the gauges are emptied below, because both calls choose their gauge by it.
  isUseSkillCount = isCountSkill;
  skillCode = code;
  // Awakened codes share the face of the base skill. A code that matches no skill gives an empty
  // sprite name, though both layers are still switched on.
  const CharacterSkill* skill = FindSkill(code, {"_1", "_2"});
  SetFace(skill ? skill->face : "", "02", "01");
  SetSkillBtnGauge(0);
  SetSkillCountGauge(0);
}

void UIGameSkill::SetGuildBattleSkillBtn() {
  if (!BeginSetUp()) return;
  if (GamePlay::IsHuntingBoomerangMode()) {
    SetFace("Juno", "01", "02");
    isUseSkillCount = true;
    SetSkillBtnGauge(0);
  } else if (GamePlay::IsHuntingMode()) {
    // This branch does not empty the charge gauge as the other two do; the runner gets 100 points
    // straight away instead.
    SetFace("Guild_Bomb", "02", "01");
    GameCameraManager::Instance()->SetAllKillEffectPosX(kBombBlastX);
    Runner().AddGuildBattleSkillPoint(ItemType::NONE, kBombStartPoints);
  } else {
    // Modes other than the speed run keep the sprites the button already has, but their gauge is
    // emptied all the same.
    if (GamePlay::IsSpeedRunMode()) SetFace("Guild_Accelerator", "02", "01");
    SetSkillBtnGauge(0);
  }
  SetSkillCountGauge(0);
}

void UIGameSkill::ChangeRelayRunSkillBtn(const std::string& code, float charge) {
  // Reopens the set-up for the next runner. The charge is applied last, since SetActiveSkillBtn
  // empties the gauge: with 0.4 it starts at 0 and climbs towards 0.4.
  isInit = false;
  SetActiveSkillBtn(code, Runner().IsOverlapSkill());
  SetSkillBtnGauge(charge);
}

void UIGameSkill::StartCandyWorldSkill() {
  ShowCandyFace(true);
  effect_skill_on->StopEffect();
  effect_skill_off->StopEffect();
}

void UIGameSkill::ShowCandyFace(bool isShown) {
  sprSkillbtn01->SetActive(!isShown);
  sprSkillbtn02->SetActive(!isShown);
  // For a skill without a count the small gauge was hidden by SetSkillCountGauge, and leaving the
  // candy world must not bring it back.
  if (isUseSkillCount) barSubSkillGauge->SetActive(!isShown);
  sprSkillbtn03->SetActive(isShown);
}

void UIGameSkill::ScaleFace(float scale) {
  sprSkillbtn01->GetNode().SetLocalScale(scale, scale);
  sprSkillbtn02->GetNode().SetLocalScale(scale, scale);
}

void UIGameSkill::ShowReady(bool isReady) {
  (isReady ? effect_skill_off : effect_skill_on)->StopEffect();
  (isReady ? effect_skill_on : effect_skill_off)->StartEffect(true);
}

Task UIGameSkill::SkillButtonScaleChangeProcess() {
  GameTimeObject phase;
  // The face grows from 1 to 1.35 and settles back towards 1.2. It stays enlarged while the skill
  // is ready, until SetSkillBtnGauge(0) puts it back to 1.
  for (const auto [from, to] : {std::pair{1.0f, kPopPeakScale}, std::pair{kPopPeakScale, kReadyScale}}) {
    for (phase.StartTime(kPopPhaseSec, to - from, from); !phase.IsEndTime(); co_await NextFrame()) {
      ScaleFace(phase.GetEaseOutValue(1));
    }
  }
}

// --- The charge ---

void UIGameSkill::SetSkillBtnGauge(float charge) {
  targetSkillGague = charge;
  if (charge != 0) return;
  // Lets the next full charge be announced again.
  hasAnnouncedReady = false;
  ShowReady(false);
  ScaleFace(1);
  objArrow->SetActive(false);
  // Written directly, because RefreshSkillBar only ever raises the gauge and would leave it
  // standing.
  ChargeGauge().SetValue(0);
}

void UIGameSkill::SetFastSkillBtnGauge(float rate) {
  chargeRate = rate;
  // Remembers the target of this moment. If it is 0.6, the faster rate holds until a target above
  // 0.6 arrives; with a target of 0 no fast charge begins.
  targetFastSkillGauge = targetSkillGague;
}

void UIGameSkill::RefreshSkillBar() {
  Slider& gauge = ChargeGauge();
  // Each frame closes a share of the remaining gap, so the gauge slows down as it gets near. A gap
  // of 0.5 in a frame of 0.02 seconds moves it by 0.01, or by 0.04 at a rate of 4.
  if (const float gap = targetSkillGague - gauge.Value(); gap > 0) {
    gauge.SetValue(gauge.Value() + gap * StageClock::Get().deltaTime * (targetFastSkillGauge > 0 ? chargeRate : 1));
  }
  // Only full points make the skill ready: a gauge still closing on a charge just short of 1 would otherwise show it
  // ready, or store a charge, for points that cannot yet pay for it.
  if (targetSkillGague == 1) {
    gauge.SetValue(1);
    OnCharged();
  }
  // Checked after the gauge has moved, so the frame that brings the higher charge still uses the
  // fast rate.
  if (targetFastSkillGauge < targetSkillGague) targetFastSkillGauge = 0;
}

// In every frame for which the runner's points are full.
void UIGameSkill::OnCharged() {
  if (isUseSkillCount) {
    if (!Runner().IsMaxSkillCount()) return;
    Runner().AddSkillCount(1, true);
    VideoGuideSkill();
  } else if (!hasAnnouncedReady) {
    // The points stay full over many frames; without this flag the sound and the pop would start
    // over in each of them.
    hasAnnouncedReady = true;
    GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_SKILL");
    pop.Restart(SkillButtonScaleChangeProcess());
    VideoGuideSkill();
    ShowReady(true);
  }
}

void UIGameSkill::SetSkillCountGauge(float value) {
  // The value goes straight to the small gauge and leaves the target charge alone. A skill without
  // a count ignores it and has the gauge hidden.
  if (isUseSkillCount) barSubSkillGauge->SetValue(value);
  barSubSkillGauge->SetActive(isUseSkillCount);
  SetSkillCount(Runner().GetCurSkillCount());
}

void UIGameSkill::SetSkillCount(int count) {
  if (!isUseSkillCount) return lblSkillCount->SetText("");
  lblSkillCount->SetText(ToText(count));
  const bool isReady = count >= 1;
  // For a count skill the large gauge does not show progress: it is full with at least one stored
  // charge and empty with none.
  barSkillGauge->SetValue(isReady ? 1 : 0);
  ShowReady(isReady);
  const float alpha = isReady ? 1 : kEmptyBadgeAlpha;
  sprSkillCountForeground->SetAlpha(alpha);
  sprSkillCountBackground->SetAlpha(alpha);
  lblSkillCount->SetAlpha(alpha);

  const bool isFull = count >= Runner().GetMaxSkillCount();
  // At the runner's maximum the slider's own colouring is off and the foreground gets a default
  // colour; once a charge is spent the colouring comes back.
  uiSliderColors->SetEnabled(!isFull);
  if (isFull) spSubChargeForeground->color = {};
}

Task UIGameSkill::HuntingBoomerangSkillGagueProcess() {
  GameTimeObject refill;
  // Fills the small gauge by time and not by points: it stands at half after 1.5 seconds. The
  // charge is added once, after the loop.
  for (refill.StartTime(kBoomerangRefillSec, 1); !refill.IsEndTime(); co_await NextFrame()) {
    barSubSkillGauge->SetValue(refill.GetTimeRate());
  }
  Runner().AddSkillCount();
}

// --- Guides and tutorials ---

void UIGameSkill::VideoGuideSkill() {
  // In a practice run the guide is kept for practices of the type CHAR.
  if (GamePlay::IsPracticeRunMode() && GameData::Get().GetPracticeDataType(GamePlayData::Get().practiceID) != "CHAR") {
    return;
  }
  const auto guides = VideoGuideManager::Instance();
  // The empty ending matches the bare awakened code, so CHAR_AWAKENING_SKILL_C004 leads to the
  // guide G_CHARSKILL004.
  const CharacterSkill* skill = FindSkill(skillCode, {""});
  if (!guides || !skill) return;
  const std::string guideId = Format("G_CHARSKILL{0}", skill->number);
  guides->StartVideoGuideObjectCheck(guideId, kGuideWindowSec);
  if (guides->IsVideoGuideObjectsCheck(guideId)) {
    CommonHud()->uiPause->GuidePauseOpenFromUI(guideId, sprSkillbtn01->GetNode());
  }
}

void UIGameSkill::SkillActiveEffectOrderChange() {
  for (const auto& emitter : skillActiceParticleSystem) {
    // Releases the emitter from the widget it was drawn beside, so that the sorting order below
    // can lift it over the tutorial. Nothing in this class puts the old order back.
    emitter->DrawBeside({}, 0);
    emitter->sortingOrder = kAboveTutorialOrder;
  }
}

Task UIGameSkill::TutorialTimerScaleProcess() {
  GameTimeObject slowing;
  // The scale runs from 1 down towards 0 and is 0.5 halfway through.
  for (slowing.StartTime(0.2f, -1, 1); !slowing.IsEndTime(); co_await NextFrame()) {
    Time::SetScale(slowing.GetLinearValue());
  }
}

}  // namespace tambrel
