/*
 * Fills the boss panel from the server's record of the current boss and the table row with the
 * same id. RefreshPanel stores both in members and then runs the other refresh steps, which read
 * them without a null check of their own. When a countdown ends, the server is asked for new data
 * and RefreshPanel runs again as the callback, which sets the next countdown. A start goes through
 * StartBossGame to the server, and the fight is launched from the success callback.
 */
#include "screens/modes/ui_boss_panel.h"

#include <algorithm>
#include <chrono>

#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "records/tables/stage_rows.h"
#include "records/tables/static_data.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_boss_setting.h"
#include "screens/modes/ui_boss_weekly_info.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_play_movie.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr int kDaysOfWeek = 7;
// The schedule's days stand this far apart, the first at kFirstDayX.
constexpr float kDayStep = 72;
// With seven days the row runs from -213 for Monday to 6 * 72 - 213 = 219 for Sunday.
constexpr float kFirstDayX = -213;
// The name of today's boss stands higher with an HP bar under it.
constexpr Vec3 kBonusNamePlace{-27, 61, 0};
constexpr Vec3 kFightNamePlace{-27, 66, 0};
constexpr float kHpIconY = 66;
constexpr float kHpIconGap = 15;
// The HP text in RefreshNowBoss spells these two colors out again in its markup, so a change here
// needs the same change there.
constexpr char kOpenHpColor[] = "b747ff";
constexpr char kClosedHpColor[] = "5d6478";
constexpr char kFadedColor[] = "ffffff80";

std::string Text(std::string_view key) { return TextDataManager::GetText(key); }

// 0 on Monday to 6 on Sunday, by the server's calendar.
int WeekdayIndex() {
  const auto day = std::chrono::floor<std::chrono::days>(GameData::Get().GetNowDateTime());
  // c_encoding counts from 0 on Sunday, so Sunday moves to the end and the other days go down by
  // one: Sunday 0 becomes 6, Monday 1 becomes 0, Wednesday 3 becomes 2.
  const unsigned sundayFirst = std::chrono::weekday(day).c_encoding();
  return sundayFirst == 0 ? kDaysOfWeek - 1 : static_cast<int>(sundayFirst) - 1;
}

// The object's name with its level and equipment level, and the seconds that it adds. Without a record of it the
// lines keep what they said.
void ShowBonusLine(const std::shared_ptr<ObjectBaseData>& object, const std::string& id, float seconds,
                   const Ref<Label>& name, const Ref<Label>& value) {
  if (!object) return;
  // The level is widened to 64 bits before the addition, so the sum is not made in a narrower
  // type.
  name->SetText(Format("{0} Lv.{1}", UIUtil::GetObjectNameText(id), int64_t{object->level} + object->equipmentLevel));
  value->SetText(Format("+{0}{1}", seconds, Text("TEXT_TIMER_ONLY_SECOND")));
}

// The width that the text takes on screen, capped by the label's own: a text of 140 in a label of
// 100 counts as 100. Whatever is placed beside a label is measured with this, so the label's text
// has to be set first.
float PrintedWidth(const Label& label) { return std::min(label.NaturalSize().x, label.Width()); }

}  // namespace

DEFINE_COMPONENT(UIBossPanel) {
  FIELDS(lblTitle, uiBossSetting, lblMovieTitle, lblMovie, lblMovieDesc, uiPlayMovie, lblWeekBossTitle,
         uiBossWeeklyInfos, lblNowBossInfoTitle, sprNowBoss, lblNowBossName, objHP, sprHP, lblHP, sldHP, objPlayTime,
         lblTotalPlayTimeText, lblTotalPlayTime, lblTotalPlayTime2, lblDefaultPlayTimeText, lblDefaultPlayTime,
         lblCharacterPlayTimeText, lblCharacterPlayTime, lblRidePlayTimeText, lblRidePlayTime, objDesc, lblDesc,
         lblRewardTitle, btnRewardInfo, objRewardBox, sprRewardBox, lblRewardBox, lblRewardCard, lblRewardGold,
         lblRewardRuby, objCompletedBox, sprCompletedBox, lblCompletedBox, objRewardBoss2, objRewardBoss4,
         objRewardBoss6, objCompletedCoin, sprCompletedCoin, objStart, lblStartLeftTime, uiTimerStart, uiStartTicket,
         objWait, lblWait, lblWaitLeftTime, uiTimerWait);
}

void UIBossPanel::OnStart() {
  Base::OnStart();
  btnRewardInfo->SetDelegateOnClick({this, &UIBossPanel::OnClickRewardInfo});
}

void UIBossPanel::Open() {
  Init();
  // These captions do not depend on the boss, so they are set here and not in RefreshPanel, which
  // also runs after each countdown. RefreshPlayTime measures lblTotalPlayTime2, so its caption
  // must be in place before the refresh below.
  SetCaptions({{lblTitle, "UI_BOSS_TITLE"},
               {lblMovieTitle, "UI_BOSS_MOVIE"},
               {lblWeekBossTitle, "UI_BOSS_WEEKLY"},
               {lblNowBossInfoTitle, "UI_BOSS_INFO"},
               {lblTotalPlayTimeText, "UI_BOSS_INFO_TOTAL_PLAY_TIME"},
               {lblTotalPlayTime2, "TEXT_TIMER_ONLY_SECOND"},
               {lblDefaultPlayTimeText, "UI_BOSS_INFO_DEFAULT_PLAY_TIME"},
               {lblRewardTitle, "UI_BOSS_REWARD"},
               {lblStartLeftTime, "UI_BOSS_START_LEFT_TIME"},
               {lblWait, "UI_BOSS_WAIT_LEFT"},
               {lblWaitLeftTime, "UI_BOSS_WAIT_LEFT_TIME"}});
  RefreshPanel();
}

void UIBossPanel::RefreshPanel() {
  Base::RefreshPanel();
  // The shared pointer keeps this record alive for the panel even if GameData takes up a new one
  // in the meantime.
  bossData = GameData::Get().bossData;
  bossDetailData = bossData ? Tables().GetBossDetailData(bossData->id) : nullptr;
  // Without a record or a row the panel keeps what it showed before, and none of the steps below
  // may run, since they dereference both.
  if (!bossData || !bossDetailData) return;
  // Must come before RefreshWeeklyInfo, which compares each day with this index.
  nowBossIndex = WeekdayIndex();
  // The loadout is set up before RefreshStart hands out the callbacks that read it.
  uiBossSetting->Init(*bossDetailData);
  RefreshMovie();
  RefreshWeeklyInfo();
  RefreshNowBoss();
  RefreshReward();
  RefreshStart();
}

void UIBossPanel::RefreshMovie() {
  lblMovie->SetText(Text(Format("UI_BOSS_MOVIE_{0}", bossData->id)));
  lblMovieDesc->SetText(Text(Format("UI_BOSS_MOVIE_DESC_{0}", bossData->id)));
  uiPlayMovie->StartPlayMovie(bossDetailData->movie);
}

// ---- The week

void UIBossPanel::RefreshWeeklyInfo() { weeklyInfoProcess.Restart(RefreshWeeklyBossInfoProcess()); }

// Grows the list to seven days and then fills them all. The loop goes by the current size, so a
// later refresh finds seven entries and makes no more copies.
Task UIBossPanel::RefreshWeeklyBossInfoProcess() {
  // The template holds Monday; the other days are its copies.
  while (std::ssize(uiBossWeeklyInfos) < kDaysOfWeek) {
    const Node& first = uiBossWeeklyInfos.front()->GetNode();
    const Ref<Node> copy = first.Clone(first.Parent());
    const int count = static_cast<int>(uiBossWeeklyInfos.size());
    // The size before the push is the new day's index: with three entries present the copy is
    // Thursday, at 3 * 72 - 213 = 3.
    copy->SetLocalPosition(static_cast<float>(count) * kDayStep + kFirstDayX, 0);
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIBossWeeklyInfo: {0}", count));
    uiBossWeeklyInfos.push_back(copy->GetComponent<UIBossWeeklyInfo>());
  }
  // The days are filled one frame after the copies are made. nowBossIndex is read after this wait,
  // so the value current at that time decides which day is lit.
  co_await NextFrame();
  for (int i = 0; i < std::ssize(uiBossWeeklyInfos); ++i) uiBossWeeklyInfos[i]->RefreshData(i, i == nowBossIndex);
}

// ---- Today's boss

void UIBossPanel::RefreshNowBoss() {
  const BossData& boss = *bossData;
  sprNowBoss->SetSprite(Format("Special_Icon_Boss_{0}", boss.id));
  const std::string name = Text(Format("TEXT_BOSS_NAME_{0}", boss.id));
  // A bonus boss has no HP to show, so its name goes without a level and the bar is hidden. Both
  // branches set the name's place and the bar's visibility, because the panel may have shown the
  // other sort before.
  if (boss.IsBonus()) {
    lblNowBossName->SetText(name);
    lblNowBossName->GetNode().SetLocalPosition(kBonusNamePlace);
    objHP->SetActive(false);
  } else {
    lblNowBossName->SetText(Format("LV.{0} {1}", boss.level, name));
    lblNowBossName->GetNode().SetLocalPosition(kFightNamePlace);
    objHP->SetActive(true);
    const int maxHP = boss.maxHP;
    // With maxHP 500 and damagedHP 120 an open boss shows 380/500 and the bar stands at 0.76. A
    // closed one shows 0/500 and an empty bar, whatever damage the record holds.
    const int leftHP = maxHP - boss.damagedHP;
    const Color color = Util::HexToColor(boss.isOpen ? kOpenHpColor : kClosedHpColor);
    if (boss.isOpen) {
      lblHP->SetText(Format("[b747ff]{0}[5d6478]/{1}[-]", leftHP, maxHP));
    } else {
      lblHP->SetText(Format("[5d6478]{0}/{1}[-]", 0, maxHP));
    }
    sprHP->color = color;
    if (sldHP->foreground) sldHP->foreground->color = color;
    // The check of maxHP keeps the division from running on zero.
    sldHP->SetValue(boss.isOpen && maxHP > 0 ? static_cast<float>(leftHP) / static_cast<float>(maxHP) : 0);
    // Puts the icon to the left of the printed digits and so has to follow SetText. With the label
    // at x 200 and a text 80 wide the icon lands at 200 - 80 - 15 = 105.
    const float x = lblHP->GetNode().LocalPosition().x - PrintedWidth(*lblHP) - kHpIconGap;
    sprHP->GetNode().SetLocalPosition(x, kHpIconY);
  }
  RefreshPlayTime();
}

void UIBossPanel::RefreshPlayTime() {
  const std::string& id = bossData->id;
  // These two bosses show a description in place of the play time. The time labels are left as
  // they are, since their parent is hidden.
  const bool isDescribed = id == "D" || id == "F";
  objPlayTime->SetActive(!isDescribed);
  objDesc->SetActive(isDescribed);
  if (isDescribed) {
    lblDesc->SetText(Text(Format("UI_BOSS_INFO_DESC_{0}", id)));
    return;
  }
  // The suggested runner and ride, whichever the picker holds.
  const std::string& character = bossDetailData->character;
  const std::string& ride = bossDetailData->ride;
  const float total = BossData::GetTotalBossGamePlaySec(character, ride);
  // Adding 0.5 before the cast rounds to the nearest second: 92.4 gives 92 and 92.5 gives 93.
  lblTotalPlayTime->SetText(std::to_string(static_cast<int>(total + 0.5f)));
  const Node& unit = lblTotalPlayTime2->GetNode();
  // The number moves to the left edge of its unit, so that the two read as one text however long
  // the unit is in the current language. With the unit at x 100 and 20 wide the number goes to 80;
  // its height stays.
  lblTotalPlayTime->GetNode().SetLocalPosition(unit.LocalPosition().x - PrintedWidth(*lblTotalPlayTime2),
                                               lblTotalPlayTime->GetNode().LocalPosition().y);
  lblDefaultPlayTime->SetText(
      Format("{0}{1}", static_cast<int>(BossData::DEFAULT_BOSS_GAME_PLAY_SEC), Text("TEXT_TIMER_ONLY_SECOND")));
  const GameData& player = GameData::Get();
  ShowBonusLine(player.GetCharacterData(character), character, BossData::GetBossGamePlaySecByCharacter(character),
                lblCharacterPlayTimeText, lblCharacterPlayTime);
  ShowBonusLine(player.GetRideData(ride), ride, BossData::GetBossPlaySecByRide(ride), lblRidePlayTimeText,
                lblRidePlayTime);
}

// ---- The reward

void UIBossPanel::RefreshReward() {
  // Everything is hidden first, because the branches below just switch parts on: a part left from
  // the previous boss would otherwise stay visible beside the new one.
  for (const Ref<Node>& part :
       {objRewardBox, objCompletedBox, objRewardBoss2, objRewardBoss4, objRewardBoss6, objCompletedCoin}) {
    part->SetActive(false);
  }
  btnRewardInfo->SetActive(false);
  const BossData& boss = *bossData;
  // A bonus boss leaves no box. Once closed it shows the faded coin; while open, B and D have
  // their own parts and any other id gets the last one.
  if (boss.IsBonus()) {
    if (!boss.isOpen) {
      objCompletedCoin->SetActive(true);
      sprCompletedCoin->SetGrey(true);
      sprCompletedCoin->color = Util::HexToColor(kFadedColor);
    } else if (boss.id == "B") {
      objRewardBoss2->SetActive(true);
    } else if (boss.id == "D") {
      objRewardBoss4->SetActive(true);
    } else {
      objRewardBoss6->SetActive(true);
    }
    return;
  }
  // The level picks both the picture and the texts: level 3 uses Icon_Boss_Box_3 and
  // TEXT_BOSSBOX_LV3_CARD, so a new level needs its own sprite and text entries.
  const int level = boss.level;
  const std::string sprite = Format("Icon_Boss_Box_{0}", level);
  const std::string name = TextDataManager::GetText("UI_BOSS_REWARD_BOX_NAME", level);
  if (boss.isOpen) {
    objRewardBox->SetActive(true);
    sprRewardBox->SetSprite(sprite);
    sprRewardBox->SetGrey(false);
    lblRewardBox->SetText(name);
    lblRewardCard->SetText(Text(Format("TEXT_BOSSBOX_LV{0}_CARD", level)));
    lblRewardGold->SetText(Text(Format("TEXT_BOSSBOX_LV{0}_COIN", level)));
    lblRewardRuby->SetText(Text(Format("TEXT_BOSSBOX_LV{0}_RUBY", level)));
    // The info button is shown for an open box alone, so a click on it asks for the odds of the
    // level on display.
    btnRewardInfo->SetActive(true);
  } else {
    objCompletedBox->SetActive(true);
    sprCompletedBox->SetSprite(sprite);
    sprCompletedBox->SetGrey(true);
    sprCompletedBox->color = Util::HexToColor(kFadedColor);
    lblCompletedBox->SetText(name);
  }
}

void UIBossPanel::OnClickRewardInfo() {
  if (!bossData) return;
  UIPopupProbabilityInfo::Instance()->Open("BOSS", bossData->level);
}

// ---- The start

void UIBossPanel::RefreshStart() {
  objStart->SetActive(false);
  objWait->SetActive(false);
  // Both callbacks are dropped before one timer is set again. A timer armed while the boss was in
  // the other state could otherwise still end and call OnCompleteTimer from the hidden part.
  uiTimerStart->SetComplete({});
  uiTimerWait->SetComplete({});
  if (bossData->isOpen) {
    objStart->SetActive(true);
    // For an open boss leftSec counts down the time left to start, and for a closed one the wait.
    // Both ends lead to the same request for new data.
    uiTimerStart->Init(bossData->leftSec, {this, &UIBossPanel::OnCompleteTimer});
    uiStartTicket->Init([this] { return CheckStartCondition(); }, {this, &UIBossPanel::StartBossGame});
  } else {
    objWait->SetActive(true);
    uiTimerWait->Init(bossData->leftSec, {this, &UIBossPanel::OnCompleteTimer});
  }
}

void UIBossPanel::OnCompleteTimer() {
  WebServer::Instance()->SendRequestSpecialData({this, &UIBossPanel::RefreshPanel}, {});
}

bool UIBossPanel::CheckStartCondition() {
  const PlaySetting& team = uiBossSetting->GetPlaySetting();
  const GameData& data = GameData::Get();
  // The character's record when it is locked, or else the ride's, also when the store holds no record of the character.
  std::shared_ptr<ObjectBaseData> locked = data.GetCharacterData(team.character);
  if (!locked || locked->isOpen) locked = data.GetRideData(team.ride);
  // An object without a record does not stop the start; a record that is present but not open
  // does. If both are locked, the popup names the character.
  if (!locked || locked->isOpen) return true;
  // Kept in a member because the popup's callback runs later, after this method and its locals are
  // gone.
  campTarget = locked->id;
  const std::string text = TextDataManager::GetText("UI_BOSS_OBJECT_LOCKED", UIUtil::GetObjectNameText(campTarget));
  UISystemPopup::Instance()->Open(text, {this, [this] { Lobby::Instance()->GoCamp(campTarget); }});
  return false;
}

void UIBossPanel::StartBossGame() {
  if (!bossData || !bossDetailData) return;
  // The id and the team are copied, since the answer comes later: by then bossData may be another
  // record and the player may have changed the picks.
  const std::string id = bossData->id;
  const BossDetailData* row = bossDetailData;
  const PlaySetting team = uiBossSetting->GetPlaySetting();
  const auto onComplete = [this, id, row, team] {
    // The refusal count is not tied to this request. Without the stop, a refusal of some later
    // request would still wake the waiting task.
    awaitingRefusal.Stop();
    SceneManager& scenes = *SceneManager::Instance();
    scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_BOSS, id);
    // The answer has replaced the record: the fight starts from the HP that the server kept.
    scenes.ShowCubeTransition(
        {[row, team] { GameStartManager::Instance()->StartBossGame(GameData::Get().bossData.get(), *row, team); }},
        TransitionColorType::PUPPLE);
  };
  // Nothing is launched here: the ticket is redrawn and the server's message is shown.
  const auto onError = [this](const P_Popup& popup) {
    uiStartTicket->RefreshData();
    WebServer::Instance()->OpenServerPopup(popup);
  };
  WebServer::Instance()->SendPlayBoss(id, team.GetPlaySetting(), {this, onComplete}, {this, onError});
  awaitingRefusal.Restart(RefreshTicketAfterRefusal());
}

// The server's refusal comes as its own popup, without the error callback: the ticket then shows the count that
// nothing was spent from.
Task UIBossPanel::RefreshTicketAfterRefusal() {
  // The count at the start of the wait is the baseline, so refusals from before do not end it. If
  // it reads 4 here, the task goes on once it reads anything else.
  const int refusals = WebServer::Instance()->RefusalCount();
  co_await Until([refusals] { return WebServer::Instance()->RefusalCount() != refusals; });
  uiStartTicket->RefreshData();
}

}  // namespace tambrel
