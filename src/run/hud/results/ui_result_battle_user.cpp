/*
 * Fills and animates one row of the battle podium. Init picks a form by the member's state, which
 * sets the texts and calls RefreshWidgets; that derives heights, colours and the resting places of
 * the sliding parts from the rank. InitOpenEffect then lifts those parts off the screen and
 * StartOpenEffect brings them down in ScaleProcess. Since results can arrive at any moment,
 * isOpening keeps a refresh from disturbing a running slide, and isRandom marks a row that has
 * been veiled and must be placed at once when filled.
 */
#include "run/hud/results/ui_result_battle_user.h"

#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/battle/own_race_record.h"
#include "run/hud/battle/race_clock_text.h"
#include "run/runner/previews/result_previews.h"
#include "run/stage/game_play.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

// Above the screen, where the sliding parts wait for their row to open.
constexpr float kHiddenY = 600;
constexpr float kSlideSec = 0.45f;
constexpr float kHoldSec = 0.65f;
constexpr int kModelSortingOrder = 20;
// One entry for each rank, first place first. The label sits lower as its bar gets shorter.
constexpr Vec2 kPlaceLabelPlaces[] = {{-16, 157}, {-7.5f, 134}, {-4.9f, 111}, {-4.8f, 87.1f}};
// Where the unit stands beyond the width of the distance: the number itself begins this far into their group.
constexpr float kUnitGap = 31.6f + 2;

struct ClearLayout {
  float clearX;
  bool shield1;
  bool shield2;
};
// The first place is for a shield that has a second one beside it, the other for a shield on its
// own.
constexpr Vec2 kShield1Places[] = {{94, 2}, {113.8f, 2}};
constexpr Vec2 kShield2Place{131, 2};

// The colours of a row, its own player's first.
struct RowColors {
  const char* cardTop;
  const char* cardBottom;
  const char* name;
  const char* guild;
  const char* figure;
  const char* place;
  const char* line;
  const char* bar;
  // The guild's amber would fade into the own card's yellow: there it has a dark rim, elsewhere a light one.
  const char* guildOutline;
};
constexpr RowColors kOwnRow{"FFD200", "FFFFFF", "675E5A", "EAA727", "979DA8", "3C3C3C", "CFD6E4", "FFD200", "5C3A08"};
constexpr RowColors kOtherRow{"00000059", "00000033", "4E6199",   "37456B",  "7E8EAF",
                              "7E8EAF",   "15181D",   "00000059", "FFFFFFB0"};

Color Hex(const char* hex) { return Util::HexToColor(hex); }

// The list that the battle panel has filled; before that panel has been shown there is none.
const BattleRewardData* RewardOfPlace(int grade) {
  const GameData& data = GameData::Get();
  // A place without an entry, such as -1 or one past the end of the list, gives null, and the row
  // then shows no reward.
  if (grade < 0 || grade >= std::ssize(data.battleRewardDatas)) return nullptr;
  return data.battleRewardDatas[grade].get();
}

}  // namespace

DEFINE_COMPONENT(UIResultBattleUser) {
  FIELDS(objUserInfo, objUserPlaySpeedRun, objUserPlayHunting, objUserPlaySurvivor, objUserPlaySurvivorClear,
         objUserPlaySurvivorFail, objRandom, lblLevel, lblUserName, lblGuildName, lblPlayTimeSec, lblPlayTimeMilSec,
         lblPlayPoint, lblClear, lblDistance, lblDistanceText, lblUserStatus, lblRank, sprBgRight, sprBgLeft, sprBgTop,
         sprBgBot, sprClock, sprHurting, sprShield1, sprShield2, sprDistance, sprLine, uiFace, uiPreview,
         uiMovingUserInfo, UIMovingCharacter, uiMovingRandom);
}

// The member must not be null, as it is read at once. The rank counts from 0 and is set before the
// form is chosen, because each form lays the row out by it.
void UIResultBattleUser::Init(int index, std::shared_ptr<ChampionshipPartyPlayerData> member) {
  battleUserData = std::move(member);
  rank = battleUserData->grade;
  switch (battleUserData->state) {
    case PLAYER_STATE::PLAYER_STATE_FINISH:
    // Finished and dead members share one form; in survivor mode UserFinish tells them apart again
    // by their state.
    case PLAYER_STATE::PLAYER_STATE_DIE: UserFinish(); break;
    case PLAYER_STATE::PLAYER_STATE_PLAY:
      // A member still racing takes the row's index as its rank instead of its recorded grade.
      rank = index;
      UserPlaying();
      break;
    case PLAYER_STATE::PLAYER_STATE_RETIRE: UserRetire(); break;
    case PLAYER_STATE::PLAYER_STATE_DISCONNECTED: UserDisconnected(); break;
  }
  RefreshUserInfoData();
}

void UIResultBattleUser::ShowStatus(std::string_view text, float fontSize) {
  lblUserStatus->fontSize = fontSize;
  lblUserStatus->SetText(std::string(text));
}

// An empty reference matches no group and so hides all three, which is how the forms without a
// figure use it.
void UIResultBattleUser::ShowFigureGroup(const Ref<Node>& shown) {
  for (const Ref<Node>& group : {objUserPlaySpeedRun, objUserPlayHunting, objUserPlaySurvivor}) {
    group->SetActive(group == shown);
  }
}

// Also called for rows without a member, so nothing here may read battleUserData; RefreshWidgets
// checks it for the same reason.
void UIResultBattleUser::UserPlaying() {
  ShowFigureGroup({});
  objUserInfo->SetLocalScale(Vec3(0));
  objRandom->SetLocalScale(Vec3(1));
  ShowStatus(randomRankText, 32);
  RefreshWidgets();
  // Raised after the refresh, so the first veiling doesn't place the sliding parts itself. No
  // method here lowers it again, so later refreshes, including the one that reveals the result,
  // put the parts in place.
  isRandom = true;
}

// Needs battleUserData. The figure depends on the mode: points for hunting, shields or distance
// for survivor, and the time for every other mode.
void UIResultBattleUser::UserFinish() {
  objUserInfo->SetLocalScale(Vec3(1));
  objRandom->SetLocalScale(Vec3(0));
  lblUserStatus->SetText("");
  RefreshWidgets();
  const ChampionshipPartyPlayerData& member = *battleUserData;
  if (GamePlay::IsHuntingMode()) {
    ShowFigureGroup(objUserPlayHunting);
    lblPlayPoint->SetText(std::to_string(member.point));
  } else if (GamePlay::IsSurvivorMode()) {
    ShowFigureGroup(objUserPlaySurvivor);
    const bool isClear = member.state == PLAYER_STATE::PLAYER_STATE_FINISH;
    objUserPlaySurvivorClear->SetActive(isClear);
    objUserPlaySurvivorFail->SetActive(!isClear);
    if (isClear) {
      // The shields that the survivor kept stand beside the word.
      const ClearLayout layout = member.point == 3   ? ClearLayout{6, true, true}
                                 : member.point == 2 ? ClearLayout{27.4f, true, false}
                                                     : ClearLayout{50, false, false};
      // The word moves right as shields drop out: 3 points put it at 6 with two shields, 2 points
      // at 27.4 with one, and any other count at 50 with none.
      lblClear->GetNode().SetLocalPosition(layout.clearX, 0);
      sprShield1->GetNode().SetActive(layout.shield1);
      sprShield2->GetNode().SetActive(layout.shield2);
      // With 2 points the single shield goes to 113.8, between the 94 and 131 that a pair uses.
      sprShield1->GetNode().SetLocalPosition(Vec3(kShield1Places[layout.shield2 ? 0 : 1], 0));
      sprShield2->GetNode().SetLocalPosition(Vec3(kShield2Place, 0));
    } else {
      lblDistance->SetText(std::to_string(member.distanceMeter));
      lblDistanceText->SetText("M");
      // Placed after the number is set, because its width follows the text: a number 40 wide puts
      // the unit at 40 + 33.6 = 73.6.
      lblDistanceText->GetNode().SetLocalPosition(lblDistance->Width() + kUnitGap, -3);
    }
  } else {
    ShowFigureGroup(objUserPlaySpeedRun);
    lblPlayTimeSec->SetText(RaceClockText::WholeSeconds(member.playTime));
    lblPlayTimeMilSec->SetText(RaceClockText::Hundredths(member.playTime));
  }
  CharacterLoadPreview();
}

void UIResultBattleUser::UserRetire() {
  ShowFigureGroup({});
  objUserInfo->SetLocalScale(Vec3(1));
  objRandom->SetLocalScale(Vec3(0));
  ShowStatus("RETIRE", 32);
  CharacterLoadPreview();
  RefreshWidgets();
}

void UIResultBattleUser::UserDisconnected() {
  ShowFigureGroup({});
  objUserInfo->SetLocalScale(Vec3(1));
  objRandom->SetLocalScale(Vec3(0));
  // Set smaller than the 32 of the other status texts, as this word is longer.
  ShowStatus("DISCONNECTED", 28);
  CharacterLoadPreview();
  RefreshWidgets();
}

void UIResultBattleUser::RefreshUserInfoData() {
  const ChampionshipPartyPlayerData& member = *battleUserData;
  lblLevel->SetText(Format("Rank.{0}", member.level));
  lblUserName->SetText(member.nickName);
  lblGuildName->SetText(member.guildName.empty() ? TextDataManager::GetText("TEXT_GUILD_NOT_EXIST") : member.guildName);
  uiFace->SetData(member.photoUrl, member.playerId, false);
}

// The model is loaded only if the member is still in the party's records. The layout is refreshed
// either way, so the row keeps its bar and colours without a model.
void UIResultBattleUser::CharacterLoadPreview() {
  if (GameData::Get().championshipPartyPlayerDatas.contains(battleUserData->playerId)) {
    uiPreview->LoadPreview(battleUserData->character);
    uiPreview->SetSortingOrder(kModelSortingOrder, true);
  }
  RefreshWidgets();
}

// Safe to repeat, as each value is computed from the rank and not from what the row shows now. The
// three heights set here are the targets that ScaleProcess slides to, so this must have run before
// a row opens.
void UIResultBattleUser::RefreshWidgets() {
  const int r = rank;
  // Better places stand higher. Rank 0 gives 3 × 46 + 142 = 280 for the veil, 232 for the model
  // and 432 for the user info; rank 3 gives 142, 100 and 300.
  uiRandomMovingY = (3 - r) * 46.0f + 142;
  uiPreviewMovingY = (3 - r) * 44.0f + 100;
  userInfoMovingY = (3 - r) * 44.0f + 300;

  sprBgRight->SetActive(true);
  // The bar shrinks with the rank, from 278 for the first place to 278 - 135 = 143 for the fourth.
  // The left one goes from 227 to 95.
  sprBgRight->SetHeight(278 - 45.0f * r);
  sprBgLeft->SetHeight(227 - 44.0f * r);
  lblRank->SetText(std::to_string(r + 1));
  // From 120 for the first place down to 60 for the fourth.
  lblRank->fontSize = 120 - 20.0f * r;
  // A rank without an entry leaves the label where it is.
  if (r >= 0 && r < std::ssize(kPlaceLabelPlaces)) lblRank->GetNode().SetLocalPosition(Vec3(kPlaceLabelPlaces[r], 0));

  // A row without a member keeps the colours it has.
  if (battleUserData) {
    const bool isOwn = battleUserData->isHost;
    const RowColors& colors = isOwn ? kOwnRow : kOtherRow;
    sprBgTop->color = Hex(colors.cardTop);
    sprBgBot->color = Hex(colors.cardBottom);
    lblUserName->color = lblLevel->color = Hex(colors.name);
    lblGuildName->color = Hex(colors.guild);
    lblGuildName->outlineColor = Hex(colors.guildOutline);
    for (const Ref<Label>& label :
         {lblPlayTimeSec, lblPlayTimeMilSec, lblPlayPoint, lblClear, lblDistance, lblDistanceText, lblUserStatus}) {
      label->color = Hex(colors.figure);
    }
    for (const Ref<Image>& icon : {sprClock, sprHurting, sprShield1, sprShield2, sprDistance}) {
      icon->color = Hex(colors.figure);
    }
    lblRank->color = Hex(colors.place);
    sprLine->color = Hex(colors.line);
    sprBgRight->color = Hex(colors.bar);
    // The left bar is the mark of the player's own row.
    sprBgLeft->SetActive(isOwn);
  }

  // A row that was veiled as it opened takes its places at once when it is filled.
  if (!isOpening && isRandom) {
    // During the opening this is skipped, since it would cut the slide short; ScaleProcess
    // refreshes the row itself when the slide is over.
    SetMovingPartsAt(userInfoMovingY, uiPreviewMovingY, uiRandomMovingY);
    SetModelReflection();
  }
}

void UIResultBattleUser::SetMovingPartsAt(float userInfoY, float previewY, float randomY) {
  for (const auto& [part, y] : {std::pair{uiMovingUserInfo, userInfoY}, std::pair{UIMovingCharacter, previewY},
                                std::pair{uiMovingRandom, randomY}}) {
    // A move still under way has to be stopped first, or it would carry the part off again. Only
    // the height changes; x and z stay as they are.
    part->StopImmediate();
    const Vec3 place = part->GetNode().LocalPosition();
    part->GetNode().SetLocalPosition(place.x, y, place.z);
  }
}

void UIResultBattleUser::SetModelReflection() { uiPreview->SetReflect(0, -0.1f, 0.25f); }

void UIResultBattleUser::SetFigureAlpha(float alpha) {
  for (const Ref<Label>& label : {lblPlayTimeSec, lblPlayTimeMilSec, lblPlayPoint, lblClear, lblDistance,
                                  lblDistanceText, lblUserStatus, lblRank}) {
    label->SetAlpha(alpha);
  }
  for (const Ref<Image>& sprite : {sprClock, sprHurting, sprShield1, sprShield2, sprDistance, sprLine}) {
    sprite->SetAlpha(alpha);
  }
}

void UIResultBattleUser::InitOpenEffect() {
  // The parts wait above the screen until StartOpenEffect, however the filling has placed them.
  SetMovingPartsAt(kHiddenY, kHiddenY, kHiddenY);
  SetFigureAlpha(1);
}

void UIResultBattleUser::StartOpenEffect(int index) {
  // Raised before the task starts, so that a result arriving in the meantime changes texts and
  // targets but leaves the moving parts alone.
  isOpening = true;
  scale.Restart(ScaleProcess(index));
}

Task UIResultBattleUser::ScaleProcess(int index) {
  for (const auto& [part, y] :
       {std::pair{uiMovingUserInfo, userInfoMovingY}, std::pair{UIMovingCharacter, uiPreviewMovingY},
        std::pair{uiMovingRandom, uiRandomMovingY}}) {
    // Each part comes straight down in its own column: from the hidden height to its target, with
    // x and z unchanged.
    const Vec3 place = part->GetNode().LocalPosition();
    part->Move({place.x, kHiddenY, place.z}, {place.x, y, place.z}, kSlideSec, MathDatas::EASING::OUTBACK, 1);
  }
  waitTimer.StartTime(kSlideSec, 1, 0);
  // The body runs before the end is tested, so the start of the growth is drawn at least once.
  do {
    const float grow = waitTimer.GetEaseInOutValue(1);
    lblRank->GetNode().SetLocalScale(Vec3(grow));
    lblRank->SetAlpha(grow);
    // This easing overshoots, so the bars rise a little past their full height and settle back,
    // while the place number grows without a swing.
    const float rise = waitTimer.GetEaseOutBackValue(1);
    for (const Ref<Image>& bar : {sprBgRight, sprBgLeft}) bar->GetNode().SetLocalScale(1, rise, 0);
    co_await NextFrame();
  } while (!waitTimer.IsEndTime());
  // The loop ends without a step at the full value, so the number and both bars are set to exactly
  // 1.
  lblRank->GetNode().SetLocalScale(Vec3(1));
  lblRank->SetAlpha(1);
  for (const Ref<Image>& bar : {sprBgRight, sprBgLeft}) bar->GetNode().SetLocalScale(1, 1, 0);

  // A rank outside the list gives an empty name, and so falls through to the default animation,
  // provided the model has an animator to play it.
  const std::string& placeAnimation = rank >= 0 && rank < std::ssize(rankAniName) ? rankAniName[rank] : "";
  if (!placeAnimation.empty()) {
    uiPreview->StartAnimation(placeAnimation);
  } else if (uiPreview->CharAni()) {
    uiPreview->StartDefaultAnimation();
  }
  const Vec3 modelPlace = UIMovingCharacter->GetNode().LocalPosition();
  // The panel moves by its own timing and may not have reached its end yet. It is stopped and put
  // at its target before the reflection is set for that place.
  UIMovingCharacter->StopImmediate();
  UIMovingCharacter->GetNode().SetLocalPosition(modelPlace.x, uiPreviewMovingY, modelPlace.z);
  SetModelReflection();
  // Must come down before the refresh below, which otherwise skips the placing. That refresh
  // catches up with a rank that changed during the slide.
  isOpening = false;
  if (isRandom) RefreshWidgets();
  // The same timer serves the slide and this hold, which leaves the finished podium on view for
  // 0.65 seconds before a reward covers it.
  co_await waitTimer.StartTimeCoroutine(kHoldSec, 1, 0);

  // The first place opens last: then the own place's reward is shown.
  if (index != 0 || !GameData::Get().isChangedCurrency) co_return;
  // The reward goes by the player's own place, whichever row that is; the first row only provides
  // the moment.
  const auto own = OwnRaceRecord();
  const BattleRewardData* reward = own ? RewardOfPlace(own->grade) : nullptr;
  if (!reward) co_return;
  // Each entry is a type and an amount joined by a colon: 120 experience and 300 gold become
  // "EXP:120" and "GOLD:300".
  std::vector<std::string> rewards{"EXP:" + std::to_string(reward->exp), "GOLD:" + std::to_string(reward->gold)};
  // Guild experience and coins are listed only for a player whose record names a guild.
  if (!own->guildName.empty()) {
    rewards.push_back("GXP:" + std::to_string(reward->guildExp));
    rewards.push_back("GCOIN:" + std::to_string(reward->guildCoin));
  }
  UIGlobalCurrency::Instance()->OpenCustomReward({}, rewards);
}

void UIResultBattleUser::OnDestroy() {
  objUserInfo = objUserPlaySpeedRun = objUserPlayHunting = objUserPlaySurvivor = nullptr;
  objUserPlaySurvivorClear = objUserPlaySurvivorFail = objRandom = nullptr;
  lblLevel = lblUserName = lblGuildName = lblPlayTimeSec = lblPlayTimeMilSec = lblPlayPoint = lblClear = nullptr;
  lblDistance = lblDistanceText = lblUserStatus = lblRank = nullptr;
  sprBgRight = sprBgLeft = sprBgTop = sprBgBot = nullptr;
  sprClock = sprHurting = sprShield1 = sprShield2 = sprDistance = sprLine = nullptr;
  uiFace = nullptr;
  uiPreview = nullptr;
  uiMovingUserInfo = UIMovingCharacter = uiMovingRandom = nullptr;
}

}  // namespace tambrel
