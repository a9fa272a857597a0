/*
 * Compares the account's rank before and after an experience gain, sums what the ranks in between
 * give, and shows it in a popup. Open does this work in one pass, and the animation's events then
 * start the sound, the letters and the star effects at their moments. Collecting, by button or
 * back key, hands the sums to UIGlobalCurrency together with Close as its callback. Close ends by
 * calling the callback given to Open, so the caller continues on every path, including the one
 * where no rank was gained.
 */
#include "screens/meta/ui_global_level_up.h"

#include <algorithm>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/typewriter.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_share_screen_shot.h"

namespace tambrel {
namespace {

// Guilds open at this rank.
constexpr int kGuildRank = 5;
// From this rank on there is no hint at what opens next.
constexpr int kRankWithoutHint = 24;

// One row of the table of features that open at a rank. An empty firstKey hides the first icon and
// its text.
struct NextContent {
  int rank;
  // The first is optional.
  std::string_view firstKey, secondKey;
};

// Must stay in ascending order of rank, because ShowNextContent searches it with upper_bound. The
// last rank must also lie above kRankWithoutHint - 1, since the result is dereferenced without a
// check for the end.
constexpr NextContent kNextContents[] = {{GameData::BATTLE_UNLOCK_LEVEL, "UI_GUILD_TITLE", "UI_SPECIAL_BATTLE_TITLE"},
                                         {GameData::BOSS_UNLOCK_LEVEL, "", "UI_SPECIAL_BOSS_LOCK_TITLE"},
                                         {GameData::CHALLENGE_UNLOCK_LEVEL, "", "UI_TITLE_CHALLENGE"}};

struct Piece {
  Ref<Widget> widget;
  float gapAfter = 0;
};

// Puts the shown pieces, whose pivots are on their left, side by side, and the whole line in the middle.
void CenterLine(Node& line, float y, std::initializer_list<Piece> pieces) {
  // With a text 100 wide, a gap of 5 and a value 40 wide, the pieces start at 0 and 105, the width
  // is 145 and the line moves to x = -72.5. The gap after the last shown piece counts too, so it
  // should be 0.
  float width = 0;
  for (const auto& [widget, gapAfter] : pieces) {
    // A hidden piece takes neither its width nor its gap, so visibility and text must be set
    // before this is called.
    if (!widget->IsActiveSelf()) continue;
    widget->GetNode().SetLocalX(width);
    width += widget->Width() + gapAfter;
  }
  line.SetLocalPosition(-width * 0.5f, y);
}

// Adding a half rounds to the nearest whole per cent: 12.6 becomes 13.1 and shows as +13%.
std::string BonusText(float percent) { return Format("+{0}%", ToInt(percent + 0.5f)); }

void PlaySound(std::string_view name) { SystemPopupManager::Instance()->audioManager->PlaySound(name); }

}  // namespace

DEFINE_COMPONENT(UIGlobalLevelUp) {
  FIELDS(sprLevel, lblLevelPrevious, lblLevel, lblLevelUpText, tweenLetters, lblRewardRuby, lblRewardGold);
  FIELDS(increasedScoreBonusThisLevel, lblIncreasedScoreBonusThisLevelText, lblIncreasedScoreBonusThisLevelValue);
  FIELDS(totalScoreBonusByLevel, lblTotalScoreBonusByLevelText, lblTotalScoreBonusByLevelValue);
  FIELDS(obhNextContent, lblNextContentsText, lblNextContentsInfoText, sprNextContentValueIcon1,
         lblNextContentValueText1, sprNextContentValueIcon2, lblNextContentValueText2);
  FIELDS(btnCollect, lblCollectText, uiEffectRisingStar, uiEffectStar, uiEffectStarLight, uiEffectStarBackground,
         uiShareScreenShot);
  EVENTS(PlayLevelUpSound, PlayTweenLetters, StartStarEffect, StartStartBackgroundEffect, OnCompleteLevelUpAnimation);
}

void UIGlobalLevelUp::OnStart() {
  Base::OnStart();
  btnCollect->SetDelegateOnClick({this, &UIGlobalLevelUp::CollectReward});
  btnCollect->SetPlaySound("SFX_COMMON_RECEIVE");
}

void UIGlobalLevelUp::Open(Callback<> onClose) {
  GameData& data = GameData::Get();
  Base::Open();
  // Stored before the early return below, because Close calls it.
  onCloseLevelUpPopup = std::move(onClose);
  uiShareScreenShot->Init();
  AppsFlyerManager::Instance()->SendEventTrack(Format("100_rankup_{0}", data.level));
  isCompleteAnimation = false;
  // Cleared before the rank check, so the gain counts as announced even if the popup closes at
  // once.
  data.isLevelUp = false;

  // The experience before the gain gives the old rank. The subtraction is done in 64 bits.
  const AccountData* before = Tables().GetAccountDataByExp(int64_t{data.exp} - data.changedExpWhenLevelUp);
  // A missing row is treated like no gain: the popup closes and the caller's callback still runs.
  if (!before || before->level >= data.level) return Close();
  beforeLevel = before->level;
  nowLevel = data.level;
  // The sums and both ranks must be in place before the Show methods, which print them.
  SumRewards();
  ShowRanksAndRewards();
  ShowScoreBonuses();
  ShowNextContent();
  PlaySound("SFX_EFFECT_RANK_UP");

  const Ref<Lobby> lobby = Lobby::Instance();
  if (nowLevel == kGuildRank && lobby && lobby->GetMenuState() == Lobby::MenuState::Lobby)
    lobby->uiLobby->RefreshGuildData();

  // These three are just prepared here, as the animation's events start them later. The rising
  // star has no event and starts at once.
  for (const Ref<UIEffect>& effect : {uiEffectStar, uiEffectStarLight, uiEffectStarBackground}) effect->Init();
  uiEffectRisingStar->StartEffectWithForcedOrder(10);
}

void UIGlobalLevelUp::SumRewards() {
  // Reset first, so that a second Open does not add to the sums of the one before.
  totalRuby = totalGold = 0;
  totalIncreasedScoreBonus = 0;
  for (const AccountData& row : Tables().GetAccountDatas()) {
    // Keeps the ranks above the old one up to and including the new one. Going from 4 to 6 adds
    // the rows of 5 and 6. The whole table is scanned, so the order of its rows does not matter.
    if (row.level <= beforeLevel || row.level > nowLevel) continue;
    totalRuby += row.ruby;
    totalGold += row.gold;
    totalIncreasedScoreBonus += row.scoreBonus;
  }
}

void UIGlobalLevelUp::ShowRanksAndRewards() {
  SetCaptions({{lblLevelUpText, "POPUP_RANKUP_RANKUP"}, {lblCollectText, "POPUP_RANKUP_COLLECT"}});
  lblLevelUpText->color = Color::FromRgb(0xFFE143);
  sprLevel->SetSprite("RankUp_Icon_Star");
  lblLevelPrevious->SetText(std::to_string(beforeLevel));
  lblLevel->SetText(std::to_string(nowLevel));
  lblLevelPrevious->color = lblLevel->color = Color::FromRgb(0x644823);
  lblRewardRuby->SetText(Format("x{0}", totalRuby));
  lblRewardGold->SetText(Format("x{0}", totalGold));
}

void UIGlobalLevelUp::ShowScoreBonuses() {
  SetCaptions({{lblIncreasedScoreBonusThisLevelText, "POPUP_RANKUP_EXTRA_SCORE_MULTIPLE"},
               {lblTotalScoreBonusByLevelText, "POPUP_RANKUP_TOTAL_RANK_SCORE_MULTIPLE"}});
  lblIncreasedScoreBonusThisLevelValue->SetText(BonusText(totalIncreasedScoreBonus));
  lblTotalScoreBonusByLevelValue->SetText(BonusText(GameData::Get().GetScoreBonusByAccountLevel()));

  // While there is a hint, both lines sit higher, at 8.5 and -27 rather than -12 and -45, which
  // leaves room for the hint at -75.5.
  const bool hasHint = nowLevel < kRankWithoutHint;
  // The texts are set above because the line is laid out from the labels' widths.
  CenterLine(*increasedScoreBonusThisLevel, hasHint ? 8.5f : -12,
             {{lblIncreasedScoreBonusThisLevelText, 5}, {lblIncreasedScoreBonusThisLevelValue}});
  CenterLine(*totalScoreBonusByLevel, hasHint ? -27 : -45,
             {{lblTotalScoreBonusByLevelText, 5}, {lblTotalScoreBonusByLevelValue}});
}

void UIGlobalLevelUp::ShowNextContent() {
  obhNextContent->SetActive(nowLevel < kRankWithoutHint);
  if (nowLevel >= kRankWithoutHint) return;

  // Finds the first row whose rank is strictly greater than the current one. At exactly a row's
  // rank that feature is already open, so the hint moves on to the next row. The return above
  // keeps out ranks that need no hint.
  const NextContent& next = *std::ranges::upper_bound(kNextContents, nowLevel, {}, &NextContent::rank);
  sprNextContentValueIcon1->SetActive(!next.firstKey.empty());
  lblNextContentValueText1->SetActive(!next.firstKey.empty());
  if (!next.firstKey.empty()) SetCaptions({{lblNextContentValueText1, next.firstKey}});
  SetCaptions({{lblNextContentsText, "POPUP_RANKUP_NEXT_CONTENTS"}, {lblNextContentValueText2, next.secondKey}});
  lblNextContentsInfoText->SetText(TextDataManager::GetText("POPUP_RANKUP_REQUIED_RANK", next.rank));
  // Comes last, once the pieces have their texts and the optional pair is shown or hidden.
  CenterLine(*obhNextContent, -75.5f,
             {{lblNextContentsText, 6},
              {sprNextContentValueIcon1, 4},
              {lblNextContentValueText1, 8},
              {sprNextContentValueIcon2, 4},
              {lblNextContentValueText2, 4},
              {lblNextContentsInfoText}});
}

void UIGlobalLevelUp::PlayLevelUpSound() {
  PlaySound("SFX_COMMON_LEVELUP");
  uiEffectStarLight->StartEffectWithForcedOrder(20);
}

// Types out the label's own text, so ShowRanksAndRewards must have set the caption before the
// event fires.
void UIGlobalLevelUp::PlayTweenLetters() { tweenLetters->Start(lblLevelUpText->Text(), 0.4f); }

void UIGlobalLevelUp::StartStarEffect() { uiEffectStar->StartEffectWithForcedOrder(30); }

void UIGlobalLevelUp::StartStartBackgroundEffect() { uiEffectStarBackground->StartEffect(true); }

void UIGlobalLevelUp::CollectReward() {
  const GameData& data = GameData::Get();
  // Makes the back key do nothing from here on, so it cannot collect a second time while the
  // reward is being shown.
  isCompleteAnimation = false;
  UIGlobalCurrency::Instance()->OpenLevelUpReward({this, &UIGlobalLevelUp::Close}, data.ruby, totalRuby, data.gold,
                                                  totalGold);
}

void UIGlobalLevelUp::CloseByEscape() {
  // Takes the same way as the button, so leaving with the back key still shows the reward. Before
  // the animation's last event the key is ignored.
  if (isCompleteAnimation) CollectReward();
}

void UIGlobalLevelUp::Close() {
  Base::Close();
  GameData::Get().CheckNpcFriend();
  // Called last, when this window has closed and the friend check has run, so the caller may go
  // straight on to its next step.
  onCloseLevelUpPopup();
}

}  // namespace tambrel
