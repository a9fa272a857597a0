// Which widgets a mode gets, and where they stand.
#include "run/hud/ui_game_play_common.h"

#include <string>
#include <utility>

#include "core/app/game_options.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/hud/hud_space.h"
#include "run/hud/results/ui_game_candy_world_result.h"
#include "run/hud/ui_alert_fireball.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_clear_bonus.h"
#include "run/hud/ui_game_combo.h"
#include "run/hud/ui_game_damage_effect.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_open_box.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_ride_open_label.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/hud/ui_ghost_debuff.h"
#include "run/hud/ui_red_zone_alert.h"
#include "run/hud/ui_tutorial.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

// The pools are filled with these counts during Init, and pop-ups are taken from them during the
// run.
constexpr size_t kScorePointCount = 10;
constexpr size_t kEtcTextCount = 5;
constexpr size_t kAlertCount = 10;
// Both stand at the left edge of the screen.
constexpr Vec2 kComboPlace{-21, 165};
constexpr Vec2 kClearBonusPlace{10, 76};
// The red-zone alert and the ride label stand on the HUD's root at this place and scale; the alert's template brings
// its parts back to the screen's edge, and the label's own set-up gives it scale one.
constexpr Vec2 kRootPartPlace{-6415, 1484};
constexpr float kRootPartScale = 410.765f;

// The base HUD must exist before any set-up here, as its instance is dereferenced without a test.
const UIGamePlayBase& Root() { return *UIGamePlayBase::Instance(); }

// For parts that need nothing between loading and Init. Others are loaded with LoadHudPart and
// initialised by the caller.
template <class Part>
Ref<Part> LoadAndInit(std::string_view path, Ref<Node> parent, Vec2 place = {}) {
  const Ref<Part> part = LoadHudPart<Part>(path, parent, place);
  part->Init();
  return part;
}

// Init is left to the caller and has to come after this, because the ride label's Init replaces
// the scale set here.
template <class Part>
Ref<Part> LoadOnRoot(std::string_view path, std::string name) {
  const Ref<Part> part = LoadHudPart<Part>(path, Root().pnlUIRoot, kRootPartPlace);
  part->GetNode().SetLocalScale(Vec3(kRootPartScale));
  part->GetNode().SetName(std::move(name));
  return part;
}

// A practice run has the button only if its data type is "CHAR", and an episode has it except in
// "1_1_1". Of the remaining modes only the survivor race goes without.
bool HasSkillButton() {
  const GamePlayData& play = GamePlayData::Get();
  if (GamePlay::IsPracticeRunMode()) return GameData::Get().GetPracticeDataType(play.practiceID) == "CHAR";
  if (GamePlay::IsEpisodeMode()) return play.episodeID != "1_1_1";
  return !GamePlay::IsSurvivorMode();
}

// A button's place at the left or the right edge, for a thumb.
struct Dock {
  explicit Dock(bool isLeft)
      : anchor(isLeft ? Root().anchorLeft_Depth30 : Root().anchorRight_Depth30), inwards(isLeft ? 1 : -1) {}

  Ref<Node> anchor;
  // The sign that turns a distance from the edge into an x: 80 becomes 80 at the left edge and -80
  // at the right.
  float inwards;
};

}  // namespace

DEFINE_COMPONENT(UIGamePlayCommon) {
  FIELDS(uiPause, btnPause, btnTouchScreen, btnTouchSkill, btnHardLanding, lblTapToStart, gettingItemInfo, damageEffect,
         reverseEffect, ghostDebuff, speechBubble, uiCinematicViewUp, uiCinematicViewDown, uiSpeechBubbleSkip,
         btnCinematicViewSkip, btnSpeechBubbleSkip);
  OPTIONAL_FIELDS(btnCinematicViewSkipEff, btnSpeechBubbleSkipEff);
}

// Sets up the parts that every run has around those of normal or boss play. The touch area for the
// skill must be switched off before InitNormalPlay, since InitSkillBtn may switch it on again.
// Parts that a mode does not load stay null, and the methods that use them test for that.
void UIGamePlayCommon::Init() {
  uiPause->Init();
  gettingItemInfo->Init();
  // It comes back with the skill button, in the modes that have one.
  btnTouchSkill->SetActive(false);
  if (GamePlayData::Get().IsNormalPlay()) {
    InitNormalPlay();
  } else {
    InitBossPlay();
  }

  InitHardLandingBtn();
  etcTexts.Fill(kEtcTextCount, "UIInGame/UIGameEtcText", Root().pnlDepth10);
  alertFireballs.Fill(kAlertCount, "UIInGame/UIAlertFireball", Root().pnlDepth10, {517, -88});
  // Each bubble is told its own index, the same number that a TARGET turns into when a bubble is
  // looked up.
  for (int index = 0; index < std::ssize(speechBubble); ++index) speechBubble[index]->Init(index);
  uiTutorial = LoadHudPart<UITutorial>("UIInGame/UITutorial", Root().pnlDepth10);
  damageEffect->Init();
  ghostDebuff->Init();
  HideTextTapToStart();
}

void UIGamePlayCommon::InitBossPlay() {
  uiGameOpenBox = LoadHudPart<UIGameOpenBox>("UIInGame/UIGameOpenBox", Root().pnlDepth31);
  // Only boss "B" gets the character panel, and it starts hidden.
  if (GamePlayData::Get().readyBossId != "B") return;
  InitCharacterPanel();
  charInfo->SetActive(false);
}

// Loads widgets by mode. The mini-map, the combo and the score pop-ups come in every normal play,
// while the rest depend on the tests here.
void UIGamePlayCommon::InitNormalPlay() {
  const UIGamePlayBase& root = Root();
  if (GamePlay::IsChampionShip()) {
    uiRedZoneAlert = LoadOnRoot<UIRedZoneAlert>("UIInGame/UIRedZoneAlert", "uiRedZoneAlert");
    rideOpenbubble = LoadOnRoot<UIGameRideOpenLabel>("UIInGame/UIGameRideOpenLabel", "UIGameRideOpenLabel");
    uiRedZoneAlert->Init();
    rideOpenbubble->Init();
  }
  if (GamePlay::IsChainedRun() || GamePlay::IsEpisodeMode() || GamePlay::IsChallengeMode()) InitCharacterPanel();
  // Only a chained run has a score panel. EndCandyWorld relies on this being null elsewhere and
  // then skips the result.
  if (GamePlay::IsChainedRun()) {
    scoreInfo = LoadHudPart<UIGameScoreInfo>("UIInGame/UIGameScoreInfo", root.pnlDepth10, {-211, 312.4f});
    scoreInfo->Init();
  }
  InitMiniMap();
  if (!GamePlay::IsBattle()) {
    candyWorldResult = LoadAndInit<UIGameCandyWorldResult>("UIInGame/UIGameCandyWorldResult", root.pnlDepth10);
    clearBonus = LoadAndInit<UIGameClearBonus>("UIInGame/UIClearBonus", root.anchorLeft_Depth10, kClearBonusPlace);
  }
  // A single pop-up serves all combos.
  combos.Fill(1, "UIInGame/UIGameCombo", root.anchorLeft_Depth10, kComboPlace);
  scorePoints.Fill(kScorePointCount, "UIInGame/UIGameScorePoint", root.pnlDepth10);
  if (HasSkillButton()) InitSkillBtn();

  const bool mayMirror = GamePlay::IsBattle() || GamePlay::IsChallengeMode();
  // The effect is initialised only for a battle or a challenge, and only at the high performance
  // level.
  if (mayMirror && GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH) reverseEffect->Init();
}

void UIGamePlayCommon::InitCharacterPanel() {
  charInfo = LoadHudPart<UIGameCharacterInfo>("UIInGame/UIGameCharacterInfo", Root().anchorLeft_Depth10, {70, 264});
  charInfo->Init();
}

void UIGamePlayCommon::InitMiniMap() {
  miniMap = LoadAndInit<UIGameMiniMap>("UIInGame/UIMiniMap", Root().pnlDepth10, {-300, -287});
  // A single player is alone on the map, at index 0, and the method ends here. In multi-play each
  // member's face goes to that member's own index.
  if (!GamePlayData::Get().IsMultiPlay()) return MiniMapSetFace(0, GamePlayData::Get().readyCharCode);
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
    MiniMapSetFace(member->index, member->character);
  }
}

// Builds the skill panel for either edge. Each x is multiplied by the dock's sign, so the tutorial
// part stands at 500 on the left and -500 on the right, and the sub-gauge at 56 or -56.
void UIGamePlayCommon::InitSkillBtn() {
  const Dock dock(GameOptions::IsLeftDirectionInGameSkillButton());
  uiSkill = LoadHudPart<UIGameSkill>("UIInGame/UIGameSkill", dock.anchor, {80 * dock.inwards, 10});
  uiSkill->objTutoiral->SetLocalPosition(500 * dock.inwards, 0);
  Node& subGauge = uiSkill->barSubSkillGauge->GetNode();
  subGauge.SetLocalPosition(56 * dock.inwards, -267);
  // On the right the x scale is -1, which mirrors the gauge so that it faces the other way.
  subGauge.SetLocalScale(dock.inwards, 1);
  // The count stands on that gauge, and is turned back.
  uiSkill->lblSkillCount->GetNode().SetLocalScale(dock.inwards, 1);

  btnTouchSkill->SetParent(dock.anchor);
  // The touch area is laid over the button's image by world position, because the two have
  // different parents. This has to follow both the placing of the panel and the change of parent.
  btnTouchSkill->SetWorldPosition(uiSkill->sprSkillbtn01->GetNode().WorldPosition());
  btnTouchSkill->SetActive(true);
  uiSkill->Init();
  uiSkill->barSkillGauge->SetValue(1);
}

// It stands opposite the skill button.
void UIGamePlayCommon::InitHardLandingBtn() {
  // Hidden whatever the option says; ShowHardLandingBtn brings it up later.
  btnHardLanding->SetActive(false);
  if (!GameOptions::IsInGameActiveHardLandingButton()) return;
  // The negated setting picks the other edge: with the skill on the left, this button stands at x
  // -80 from the right.
  const Dock dock(!GameOptions::IsLeftDirectionInGameSkillButton());
  btnHardLanding->SetParent(dock.anchor);
  btnHardLanding->SetLocalPosition(80 * dock.inwards, -243);
}

}  // namespace tambrel
