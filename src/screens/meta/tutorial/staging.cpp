// What each lesson shows once the guide has arrived, what each of its lines shows, hides, highlights or points at,
// and where the speech box stands.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/championship/ui_league_champ.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/home/ui_lobby_box.h"
#include "screens/lobby/home/ui_lobby_button_championship.h"
#include "screens/lobby/home/ui_lobby_menu_button.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/shop/ui_shop_card_product.h"
#include "screens/shop/ui_shop_npc.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "ui/box/ui_box_animation.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using ArrowEdge = UIPopupTutorial::ArrowEdge;

// The arrow points at what the line waits for.
struct ArrowPlace {
  // Local to the holder node that the edge picks, so the same numbers under another edge land
  // elsewhere.
  float x, y, rotation;
  ArrowEdge edge;
};
constexpr ArrowPlace kArrowBox{42, -253, 0, ArrowEdge::Left};
constexpr ArrowPlace kArrowShop{-241, -253, 0, ArrowEdge::Left};
constexpr ArrowPlace kArrowPurchase{150, -136, 90, ArrowEdge::Middle};
constexpr ArrowPlace kArrowBack{-438, 280, 0, ArrowEdge::Left};
constexpr ArrowPlace kArrowCamp{-384, -253, 0, ArrowEdge::Left};
constexpr ArrowPlace kArrowLevelUp{468, -187, 90, ArrowEdge::Right};
constexpr ArrowPlace kArrowChampionship{357, 100, 90, ArrowEdge::Right};

// The staged box is drawn above the whole overlay.
constexpr int kStagedBoxOrder = 15;
constexpr float kShopButtonDelaySec = 1.5f;
constexpr float kShopReportDelaySec = 1.5f;
constexpr float kCampReportDelaySec = 2;
// The cover shows for a frame first, then lets the championship screen through.
constexpr float kUncoverDelaySec = 0.01f;
// The pop goes from 1 to 1.25 and back, 0.25 s up and 0.2 s down.
constexpr float kPopScale = 1.25f;
constexpr float kPopGrowSec = 0.25f;
constexpr float kPopShrinkSec = 0.2f;
// On the championship's screen the row of step marks would lie over the board's tabs: it sits on the board, under them
// and above what the board shows a player who has yet to run.
constexpr Vec2 kStepMarksOnBoard{-241, -80};
// In the shop the guide's speech box rises above the first product, where the row usually stands: the row moves over
// the other two products. In the camp the teams stand under the currency bar's middle: the row moves right of them,
// above the detail pane.
constexpr Vec2 kStepMarksInShop{330, 0};
constexpr Vec2 kStepMarksInCamp{330, 4};
// The height of the chat's button.
constexpr float kGuildChatY = 145;

// The practice card that a line of the practice lesson rings, and the special card whose sparkles it moves.
constexpr Vec2 kPracticeCards[] = {{-331, -12}, {20, -12}, {368, -12}};
constexpr Vec2 kSpecialCards[] = {{-296, -12}, {52, -12}, {412, -12}};

// The camp's spotlights: its kinds' tabs, the ring, the pane's bonus, and the ring's front.
constexpr int kLightTabs = 0;
constexpr int kLightRing = 1;
constexpr int kLightBonus = 2;
constexpr int kLightFront = 5;

// The lines of the camp's ring lesson that wait for a drag.
constexpr int kDragLeftLine = 3;
constexpr int kDragRightLine = 4;

// Where the speech box stands for the lessons that do not put it over the guide.
struct TextPlace {
  TutorialType type;
  // The first line that the place holds for. It holds for the later ones too, unless an earlier
  // row of the table takes them.
  int fromLine;
  Vec2 body;
  // 0 keeps the guide's facing.
  int dir;
  Vec2 pointer;
  float pointerAngle;
  // The place is taken in the frame that the lesson's group holds, where it has one: the camp's ring would lie under
  // the box in the overlay's own middle.
  bool inLessonFrame = false;
};
constexpr TextPlace kTextPlaces[] = {
    {TutorialType::FORCE_6, 2, {-26, -93}, 0, {-145, -70}, -25, true},
    {TutorialType::FORCE_6, 0, {-254, 13}, -1, {-18.4f, -86.6f}, 0},
    {TutorialType::FORCE_7, 0, {46, 22}, 1, {-193, -23}, -70},
    {TutorialType::BOSS, 0, {-195, -34}, 0, {181, -76}, 40},
    {TutorialType::PRACTICE_0, 0, {11, -186}, 0, {-193, -23}, -70},
    {TutorialType::PRACTICE_1, 0, {-135, 83}, 0, {191, -16.2f}, 57},
    {TutorialType::SPECIAL_0, 0, {0, -172}, 0, {-197.6f, -20.5f}, -75},
};

// Null means that the lesson has no fixed place, and PlaceTutorialText then goes by where the
// guide stands.
const TextPlace* TextPlaceOf(TutorialType type, int line) {
  for (const TextPlace& place : kTextPlaces) {
    if (place.type == type && line >= place.fromLine) return &place;
  }
  return nullptr;
}

void SetLabel(const Ref<Label>& label, const char* key) {
  if (label) label->SetText(TextDataManager::GetText(key));
}

// Null without a lobby, and also when the lobby has no home screen, so callers test the result.
Ref<UILobby> LobbyHome() {
  const Ref<Lobby> lobby = Lobby::Instance();
  return lobby ? lobby->uiLobby : nullptr;
}

}  // namespace

void UIPopupTutorial::DescribeStaging(ComponentMembers& declaredMembers) {
  FIELDS(uiLobbyBox, btnShop, animatorShop, objBubbleShop, lblShop, lblShopBubble, btnCamp, animatorCamp, lblCamp,
         lblCampBubble);
  FIELDS(cardProduct, tapsObj);
  FIELDS(uiCampDetail, campLightObjects, animatorTutorialCamp, uiCircleScrollDetector, btnLevelUp, objCampName,
         objCampCard, objCampAbilities, objCampPrice, objCampBonuses);
  FIELDS(uiChampionshipButton, uiChamp, objObject, objRanking, objToday, objShield, objBtns);
  FIELDS(objGuildExp, objGuildCoin, objGuildChat, objGuildTaps, lblGuildLevel, sldGXP, lblGXP, lblGXP2, lblGuildGold,
         btnGuildChat, lblGuildInfo, lblGuildMission, lblGuildWeekly, lblGuildFairy);
  FIELDS(objBattle, objBoss, objChallenge, objTicket, objBossInfo, objBossType, objPrectice, objPrecticeReward);
  FIELDS(objArrowMiddle, objArrowLeft, objArrowRight, objStepMarksMiddle, objStepMarksLeft);
}

void UIPopupTutorial::InitStaging() {
  btnBack->SetDelegateOnClick({this, &UIPopupTutorial::OnClickBack});
  btnBack->SetPlaySound("SFX_COMMON_NEGATIVE");
  btnCover->SetButtonPressedScale(0);
  btnCover->SetDelegateOnClick({this, &UIPopupTutorial::OnClickCover});
  // The overlay has shop and camp buttons of its own. Their handlers send the lobby to the same
  // screens.
  btnShop->SetDelegateOnClick({this, &UIPopupTutorial::OnClickShop});
  btnCamp->SetDelegateOnClick({this, &UIPopupTutorial::OnClickCamp});

  SetLabel(lblShop, "UI_LOBBY_SHOP");
  SetLabel(lblShopBubble, "UI_LOBBY_SHOP_BUBBLE");
  SetLabel(lblCamp, "UI_LOBBY_CAMP");
  SetLabel(lblCampBubble, "UI_LOBBY_CAMP_BUBBLE");
  SetLabel(lblGuildInfo, "UI_GUILD_TAB_INFO_ON");
  SetLabel(lblGuildMission, "UI_GUILD_TAB_MISSION_OFF");
  SetLabel(lblGuildWeekly, "UI_GUILD_TAB_WEEKLY_OFF");
  SetLabel(lblGuildFairy, "UI_GUILD_TAB_FAIRY_OFF");
}

// ---- The type

void UIPopupTutorial::StageTutorial() {
  const TutorialType type = tutorialData.type();
  const auto index = static_cast<size_t>(type);
  // Cleared first, because only some lessons set it in StageType. Otherwise the object of the
  // lesson before would pop again.
  scaleObject = nullptr;
  if (index < objTutorial.size() && objTutorial[index]) objTutorial[index]->SetActive(true);
  StageType(type);
  // Null for a lesson that set nothing, and then no pop starts.
  StartScaleEffect(scaleObject);
  ShowTutorialText();
  StartTextBoxFollower();
}

void UIPopupTutorial::StageType(TutorialType type) {
  const Ref<Node> group = objTutorial[static_cast<size_t>(type)];
  switch (type) {
    // StageTutorial has just shown the group; this lesson goes without it.
    case TutorialType::FORCE_1: group->SetActive(false); break;
    case TutorialType::FORCE_2:
      scaleObject = group;
      uiLobbyBox->RefreshBox();
      if (const Ref<UIBoxAnimation> box = uiLobbyBox->GetNode().GetComponentInChildren<UIBoxAnimation>()) {
        box->SetSortingOrder(kStagedBoxOrder);
      }
      uiLobbyBox->SetBtnBoxEnabled(false);
      // Its bubble waits for the line that asks for the box.
      if (const Ref<Node> bubble = uiLobbyBox->GetNode().FindChild("objBubble")) bubble->SetActive(false);
      StartEffect(EFFECT_INDEX_BONUS_BOX);
      break;
    case TutorialType::FORCE_3:
      if (const Ref<UILobby> home = LobbyHome()) {
        // These are the home screen's own box and shop button, not the overlay's members of the
        // same names.
        home->uiLobbyBox->RefreshBox();
        home->btnShop->EndReveal();
      }
      objBubbleShop->SetActive(false);
      // Off while the button makes its entrance; ShowBtnShop turns it on 1.5 s later.
      btnShop->SetButtonEnabled(false);
      animatorShop->Play("UILobby_Shop_Appear");
      stagingDelay.Restart(DelayProcess(kShopButtonDelaySec, {this, &UIPopupTutorial::ShowBtnShop}));
      StartEffect(EFFECT_INDEX_SHOP_BTN);
      break;
    case TutorialType::FORCE_4: {
      const auto prices = GameData::Get().GetShopCardPackagePriceDatas();
      // The lesson sells the second product. With fewer than two, the card keeps what it had.
      if (prices.size() > 1) cardProduct->RefreshData(&prices[1]);
      cardProduct->SetActive(false);
      tapsObj->SetActive(false);
      break;
    }
    case TutorialType::FORCE_5: btnCamp->SetActive(false); break;
    case TutorialType::FORCE_6: {
      const Ref<Lobby> lobby = Lobby::Instance();
      const Ref<UICampPanel> camp = lobby ? lobby->uiCampPanel : nullptr;
      // The detector works on the camp panel's own ring, so it has to be looked up each time the
      // lesson is staged. It is null without a lobby or a camp panel. The detector itself stays
      // off until the lines that ask for a drag.
      uiCircleScrollDetector->uiCircleScroll = camp ? camp->GetCircleScroll() : nullptr;
      uiCircleScrollDetector->SetActive(false);
      animatorTutorialCamp->SetActive(false);
      break;
    }
    case TutorialType::FORCE_7:
      // front() on an empty list is undefined, so without characters the pane is left as it is.
      if (!GameData::Get().characterDataList.empty()) {
        uiCampDetail->RefreshData(true, GameData::Get().characterDataList.front(), "C001_C1", "ABILITY");
      }
      campDragCount = 0;
      for (const Ref<Node>& part : {objCampName, objCampCard, objCampAbilities, objCampPrice, objCampBonuses}) {
        part->SetActive(false);
      }
      break;
    case TutorialType::FORCE_8:
      // The home's button would show beside the overlay's, so it is hidden. The overlay's own one
      // takes the click and hands it to OnClickLeague.
      if (const Ref<UILobby> home = LobbyHome()) home->uiChampionshipButton->SetActive(false);
      uiChampionshipButton->SetActive(true);
      uiChampionshipButton->Init({this, &UIPopupTutorial::OnClickLeague});
      // The arrow is set here because StageTutorialText has no case for this lesson.
      PointAtChampionshipButton();
      StartEffect(EFFECT_INDEX_CHAMP_BTN);
      break;
    case TutorialType::FORCE_10:
      objObject->SetActive(false);
      objRanking->SetActive(false);
      break;
    case TutorialType::FORCE_11:
      for (const Ref<Node>& view : {objToday, objShield, objBtns}) view->SetActive(false);
      break;
    case TutorialType::PRACTICE_0:
      objPrectice->SetActive(false);
      StartEffect(EFFECT_INDEX_PRACTICE_CARD);
      break;
    case TutorialType::SPECIAL_0:
      for (const Ref<Node>& view : {objBattle, objBoss, objChallenge}) view->SetActive(false);
      break;
    case TutorialType::BOSS:
      objBossType->SetActive(false);
      objBossInfo->SetActive(false);
      StartEffect(EFFECT_INDEX_BOSS_TYPE);
      StartEffect(EFFECT_INDEX_BOSS_INFO);
      break;
    case TutorialType::GUILD: {
      for (const int effect :
           {EFFECT_INDEX_GUILD_LEVEL, EFFECT_INDEX_GUILD_GOLD, EFFECT_INDEX_GUILD_CHAT, EFFECT_INDEX_GUILD_TAPS}) {
        StartEffect(effect);
      }
      RefreshGuildCurrencyDatas();
      PlaceGuildChatButton();
      for (const Ref<Node>& view : {objGuildExp, objGuildCoin, objGuildChat}) view->SetActive(false);
      objGuildTaps->SetActive(true);
      break;
    }
    case TutorialType::SPECIAL_1: objTicket->SetActive(false); break;
    case TutorialType::PRACTICE_1: objPrecticeReward->SetActive(false); break;
    default: break;
  }
}

// ---- The lines

void UIPopupTutorial::StageTutorialText() {
  // Counted from 0. A line without a case changes nothing here and keeps what the lines before it
  // have set.
  const int line = tutorialTextDataIndex;
  switch (tutorialData.type()) {
    case TutorialType::FORCE_2:
      if (line == 4) {
        SetPositionArrowEffect(kArrowBox.x, kArrowBox.y, kArrowBox.rotation, kArrowBox.edge);
        if (const Ref<Node> bubble = uiLobbyBox->GetNode().FindChild("objBubble")) bubble->SetActive(true);
        uiLobbyBox->SetBtnBoxEnabled(true);
        WaitForAction();
      }
      return;
    case TutorialType::FORCE_3:
      if (line == 1) {
        SetPositionArrowEffect(kArrowShop.x, kArrowShop.y, kArrowShop.rotation, kArrowShop.edge);
        objBubbleShop->SetActive(true);
        WaitForAction();
      }
      return;
    case TutorialType::FORCE_4: return StageShopLine(line);
    case TutorialType::FORCE_5:
      if (line == 2) {
        // The button makes its entrance on this line but cannot be pressed until the next one,
        // when the arrow points at it.
        btnCamp->SetActive(true);
        btnCamp->SetButtonEnabled(false);
        animatorCamp->Play("UILobby_Camp_Appear");
        StartEffect(EFFECT_INDEX_CAMP_BTN);
      } else if (line == 3) {
        SetPositionArrowEffect(kArrowCamp.x, kArrowCamp.y, kArrowCamp.rotation, kArrowCamp.edge);
        // The click moves the text on by itself, as OnClickCamp calls NextTutorialText.
        btnCamp->SetButtonEnabled(true);
      }
      return;
    case TutorialType::FORCE_6: return StageCampLine(line);
    case TutorialType::FORCE_7: return StageCampDetailLine(line);
    case TutorialType::FORCE_10: return StageChampionshipLine(line);
    case TutorialType::FORCE_11: return StageChampionshipPlayLine(line);
    case TutorialType::PRACTICE_0:
      if (line >= 2 && line - 2 < static_cast<int>(std::size(kPracticeCards))) {
        const Vec2 card = kPracticeCards[line - 2];
        objPrectice->SetActive(true);
        objPrectice->SetLocalPosition(card.x, card.y, 0);
        UncoverScreen();
      }
      return;
    case TutorialType::SPECIAL_0: return StageSpecialLine(line);
    case TutorialType::BOSS:
      if (line >= 4) {
        objBossType->SetActive(line == 4);
        objBossInfo->SetActive(line > 4);
        UncoverScreen();
      }
      return;
    case TutorialType::GUILD: return StageGuildLine(line);
    case TutorialType::SPECIAL_1:
      if (line >= 1) {
        objTicket->SetActive(true);
        UncoverScreen();
        StartEffect(EFFECT_INDEX_SPECIAL_TICKET);
      }
      return;
    case TutorialType::PRACTICE_1:
      if (line >= 1) {
        objPrecticeReward->SetActive(true);
        UncoverScreen();
        StartEffect(EFFECT_INDEX_PRACTICE_REWARD);
      }
      return;
    default: return;
  }
}

void UIPopupTutorial::StageShopLine(int line) {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->uiShopPanel && lobby->uiShopPanel->uiShopNpc) lobby->uiShopPanel->uiShopNpc->Disable();
  cardProduct->btnPurchase->SetButtonEnabled(false);
  switch (line) {
    case 2:
      WaitForAction();
      cardProduct->SetActive(true);
      StartScaleEffect(cardProduct->GetNode());
      StartEffect(EFFECT_INDEX_SHOP_CARD);
      // The report needs no click: it goes out 1.5 s after the card has appeared, while the line
      // waits.
      stagingDelay.Restart(DelayProcess(kShopReportDelaySec, {this, &UIPopupTutorial::SendTutorialClear}));
      return;
    case 3:
      WaitForAction();
      cardProduct->btnPurchase->SetButtonEnabled(true);
      SetPositionArrowEffect(kArrowPurchase.x, kArrowPurchase.y, kArrowPurchase.rotation, kArrowPurchase.edge);
      return;
    case 4: cardProduct->SetActive(false); return;
    case 5:
      // PlaceTutorialText reads this facing back, as the lesson has no row in kTextPlaces, so the
      // turn affects the speech box too.
      uiPreview->SetDir(-1);
      tapsObj->SetActive(true);
      UncoverScreen();
      StartEffect(EFFECT_INDEX_SHOP_TAPS);
      return;
    case 6:
      tapsObj->SetActive(false);
      // The way out of the shop shows only now, on the line whose arrow points at it.
      btnBack->SetActive(true);
      SetPositionArrowEffect(kArrowBack.x, kArrowBack.y, kArrowBack.rotation, kArrowBack.edge);
      return;
    default: return;
  }
}

void UIPopupTutorial::StageCampLine(int line) {
  // All the lights go out first, so each case names just those it needs, and a line without a case
  // has none.
  ShowCampLights({});
  switch (line) {
    case 1:
      uiPreview->SetDir(-1);
      ShowCampLights({kLightTabs});
      UncoverScreen();
      StartEffect(EFFECT_INDEX_CAMP_TAPS);
      return;
    case 2:
      uiPreview->SetDir(1);
      ShowCampLights({kLightRing, kLightFront});
      UncoverScreen();
      StartEffect(EFFECT_INDEX_CAMP_CHAR);
      return;
    case kDragLeftLine:
    case kDragRightLine:
      animatorTutorialCamp->SetActive(true);
      animatorTutorialCamp->Play(line == kDragLeftLine ? "UITutorial_Camp_Left" : "UITutorial_Camp_Right");
      ShowCampLights({kLightRing, kLightFront});
      UncoverScreen();
      uiCircleScrollDetector->SetActive(true);
      WaitForAction();
      return;
    case 5:
      // The ring stays lit after the drags; only the means of dragging go.
      ShowCampLights({kLightRing, kLightFront});
      UncoverScreen();
      animatorTutorialCamp->SetActive(false);
      uiCircleScrollDetector->SetActive(false);
      return;
    default: return;
  }
}

void UIPopupTutorial::StageCampDetailLine(int line) {
  ShowCampLights({});
  btnLevelUp->SetButtonEnabled(false);
  switch (line) {
    case 0:
      objCampName->SetActive(true);
      objCampCard->SetActive(true);
      StartEffect(EFFECT_INDEX_CAMP_NAME);
      return;
    case 1:
      objCampName->SetActive(false);
      objCampCard->SetActive(false);
      objCampAbilities->SetActive(true);
      StartEffect(EFFECT_INDEX_CAMP_ABILITY);
      return;
    case 2:
      WaitForAction();
      objCampAbilities->SetActive(false);
      objCampPrice->SetActive(true);
      StartEffect(EFFECT_INDEX_CAMP_BTNS);
      // As with the shop's card, the report goes out on a timer, here after 2 s.
      stagingDelay.Restart(DelayProcess(kCampReportDelaySec, {this, &UIPopupTutorial::SendTutorialClear}));
      return;
    case 4:
      WaitForAction();
      btnLevelUp->SetButtonEnabled(true);
      SetPositionArrowEffect(kArrowLevelUp.x, kArrowLevelUp.y, kArrowLevelUp.rotation, kArrowLevelUp.edge);
      objCampName->SetActive(true);
      objCampCard->SetActive(false);
      objCampAbilities->SetActive(true);
      // These two were started by the lines before and would otherwise compete with the level-up's
      // effect.
      StopEffect(EFFECT_INDEX_CAMP_BTNS);
      StopEffect(EFFECT_INDEX_CAMP_ABILITY);
      StartEffect(EFFECT_INDEX_CAMP_NAME);
      StartEffect(EFFECT_INDEX_CAMP_LEVELUP);
      return;
    case 5:
      for (const Ref<Node>& part : {objCampName, objCampCard, objCampPrice}) part->SetActive(false);
      StartEffect(EFFECT_INDEX_CAMP_ABILITY);
      return;
    case 6:
      objCampAbilities->SetActive(false);
      ShowCampLights({kLightBonus});
      UncoverScreen();
      StartEffect(EFFECT_INDEX_CAMP_ABILITY2);
      return;
    case 7:
      uiPreview->SetDir(-1);
      btnBack->SetActive(true);
      SetPositionArrowEffect(kArrowBack.x, kArrowBack.y, kArrowBack.rotation, kArrowBack.edge);
      return;
    default: return;
  }
}

void UIPopupTutorial::StageChampionshipLine(int line) {
  // Returns before UncoverScreen, so this line leaves the cover as it is and shows neither view.
  if (line == 0) {
    objObject->SetActive(false);
    objRanking->SetActive(false);
    return;
  }
  UncoverScreen();
  objObject->SetActive(line == 1);
  objRanking->SetActive(line != 1);
  StartEffect(line == 1 ? EFFECT_INDEX_CHAMP_TAPS : EFFECT_INDEX_CHAMP_RANKING);
}

void UIPopupTutorial::StageChampionshipPlayLine(int line) {
  objToday->SetActive(line == 0);
  objShield->SetActive(line == 1);
  objBtns->SetActive(line == 2);
  switch (line) {
    case 0:
      stagingDelay.Restart(DelayProcess(kUncoverDelaySec, {this, &UIPopupTutorial::CloseBtnCover}));
      StartEffect(EFFECT_INDEX_CHAMP_TODAY);
      return;
    case 1:
      UncoverScreen();
      StartEffect(EFFECT_INDEX_CHAMP_SHIELD);
      return;
    case 2:
      UncoverScreen();
      StartEffect(EFFECT_INDEX_CHAMP_BTNS2);
      return;
    default: return;
  }
}

void UIPopupTutorial::StageSpecialLine(int line) {
  if (line == 0) {
    for (const Ref<Node>& view : {objBattle, objBoss, objChallenge}) view->SetActive(false);
    return;
  }
  // Each card holds for two lines: 1 and 2 give card 0, 3 and 4 give card 1, and 5 and 6 give card
  // 2. The limit of 2 keeps any further line on the last card and inside kSpecialCards.
  const int card = std::min((line - 1) / 2, 2);
  objBattle->SetActive(card == 0);
  objBoss->SetActive(card == 1);
  objChallenge->SetActive(card == 2);
  UncoverScreen();
  const Ref<UIEffect>& effect = uiEffects[EFFECT_INDEX_SPECIAL_CARD];
  if (line <= 2) effect->StartEffect(false);
  effect->GetNode().SetLocalPosition(kSpecialCards[card].x, kSpecialCards[card].y, 0);
}

// The cases mark the changes, and the lines between keep the view: the tabs for 0 and 1, the
// experience for 2 and 3, the gold for 4 to 6, the chat for 7 and 8, and the tabs again from 9.
void UIPopupTutorial::StageGuildLine(int line) {
  switch (line) {
    case 2:
      objGuildExp->SetActive(true);
      objGuildTaps->SetActive(false);
      return;
    case 4:
      objGuildExp->SetActive(false);
      objGuildCoin->SetActive(true);
      return;
    case 7:
      uiPreview->SetDir(1);
      objGuildCoin->SetActive(false);
      objGuildChat->SetActive(true);
      return;
    case 9:
      uiPreview->SetDir(-1);
      objGuildChat->SetActive(false);
      objGuildTaps->SetActive(true);
      return;
    default: return;
  }
}

// Across from the chat's own button, at the height where it rests.
void UIPopupTutorial::PlaceGuildChatButton() {
  const Ref<Lobby> lobby = Lobby::Instance();
  const Ref<UIGuildChatPanel> chat = lobby ? lobby->uiGuildChatPanel : nullptr;
  // Without a chat panel the button keeps the x of its layout; the height is fixed either way.
  Vec3 place(btnGuildChat->GetNode().LocalPosition().x, kGuildChatY, 0);
  if (chat) place.x = chat->GetGuildChatPosX();
  btnGuildChat->GetNode().SetLocalPosition(place);
  // Copied in world space, which holds whatever parents the two nodes have. It has to follow the
  // move above, or the effect would stay at the button's old place.
  uiEffects[EFFECT_INDEX_GUILD_CHAT]->GetNode().SetWorldPosition(btnGuildChat->GetNode().WorldPosition());
}

void UIPopupTutorial::PointAtChampionshipButton() {
  SetPositionArrowEffect(kArrowChampionship.x, kArrowChampionship.y, kArrowChampionship.rotation,
                         kArrowChampionship.edge);
}

// Chooses a holder and a place within it. The two lessons on the championship's board hang the row
// on the left holder and all others on the middle one. A lesson without a place of its own gets
// the holder's origin, which also undoes the shift of the lesson before.
void UIPopupTutorial::PlaceStepMarks(TutorialType type) {
  const bool onBoard = type == TutorialType::FORCE_10 || type == TutorialType::FORCE_11;
  movingPanel->SetParent(onBoard ? objStepMarksLeft : objStepMarksMiddle);
  Vec2 place{0};
  if (onBoard) place = kStepMarksOnBoard;
  if (type == TutorialType::FORCE_4) place = kStepMarksInShop;
  if (type == TutorialType::FORCE_6 || type == TutorialType::FORCE_7) place = kStepMarksInCamp;
  movingPanel->SetLocalPosition(place.x, place.y, 0);
}

// Lights exactly the ones listed; an empty list puts all of them out. An index past the end is
// passed over, so a layout with fewer lights still works.
void UIPopupTutorial::ShowCampLights(std::initializer_list<int> lights) {
  for (const Ref<Node>& light : campLightObjects) light->SetActive(false);
  for (const int light : lights) {
    if (light < static_cast<int>(campLightObjects.size())) campLightObjects[light]->SetActive(true);
  }
}

// An index past the end or an empty slot is passed over, so a lesson may name an effect that the
// layout does not have.
void UIPopupTutorial::StartEffect(int index) {
  if (index < static_cast<int>(uiEffects.size()) && uiEffects[index]) uiEffects[index]->StartEffect(false);
}

void UIPopupTutorial::StopEffect(int index) {
  if (index < static_cast<int>(uiEffects.size()) && uiEffects[index]) uiEffects[index]->StopEffect();
}

// ---- The speech box

void UIPopupTutorial::HangTextBox(bool inLessonFrame) {
  Node& box = textBox->GetNode();
  // Noted once, before the first move. Later the parent may be a lesson's frame, and the box would
  // lose its way back.
  if (!textBoxHome) textBoxHome = box.Parent();
  Ref<Node> frame;
  if (inLessonFrame) {
    const Ref<Node>& group = objTutorial[static_cast<size_t>(tutorialData.type())];
    // A group without such a child leaves the frame null, and the box then stays in its home.
    if (group) frame = group->FindChild("textFrame");
  }
  const Ref<Node> parent = frame ? frame : textBoxHome;
  if (box.Parent() != parent) box.SetParent(parent);
}

void UIPopupTutorial::PlaceTutorialText(const std::string& npcName, const std::string& text) {
  const TextPlace* place = TextPlaceOf(tutorialData.type(), tutorialTextDataIndex);
  // The parent is settled before the place, whose numbers count in that parent's frame. A lesson
  // without a row passes false here, which brings the box home from an earlier lesson's frame.
  HangTextBox(place && place->inLessonFrame);
  if (!place) {
    const Vec3& at = uiPreview->GetNode().LocalPosition();
    return textBox->SetTutorialText(npcName, text, Vec2(at.x, at.y), uiPreview->GetDir());
  }
  const int dir = place->dir != 0 ? place->dir : uiPreview->GetDir();
  textBox->SetTutorialText(npcName, text, place->body.x, place->body.y, dir, place->pointer.x, place->pointer.y,
                           place->pointerAngle);
}

// ---- Effects and buttons

void UIPopupTutorial::SetPositionArrowEffect(float x, float y, float rotation, ArrowEdge edge) {
  const Ref<Node> place = edge == ArrowEdge::Left    ? objArrowLeft
                          : edge == ArrowEdge::Right ? objArrowRight
                                                     : objArrowMiddle;
  // All the lessons share this one arrow, so each call takes it away from where it last pointed.
  // The parent comes first, because the position and the angle are set as local ones.
  Node& arrow = arrowEff->GetNode();
  arrow.SetParent(place);
  arrow.SetLocalPosition(x, y, 0);
  arrow.SetLocalAngle(rotation);
  arrowEff->StartEffect(false);
}

void UIPopupTutorial::StartScaleEffect(Ref<Node> object) {
  // The parameter is taken by value because StageTutorial passes scaleObject itself; through a
  // reference the member would be moved onto itself. A null object clears the member but does not
  // stop a pop that is already under way.
  scaleObject = std::move(object);
  if (scaleObject) scaleEffect.Restart(ScaleEffectProcess(scaleObject));
}

// The task holds its own reference to the object, so a change of scaleObject between frames does
// not switch the node that is being scaled.
Task UIPopupTutorial::ScaleEffectProcess(Ref<Node> object) {
  for (const float start = Time::Now(); Time::Now() - start < kPopGrowSec; co_await NextFrame()) {
    // The easing is given a start and a change, not an end: 1 and 0.25 on the way up, 1.25 and
    // -0.25 on the way down.
    object->SetLocalScale(Vec3(MathDatas::easeIn(Time::Now() - start, 1, kPopScale - 1, 1, kPopGrowSec)));
  }
  for (const float start = Time::Now(); Time::Now() - start < kPopShrinkSec; co_await NextFrame()) {
    object->SetLocalScale(Vec3(MathDatas::easeOut(Time::Now() - start, kPopScale, 1 - kPopScale, 1, kPopShrinkSec)));
  }
  // The loops stop at the first frame past their time, so the last scale they set falls short of
  // the end. This puts it at exactly 1.
  object->SetLocalScale(Vec3(1));
}

// Both parameters are taken by value, since the task lives on after the caller's temporaries are
// gone.
Task UIPopupTutorial::DelayProcess(float seconds, Callback<> then) {
  co_await Seconds(seconds);
  then();
}

void UIPopupTutorial::OnClickShop() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GoShop("CARD");
}

void UIPopupTutorial::OnClickCamp() {
  // The text moves on before the lobby changes its screen, and it does so even without a lobby.
  // The shop's click leaves the text alone.
  NextTutorialText();
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GoCamp("");
}

void UIPopupTutorial::OnClickLeague() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GoLeagueSelect(true);
}

void UIPopupTutorial::ShowBtnShop() { btnShop->SetButtonEnabled(true); }

// Only the cover's picture goes; btnCover itself is not touched.
void UIPopupTutorial::CloseBtnCover() { sprBtnCover->SetActive(false); }

void UIPopupTutorial::RefreshGuildCurrencyDatas() {
  const auto guild = GameData::Get().guildData;
  const GuildLevelData* row = guild ? Tables().GetGuildLevelData(guild->guildLevel) : nullptr;
  // Without a guild, or with a level that has no row, the labels keep their texts.
  if (!row) return;
  // Widened first, so that neither the difference nor the product with 1000 can overflow an int. A
  // level whose bounds meet has a span of 0 and reads as full, 1000.
  const int64_t span = int64_t{row->maxGXP} - row->minGXP;
  // Tenths of a percent in whole numbers: as a float, the tenth of 45.6 comes out as 5.
  const int64_t permille = span > 0 ? (int64_t{guild->gxp} - row->minGXP) * 1000 / span : 1000;
  lblGuildLevel->SetText(std::to_string(guild->guildLevel));
  // Taken from the same tenths as the labels, so the bar and the text agree: 456 sets the slider
  // to 0.456 and reads 45.6%.
  sldGXP->SetValue(static_cast<float>(permille) / 1000);
  lblGXP->SetText(std::to_string(permille / 10));
  lblGXP2->SetText(Format(".{0}%", permille % 10));
  // The decimal's width is known only once its text is set, so the whole number is moved up
  // against it last.
  lblGXP->GetNode().SetLocalPosition(lblGXP2->GetNode().LocalPosition().x - lblGXP2->Width(), 0);
  lblGuildGold->SetText(Util::GetCommaString(guild->guildGold));
}

}  // namespace tambrel
