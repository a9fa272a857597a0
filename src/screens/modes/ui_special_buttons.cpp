// What each of the hub's three buttons shows once unlocked, and where it leads.
#include <cstdint>

#include "core/app/math_datas.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/practice_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_special_button.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Text that cannot be read as a colour gives white, so a bad value in a table still leaves a
// usable colour.
Color Hex(std::string_view hex) { return Color::FromHex(hex).value_or(Color::White()); }

constexpr float kDifficultyPadding = 20;
constexpr char kBattlePicture[] = "Special_Battle_Face";

}  // namespace

// ---- Battle

DEFINE_COMPONENT(UISpecialButtonBattle) {
  FIELDS(lblPlayType, sprPlayType, lblDifficulty, sprDifficulty, sprBattle, sprBattleBackground, lblBattleName,
         uiAlign);
}

// The lock is a static constant, so the returned reference stays valid after the call.
const UISpecialButtonBase::Lock& UISpecialButtonBattle::LockInfo() const {
  static constexpr Lock kLock{GameData::BATTLE_UNLOCK_LEVEL, "BATTLE", "UI_SPECIAL_BATTLE_LOCK_TITLE",
                              "UI_SPECIAL_BATTLE_LOCK_DESC"};
  return kLock;
}

// Fills the open face of the card in two steps: the fixed texts first, then either the battle's
// own details or the plain picture. A locked card leaves at the first line, before any game data
// is read.
void UISpecialButtonBattle::RefreshData() {
  if (RefreshLock()) return;
  objLock->SetActive(false);
  objUnlock->SetActive(true);
  battleInfoData = GameData::Get().battleInfoData;
  if (battleInfoData) battleData = Tables().GetBattleData(battleInfoData->type);
  lblTitle->SetText(GetText("UI_SPECIAL_BATTLE_TITLE"));
  lblDesc->SetText(GetText("UI_SPECIAL_BATTLE_DESC"));
  // Both halves are needed: the info record gives the state and the seconds left, the table row
  // gives the texts, icons and colours.
  const bool hasBattle = battleData && battleInfoData;
  objState->SetActive(hasBattle);
  // Without a battle the card keeps its own picture.
  uiAlign->SetActive(hasBattle);
  lblBattleName->SetActive(hasBattle);
  if (!hasBattle) {
    // The card may have shown a battle at an earlier refresh, so the picture and the background
    // colour are put back by hand.
    sprBattle->SetSprite(kBattlePicture);
    sprBattleBackground->color = Color::White();
  }
  if (hasBattle) {
    lblPlayType->SetText(GetText(battleData->typeText));
    lblDifficulty->SetText(battleData->difficulty);
    // The label is measured after its text is set, so the plate fits the new word: a text 60 wide
    // gives a plate of 80.
    sprDifficulty->SetWidth(lblDifficulty->Size().x + kDifficultyPadding);
    sprDifficulty->color = Hex(BattleData::GetHexColorByDifficulty(battleData->difficulty));
    sprPlayType->SetSprite(battleData->typeIcon);
    sprBattle->SetSprite(battleData->icon);
    sprBattleBackground->color = Hex(battleData->iconColor);
    lblBattleName->SetText(GetTitleName(*battleData));
    // Runs once the texts and the plate's width are final, as a change of size after it would not
    // be laid out.
    uiAlign->Reposition();
    // Any state other than "PROGRESS" counts as preparing. The same leftSec then stands for the
    // time until the start instead of the time left to play, which is why the caption changes with
    // it.
    const bool isRunning = battleInfoData->state == "PROGRESS";
    SetState(isRunning, isRunning ? "UI_SPECIAL_PROGRESS" : "UI_SPECIAL_PREPARE",
             isRunning ? "TEXT_COMMON_LEFT_SEC" : "TEXT_COMMON_LEFT_SEC_UNTIL_START");
    StartCountdown(battleInfoData->leftSec);
  }
  PlayUnlockButton();
}

// A tap without a table row for the battle opens a popup and stays in the hub. Otherwise the
// curtain is opened with the move to the battle screen as its callback.
void UISpecialButtonBattle::OnClick() {
  if (!battleData) {
    UISystemPopup::Instance()->Open(GetText("SYSTEM_POPUP_NOT_BATTLE_DATA"));
    return;
  }
  OpenCurtain({this, [] { Lobby::Instance()->GoBattle(false); }});
}

// ---- Boss

DEFINE_COMPONENT(UISpecialButtonBoss) {
  FIELDS(sprBoss, lblBossName, objBoss, lblBossLevel, lblHP, sprHP, objBonus, lblBonus, objComplete);
}

const UISpecialButtonBase::Lock& UISpecialButtonBoss::LockInfo() const {
  static constexpr Lock kLock{GameData::BOSS_UNLOCK_LEVEL, "BOSS", "UI_SPECIAL_BOSS_LOCK_TITLE",
                              "UI_SPECIAL_BOSS_LOCK_DESC"};
  return kLock;
}

// Scales the share of health that is left to the bar's full width: 250 damage out of 1000 gives a
// rate of 0.75, so three quarters of kHPBarWidth, rounded. A maximum of zero or less returns 0
// before the division. The subtraction is done in 64 bits, so it cannot overflow an int.
int UISpecialButtonBoss::HPBarWidth(int maxHP, int damagedHP) {
  if (maxHP <= 0) return 0;
  const float rate = static_cast<float>(int64_t{maxHP} - damagedHP) / static_cast<float>(maxHP);
  return MathDatas::RoundToInt(rate * kHPBarWidth);
}

// Shows one of two faces, the boss or its bonus, and then sets the state, the countdown and the
// complete mark, which both faces share. The early return for an empty record leaves the texts and
// the timer as they were.
void UISpecialButtonBoss::RefreshData() {
  if (RefreshLock()) return;
  objLock->SetActive(false);
  objUnlock->SetActive(true);
  bossData = GameData::Get().bossData;
  // The store holds an empty record until a boss stage is answered: the card then only turns to its open face.
  if (!bossData || bossData->id.empty()) {
    PlayUnlockButton();
    return;
  }
  const BossData& boss = *bossData;
  sprBoss->SetSprite(Format("Special_Icon_Boss_{0}", boss.id));
  const std::string name = GetText(Format("TEXT_BOSS_NAME_{0}", boss.id));
  lblBossName->SetText(name);
  // The bonus face hides the whole boss group, so the level and the health in it are not updated
  // here.
  if (boss.IsBonus()) {
    lblTitle->SetText(GetText("UI_SPECIAL_BONUS_TITLE"));
    lblDesc->SetText(GetText("UI_SPECIAL_BONUS_DESC"));
    objBoss->SetActive(false);
    objBonus->SetActive(true);
    lblBonus->SetText(GetText(Format("UI_SPECIAL_BOSS_BONUS_DESC_{0}", boss.id)));
  } else {
    lblTitle->SetText(GetText("UI_SPECIAL_BOSS_TITLE"));
    lblDesc->SetText(GetText("UI_SPECIAL_BOSS_DESC"));
    objBoss->SetActive(true);
    objBonus->SetActive(false);
    lblBossLevel->SetText(Format("LV.{0} {1}", boss.level, name));
    if (boss.isOpen) {
      // Shows the health that is left, not the damage: a maximum of 1000 with 250 damage reads
      // 750/1000.
      lblHP->SetText(Format("[C1C9DAFF][F50B7EFF]{0}[-]/{1}[-]", int64_t{boss.maxHP} - boss.damagedHP, boss.maxHP));
      sprHP->SetActive(true);
      sprHP->SetWidth(static_cast<float>(HPBarWidth(boss.maxHP, boss.damagedHP)));
      sprHP->gradientLeft = Hex("FE313FFF");
      sprHP->gradientRight = Hex("F50B7EFF");
    } else {
      // A closed boss reads 0 out of its maximum whatever damage was recorded, and its bar is
      // hidden to match.
      lblHP->SetText(Format("[C1C9DAFF][7D879B]{0}[-]/{1}[-]", 0, boss.maxHP));
      sprHP->SetActive(false);
      sprHP->color = Hex("A5AFC1FF");
    }
  }
  // An open boss counts down to its end, a closed one to the next start. Both times come from the
  // same leftSec, so the caption has to follow isOpen.
  SetState(boss.isOpen, boss.isOpen ? "UI_SPECIAL_PROGRESS" : "UI_SPECIAL_COMPLETE",
           boss.isOpen ? "TEXT_COMMON_LEFT_SEC" : "TEXT_COMMON_LEFT_SEC_UNTIL_START");
  lblDesc->SetActive(boss.isOpen);
  // A beaten boss leaves no empty plate where its words were.
  if (const Ref<Node> plate = lblDesc->GetNode().Parent()->FindChild("sprDescPlate")) plate->SetActive(boss.isOpen);
  objComplete->SetActive(!boss.isOpen);
  StartCountdown(boss.leftSec);
  PlayUnlockButton();
}

void UISpecialButtonBoss::OnClick() {
  OpenCurtain({this, [] { Lobby::Instance()->GoBoss(); }});
}

// ---- Challenge

DEFINE_COMPONENT(UISpecialButtonChallenge) {
  FIELDS(objMission, sprMission, lblMissionName, ClearStepList, objAllClear);
}

const UISpecialButtonBase::Lock& UISpecialButtonChallenge::LockInfo() const {
  static constexpr Lock kLock{GameData::CHALLENGE_UNLOCK_LEVEL, "CHALLENGE", "UI_SPECIAL_CHALLENGE_LOCK_TITLE",
                              "UI_SPECIAL_CHALLENGE_LOCK_DESC"};
  return kLock;
}

// Copes with two separate gaps: no challenge record at all, or a record whose type has no table
// row. The mission picture needs the row, while the steps, the all-clear mark and the countdown
// need just the record.
void UISpecialButtonChallenge::RefreshData() {
  if (RefreshLock()) return;
  objLock->SetActive(false);
  objUnlock->SetActive(true);
  challengeData = GameData::Get().challengeData;
  lblTitle->SetText(GetText("UI_TITLE_CHALLENGE"));
  const ChallengeDetailData* row = challengeData ? Tables().GetChallengeData(challengeData->challengeType) : nullptr;
  // A challenge that the tables do not know has no picture.
  objMission->SetActive(row != nullptr);
  lblMissionName->SetText(row ? GetText(row->missionTitle) : "");
  if (row) sprMission->SetSprite(row->missionIcon);

  // Every step goes back to grey first, or a step completed in an earlier challenge would keep its
  // colour in the next.
  for (const Ref<Image>& step : ClearStepList) step->color = Hex("dfe4ee");
  if (challengeData) {
    const auto& missions = challengeData->missionDatas;
    // Stops at the shorter of the two lists: five missions on three step images colour at most
    // three, and three missions on five images leave the last two grey.
    for (size_t i = 0; i < missions.size() && i < ClearStepList.size(); ++i) {
      if (missions[i].isComplete) ClearStepList[i]->color = Hex("ff82da");
    }
  }
  // Without a record this is false, so the card shows its description and no all-clear mark.
  const bool isAllClear = challengeData && challengeData->GetAllClear();
  objAllClear->SetActive(isAllClear);
  lblDesc->SetActive(!isAllClear);
  if (!isAllClear) lblDesc->SetText(GetText("UI_SPECIAL_CHALLENGE_DESC"));

  // Converting through uint32_t keeps the low 32 bits of an integer count, so 4294967295 arrives
  // as -1. Without a record no countdown is started.
  if (challengeData) StartCountdown(static_cast<int32_t>(static_cast<uint32_t>(challengeData->challengeLeftSec)));
  // The state and the caption are set directly here, since this card has a single state and needs
  // no choice between two texts.
  lblState->SetText(GetText("UI_SPECIAL_PROGRESS"));
  lblTimeCaption->SetText(GetText("UI_SPECIAL_LEFT_TIME"));
  PlayUnlockButton();
}

void UISpecialButtonChallenge::OnClick() {
  OpenCurtain({this, [] { Lobby::Instance()->GoChallenge(); }});
}

}  // namespace tambrel
