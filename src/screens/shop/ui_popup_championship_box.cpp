/*
 * Presents a league's box with its rewards and a running clock, and asks the server to open it,
 * either directly or after a rewarded video. Open fills the fixed texts and picks the box model,
 * then UpdateTime recalculates the elapsed time each second and passes it to RefreshTime, which
 * updates the totals and decides whether the buttons show. Both buttons share isTouched, so one
 * request at a time goes out. Both ways end in OpenChampionshipBox, which swaps this popup for the
 * one with the results.
 */
#include "screens/shop/ui_popup_championship_box.h"

#include <chrono>

#include "core/app/platform/ad_mob_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/skeleton.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_open_box.h"
#include "ui/widgets/captions.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The three parts of the background, by league step: bronze, silver, gold.
struct StepColours {
  const char* background;
  const char* background2;
  const char* background3;
};
constexpr StepColours kStepColours[] = {
    {"c3844c", "b57842", "c3844c"},
    {"4d96f1", "4489e0", "4d96f1"},
    {"e2a82c", "d5982f", "e2a82c"},
};
// Used for a step outside the table, so an unknown league still gets a defined colour.
constexpr StepColours kOtherStep{"000000", "000000", "000000"};
constexpr float kTimeGap = 10;
constexpr float kTimeY = 27;
constexpr int kBoxSortingOrder = 5;

}  // namespace

DEFINE_COMPONENT(UIPopupChampionshipBox) {
  FIELDS(lblTitle, sprBackground, sprBackground2, sprBackground3, objBox, lblBaseReward, lblBaseGold, lblBaseCard,
         lblAddReward, lblAddGold, lblAddCard, lblTimeText, lblTime, lblAdReward, lblTotalGold, lblTotalCard,
         lblTotalCostume, lblTotalAdGold, btnOpen, lblOpen, btnAd, lblAd, lblDesc);
}

void UIPopupChampionshipBox::OnStart() {
  Base::OnStart();
  btnOpen->SetDelegateOnClick({this, &UIPopupChampionshipBox::OnClickOpen});
  btnAd->SetDelegateOnClick({this, &UIPopupChampionshipBox::OnClickAd});
}

void UIPopupChampionshipBox::Open(int league) {
  Base::Open();
  GameData::Get().isShowChampionshipBoxAtLogin = false;
  // A successful opening closes the popup with this still set, so it has to be cleared here or the
  // buttons would stay dead next time.
  isTouched = false;
  // Must be set before ShowBox, which reads it to choose the skin.
  championshipBoxLeague = league;
  const ChampionshipBoxData* row = Tables().GetChampionshipBoxData(league);
  // A league without a row leaves this empty; the popup still opens, with its title and clock but
  // no rewards.
  championshipBoxData = row ? std::optional(*row) : std::nullopt;
  if (!row) Log::Error("no box row for league {}", league);

  lblTitle->SetText(Format(GetText("POPUP_CHAMPIONSHIP_BOX_TITLE"), UIUtil::GetChampionshipLeagueText(league)));
  SetCaptions({{lblBaseReward, "POPUP_CHAMPIONSHIP_BOX_BASE_REWARD"},
               {lblAddReward, "POPUP_CHAMPIONSHIP_BOX_ADD_REWARD"},
               {lblTimeText, "POPUP_CHAMPIONSHIP_BOX_TIME"},
               {lblAdReward, "POPUP_CHAMPIONSHIP_BOX_AD_REWARD"},
               {lblOpen, "POPUP_CHAMPIONSHIP_BOX_OPEN"},
               {lblAd, "POPUP_CHAMPIONSHIP_BOX_AD"},
               {lblDesc, "POPUP_CHAMPIONSHIP_BOX_DESC"}});

  const int step = UIUtil::GetChampionshipLeagueStep(league);
  // Steps count from 1 and the table from 0, so step 2 takes the second entry. The signed size
  // keeps the comparison with an int correct.
  const StepColours& colours = step >= 1 && step <= std::ssize(kStepColours) ? kStepColours[step - 1] : kOtherStep;
  sprBackground->color = Util::HexToColor(colours.background);
  sprBackground2->color = Util::HexToColor(colours.background2);
  sprBackground3->color = Util::HexToColor(colours.background3);
  ShowBox(step);

  // Without a row the reward labels stay empty, and so do the totals that the clock keeps.
  for (const Ref<Label>& label : {lblBaseGold, lblBaseCard, lblAddGold, lblAddCard, lblTotalCostume, lblTotalGold,
                                  lblTotalCard, lblTotalAdGold}) {
    label->SetText("");
  }
  if (championshipBoxData) {
    const ChampionshipBoxData& data = *championshipBoxData;
    const std::string perTime = GetText("POPUP_CHAMPIONSHIP_BOX_REWARD_TIME");
    lblBaseGold->SetText("x" + Util::GetCommaString(data.baseGold));
    lblBaseCard->SetText("x" + Util::GetCommaString(data.baseCard));
    // An addGold of 50 reads "+50/10" followed by the time text.
    lblAddGold->SetText(Format("+{0}/10{1}", data.addGold, perTime));
    lblAddCard->SetText(Format("x{0}/10{1}", data.addCard, perTime));
    lblTotalCostume->SetText(Format("{0}%", data.costumeChance));
  }

  const Vec3 caption = lblTimeText->GetNode().LocalPosition();
  // Placed after the captions are set, because it depends on the width of the caption's text.
  lblTime->GetNode().SetLocalPosition({caption.x + lblTimeText->Width() + kTimeGap, kTimeY, 0});
  // Comes last, since the clock writes to the total labels that were blanked above.
  StartUpdateTime();
}

// Hides the box of the previous opening before choosing another. If there is no template for the
// step, skelAni ends up empty and no box is drawn.
void UIPopupChampionshipBox::ShowBox(int step) {
  if (skelAni) skelAni->SetActive(false);
  skelAni = GetBoxSkelAnimation(Format("BOX_CHAMPIONSHIP_{0}", step));
  if (!skelAni) return;
  skelAni->SetActive(true);
  if (const int skin = UIUtil::GetChampionshipBoxSkin(championshipBoxLeague); skin > 0) {
    // Skin names have two digits, so 7 becomes "07". A name that the skeleton lacks leaves its
    // skin unchanged.
    const std::string name = Format("{0:D2}", skin);
    if (skelAni->HasSkin(name)) skelAni->SetSkin(name);
  }
  // In the floor's queue, at its own sorting order.
  skelAni->DrawBeside(sprBackground2, 1, false);
  skelAni->sortingOrder = kBoxSortingOrder;
}

// Each box is created once under objBox and then reused, so going back to an earlier league costs
// no new instance. A failure is not stored and is tried again on the next call.
Ref<Skeleton> UIPopupChampionshipBox::GetBoxSkelAnimation(const std::string& boxId) {
  if (const auto cached = boxSkelAniDic.find(boxId); cached != boxSkelAniDic.end()) return cached->second;
  const std::string path = "Box/" + boxId;
  if (!Templates::Exists(path)) return {};
  const Ref<Skeleton> box = Templates::Instantiate<Skeleton>(path, objBox);
  if (!box) return {};
  box->GetNode().ResetLocalPose();
  return boxSkelAniDic[boxId] = box;
}

void UIPopupChampionshipBox::StartUpdateTime() { updateTime.Restart(UpdateTime()); }

Task UIPopupChampionshipBox::UpdateTime() {
  for (;;) {
    const GameData& data = GameData::Get();
    // Measured from the stored start on every pass instead of counting ticks, so late frames don't
    // add up to an error.
    boxTimeSpan = std::chrono::duration_cast<TimeSpan>(data.GetNowDateTime() - data.championshipBoxTime);
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(boxTimeSpan).count();
    // At the limit the clock shows exactly the maximum and the task ends, so the time and totals
    // stay there.
    if (elapsed >= ChampionshipBoxData::MAXIMUM_TIME) {
      RefreshTime(ChampionshipBoxData::MAXIMUM_TIME);
      co_return;
    }
    RefreshTime(static_cast<int>(elapsed));
    co_await Seconds(1);
  }
}

// 7385 seconds give 2 hours, 185 / 60 = 3 minutes and 5 seconds, shown as 02:03:05.
void UIPopupChampionshipBox::RefreshTime(int seconds) {
  hour = seconds / 3600;
  minute = seconds % 3600 / 60;
  second = seconds % 60;
  lblTime->SetText(Format("{0:D2}:{1:D2}:{2:D2}", hour, minute, second));

  if (championshipBoxData) {
    const ChampionshipBoxData::Contents contents = championshipBoxData->ContentsAfter(seconds);
    lblTotalGold->SetText("x" + Util::GetCommaString(contents.gold));
    lblTotalCard->SetText("x" + Util::GetCommaString(contents.cards));
    lblTotalAdGold->SetText("x" + Util::GetCommaString(contents.adGold));
  }
  // Reaching the minimum exactly is enough. The buttons and the description replace each other, so
  // one or the other is visible.
  const bool isOpenable = seconds >= ChampionshipBoxData::MINIMUM_TIME;
  btnOpen->SetActive(isOpenable);
  btnAd->SetActive(isOpenable);
  lblDesc->SetActive(!isOpenable);
}

void UIPopupChampionshipBox::OnClickOpen() {
  // Sets the flag and tests its old value in one step, so a second press on either button returns
  // here.
  if (std::exchange(isTouched, true)) return;
  WebServer::Instance()->SendOpenChampionshipBox(0, {this, &UIPopupChampionshipBox::OpenChampionshipBox});
}

void UIPopupChampionshipBox::OnClickAd() {
  if (std::exchange(isTouched, true)) return;
  AdMobManager::Instance()->ShowRewardBasedVideo({this, &UIPopupChampionshipBox::OnCompleteShowAd},
                                                 {this, &UIPopupChampionshipBox::OnFailShowAd});
}

void UIPopupChampionshipBox::OnCompleteShowAd() {
  // The first argument tells the server whether a video was watched: 1 here, 0 from the plain
  // button.
  WebServer::Instance()->SendOpenChampionshipBox(1, {this, &UIPopupChampionshipBox::OpenChampionshipBox});
}

// Without this a failed video would leave both buttons ignoring presses until the popup is opened
// again.
void UIPopupChampionshipBox::OnFailShowAd() { isTouched = false; }

void UIPopupChampionshipBox::OpenChampionshipBox() {
  Lobby::Instance()->RefreshMenuDatas();
  Close();
  // The results are read from GameData, so they must be stored there before this callback runs.
  UIPopupOpenBox::Instance()->Open(BoxType::Championship, GameData::Get().openBoxResultDatas, nullptr);
}

}  // namespace tambrel
