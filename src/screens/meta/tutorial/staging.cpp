#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/championship/ui_league_champ.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/home/ui_lobby_box.h"
#include "screens/lobby/home/ui_lobby_button_championship.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/shop/ui_shop_card_product.h"
#include "ui/effects/ui_effect.h"
#include "ui/previews/ui_preview_dialogue.h"

namespace tambrel {

// PENDING: tutorial staging (each lesson's highlights, arrows and staged copies)

void UIPopupTutorial::DescribeStaging(ComponentMembers& declaredMembers) {
  OPTIONAL_FIELDS(uiLobbyBox, btnShop, animatorShop, objBubbleShop, lblShop, lblShopBubble, btnCamp, animatorCamp,
                  lblCamp, lblCampBubble);
  OPTIONAL_FIELDS(cardProduct, tapsObj);
  OPTIONAL_FIELDS(uiCampDetail, campLightObjects, animatorTutorialCamp, uiCircleScrollDetector, btnLevelUp, objCampName,
                  objCampCard, objCampAbilities, objCampPrice, objCampBonuses);
  OPTIONAL_FIELDS(uiChampionshipButton, uiChamp, objObject, objRanking, objToday, objShield, objBtns);
  OPTIONAL_FIELDS(objGuildExp, objGuildCoin, objGuildChat, objGuildTaps, lblGuildLevel, sldGXP, lblGXP, lblGXP2,
                  lblGuildGold, btnGuildChat, lblGuildInfo, lblGuildMission, lblGuildWeekly, lblGuildFairy);
  OPTIONAL_FIELDS(objBattle, objBoss, objChallenge, objTicket, objBossInfo, objBossType, objPrectice,
                  objPrecticeReward);
}

void UIPopupTutorial::InitStaging() {
  btnBack->SetDelegateOnClick({this, &UIPopupTutorial::OnClickBack});
  btnBack->SetPlaySound("SFX_COMMON_NEGATIVE");
  btnCover->SetButtonPressedScale(0);
  btnCover->SetDelegateOnClick({this, &UIPopupTutorial::OnClickCover});
}

void UIPopupTutorial::StageTutorial() {
  const auto type = static_cast<size_t>(tutorialData.type());
  if (type < objTutorial.size() && objTutorial[type]) objTutorial[type]->SetActive(true);
  ShowTutorialText();
  StartTextBoxFollower();
}

void UIPopupTutorial::StageTutorialText() {}

void UIPopupTutorial::PlaceTutorialText(const std::string& npcName, const std::string& text) {
  const Vec3& at = uiPreview->GetNode().LocalPosition();
  textBox->SetTutorialText(npcName, text, Vec2(at.x, at.y), uiPreview->GetDir());
}

void UIPopupTutorial::SetPositionArrowEffect(float x, float y, float rotation) {
  arrowEff->GetNode().SetLocalPosition(x, y);
  arrowEff->GetNode().SetLocalRotation(EulerToQuat(Vec3(0, 0, rotation)));
  arrowEff->StartEffect(false);
}

void UIPopupTutorial::StartScaleEffect(Ref<Node> object) {
  scaleObject = object;
  if (scaleObject) scaleEffect.Restart(ScaleEffectProcess(scaleObject));
}

Task UIPopupTutorial::ScaleEffectProcess(Ref<Node> /*object*/) { co_return; }

void UIPopupTutorial::OnClickShop() {}
void UIPopupTutorial::OnClickCamp() {}
void UIPopupTutorial::OnClickLeague() {}
void UIPopupTutorial::ShowBtnShop() {}
void UIPopupTutorial::CloseBtnCover() { sprBtnCover->SetActive(false); }
void UIPopupTutorial::RefreshGuildCurrencyDatas() {}

}  // namespace tambrel
