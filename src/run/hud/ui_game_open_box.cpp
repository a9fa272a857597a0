/*
 * Shares out what a boss box paid over a row of taps. Open works out which crystals belong to the
 * box, cuts the amounts into kicks and has one coin maker prepared for each. From then on
 * OnClickBox compares `kickStep` with the number of kicks and either throws the next share or
 * opens the box. The first kick also brings up the currency bar, and the opening takes it down
 * again.
 */
#include "run/hud/ui_game_open_box.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/scenery/game_gradation_back_ground.h"
#include "ui/box/kick_split.h"
#include "ui/box/ui_bounce_coin_maker.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/grow_pool.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr float kOpenEffectSec = 1;

// Heard through the system's player, as the shop's box is.
void PlaySound(std::string_view name) { SystemPopupManager::Instance()->audioManager->PlaySound(name); }

}  // namespace

DEFINE_COMPONENT(UIGameOpenBox) { FIELDS(btnBox, lblBoxName, lblTap, kickEff, objTap, coinMakerSrc, option); }

void UIGameOpenBox::OnCreate() {
  Base::OnCreate();
  btnBox->SetDelegateOnClick({this, &Self::OnClickBox});
  // The kick and the opening play sounds of their own.
  btnBox->MuteButtonSound();
}

void UIGameOpenBox::Open(Ref<CharacterAnimation> box, std::vector<std::shared_ptr<OpenBoxResultData>> results) {
  SetActive(true);
  boxAni = std::move(box);
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyPopup();
  GetNode().SetLocalPosition(Vec3(0));

  resultDatas = std::move(results);
  // Crystals for spare cards come with the cards; a box that gave cards kicks out the rest of the crystals.
  crystalFromBox = crystalFromCard = 0;
  if (!resultDatas.empty()) {
    for (const auto& result : resultDatas) crystalFromCard += result->crystalCount;
    // With 30 crystals paid and two cards that brought 10 and 5, the kicks share 15. Without
    // results both parts stay 0.
    crystalFromBox = GameData::Get().changed_Crystal - crystalFromCard;
  }

  // Needs the crystal split from above, and sets the `totalStep` by which the coin makers are
  // counted next.
  InitKickCoinDatas();
  InitBounceCoinMakers();

  lblTap->SetText(TextDataManager::GetText("POPUP_OPEN_BOX_TAP"));
  lblBoxName->SetText(
      TextDataManager::GetText(Format("POPUP_OPEN_BOX_BOSS_BOX_NAME_{0}", GamePlayData::Get().readyBossLevel)));

  objTap->SetActive(true);
  kickEff->Init();
}

void UIGameOpenBox::InitKickCoinDatas() {
  const GameData& data = GameData::Get();
  // A test play has paid nothing, and shows one coin of each.
  kickCoinDatas = data.IsTestPlay() ? MakeKickCoinDatas(1, 1, 1)
                                    : MakeKickCoinDatas(data.changed_Gold, data.changed_Ruby, crystalFromBox);
  totalStep = static_cast<int>(kickCoinDatas.size());
  kickStep = 0;
}

// Runs as a task because the makers are disabled one frame after the pool is filled. A new Open
// restarts it.
void UIGameOpenBox::InitBounceCoinMakers() { preparing.Restart(InitBounceCoinMakersProcess()); }

Task UIGameOpenBox::InitBounceCoinMakersProcess() {
  coinMakerSrc->SetActive(false);
  GrowPool(coinMakers, coinMakerSrc, totalStep, "UIBounceCoinMaker");
  co_await NextFrame();
  for (const Ref<UIBounceCoinMaker>& maker : coinMakers) maker->Disable();
}

void UIGameOpenBox::OnClickBox() {
  // With three shares, the first three taps kick and the fourth opens. With none, the first tap
  // opens the box.
  if (!kickCoinDatas.empty() && kickStep < std::ssize(kickCoinDatas)) {
    MiniOpenBox();
  } else {
    FullOpenBox();
  }
}

void UIGameOpenBox::MiniOpenBox() {
  // The bar opens with the balances from before the payment: 500 gold of which 120 was just paid
  // starts at 380. The order here is exp, ruby, gold, crystal, while MakeKickCoinDatas takes gold
  // before ruby.
  if (kickStep == 0) {
    const GameData& data = GameData::Get();
    UIGlobalCurrency::Instance()->OpenWithOnlyTopUIAndWait(data.exp - data.changed_Exp, data.ruby - data.changed_Ruby,
                                                           data.gold - data.changed_Gold,
                                                           data.crystal - data.changed_Crystal);
  }
  if (const Ref<GamePlay> play = GamePlay::Instance()) {
    play->LocalRunner().StartAnimationProcess("front_openbox_02", "front_idle", false);
  }
  if (boxAni) boxAni->StartAnimation("mini_open", false);
  kickEff->StartEffect(true);
  // The kick counts even if the pool has no maker for it, so the box can still be opened.
  if (kickStep < std::ssize(coinMakers)) coinMakers[kickStep]->Init(kickCoinDatas[kickStep], option, true);
  ++kickStep;
  PlaySound("SFX_BOX_KICK");
}

void UIGameOpenBox::FullOpenBox() {
  // Only a kick brings up the currency bar, so with no kicks there is nothing to take down.
  if (!kickCoinDatas.empty()) {
    UIGlobalCurrency::Instance()->DisableAllAcquireEffects();
    UIGlobalCurrency::Instance()->Disappear();
  }
  if (boxAni) {
    boxAni->StartAnimation("open", false);
    boxAni->StartEffect(0, kOpenEffectSec);
  }
  PlaySound("SFX_EFFECT_CARDOPEN");
  // A test play loads a backdrop of its own and hangs it under the background manager. Other runs
  // use the one that the object manager already holds.
  if (GameData::Get().IsTestPlay()) {
    const Ref<GameBackgroundManager> backgrounds = GameBackgroundManager::Instance();
    if (const auto sky = ResourceManager::LoadResource<GameGradationBackGround>("Object/GameGradationBackGround");
        sky && backgrounds) {
      Node& node = sky->GetNode();
      node.SetParent(backgrounds->GetNode());
      // After SetParent, because the local pose is relative to the new parent.
      node.ResetLocalPose();
      sky->Init();
    }
  } else if (const Ref<GameObjectManager> objects = GameObjectManager::Instance();
             objects && objects->gradationBackGround) {
    objects->gradationBackGround->CameraMoving();
  }
  SetActive(false);
}

void UIGameOpenBox::OnDestroy() {
  btnBox = nullptr;
  lblBoxName = nullptr;
  lblTap = nullptr;
  kickEff = nullptr;
  objTap = nullptr;
  coinMakerSrc = nullptr;
}

}  // namespace tambrel
