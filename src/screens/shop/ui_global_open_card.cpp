/*
 * Deals opened results onto a card table, waits until the cards are turned, then offers closing,
 * sharing and buying again. Open copies the list, sets aside what exceeds ten and starts a round,
 * which deals either through the zoom staging or directly. Each card calls ShowButtons when its
 * turn ends; once all are turned, that starts the next round or shows the buttons. isBtnClickLock
 * holds back clicks on cards during the dealing, and isAppearAllCard tells CloseByEscape that the
 * dealing is over. The crystal sums span the rounds of one opening, so OpenRound leaves them
 * alone.
 */
#include "screens/shop/ui_global_open_card.h"

#include <algorithm>
#include <utility>

#include "core/app/essential_object_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "run/runner/previews/render_texture_manager.h"
#include "run/stage/game_play.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/shop/card_table_sound.h"
#include "screens/shop/ui_global_open_card_result.h"
#include "screens/shop/ui_popup_open_box.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_share_screen_shot.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The x of each card, by the number of results; a row of more than four is split into two lines, the upper first.
struct CardLine {
  std::initializer_list<float> upper, lower;
};

// Indexed by the number of results less one, so there must be one entry for each count up to
// MAX_CARD_COUNT, and the two lists of an entry must together hold exactly that many places.
const CardLine kCardLines[] = {
    {{0}, {}},
    {{-120, 120}, {}},
    {{-220, 0, 220}, {}},
    {{-300, -100, 100, 300}, {}},
    {{-120, 120}, {-220, 0, 220}},
    {{-220, 0, 220}, {-220, 0, 220}},
    {{-220, 0, 220}, {-300, -100, 100, 300}},
    {{-300, -100, 100, 300}, {-300, -100, 100, 300}},
    {{-300, -100, 100, 300}, {-390, -195, 0, 195, 390}},
    {{-390, -195, 0, 195, 390}, {-390, -195, 0, 195, 390}},
};

constexpr float kLineY = 116;
constexpr float kTableZ = 500;
// Far to the left of every place in kCardLines. Cards wait here until they are dealt, and
// CardPosition answers with it when the count or index is out of range.
constexpr Vec3 kOffTable{-1000, 0, 0};
constexpr Vec3 kTablePosition{0, 46, 0};
constexpr float kZoomFieldOfView = 30;
constexpr float kTableFieldOfView = 60;
constexpr float kTwistRoll = -10;
constexpr float kHalfSpinSec = 0.4f;
constexpr float kFovSec = 0.5f;
constexpr float kSkipWaitSec = 2;
constexpr float kFlipAllIntervalSec = 0.1f;
constexpr float kZoomEffectWaitSec = 0.8f;
constexpr float kDrawEffectWaitSec = 0.5f;
constexpr float kZoomStartWaitSec = 1;
constexpr float kNextRoundWaitSec = 1;
// Both limits must be met for the zoom staging: the cards within the results of a round, and the
// number of results.
constexpr int kZoomCardCount = 500;
constexpr int kZoomResultCount = 4;
constexpr float kButtonY = -257;

// A price that is paid with tickets: the price type it answers to, the icon on the purchase
// button, and the GameData member that counts the tickets the player holds.
struct TicketLook {
  std::string_view priceType, icon;
  int GameData::* count;
};

constexpr TicketLook kTickets[] = {
    {"BESTBOXTICKET", "Icon_Box01", &GameData::bestboxticket},
    {"HIGHESTBOXTICKET", "Icon_Box02", &GameData::highestboxTicket},
    {"EQUIPMENTTICKET", "Icon_AccBox", &GameData::equipmentboxticket},
};

// Null means that the price is paid in a currency, which callers use to choose between the two
// kinds of price.
const TicketLook* TicketOf(std::string_view priceType) {
  const auto found = std::ranges::find(kTickets, priceType, &TicketLook::priceType);
  return found == std::end(kTickets) ? nullptr : &*found;
}

float Since(float start) { return Time::Now() - start; }

}  // namespace

DEFINE_COMPONENT(UIGlobalOpenCard) {
  FIELDS(animatedAlpha, lblCloseText, btnAllSkip, lblAllSkipText, btnPurchase, lblPurchaseText, sprPrice, lblPrice,
         lblFree, cardCamera, objCards, uiCardResults, uiShareScreenShot, drawEffs, zoomEffs);
}

// The upper line fills first and the rest goes to the lower one. For index 3 of 5 the upper line
// holds two, so the card takes place 1 of the lower line: x 0, y -116.
Vec3 UIGlobalOpenCard::CardPosition(int count, int index) {
  if (count < 1 || count > MAX_CARD_COUNT || index < 0 || index >= count) return kOffTable;
  const CardLine& row = kCardLines[count - 1];
  const int upper = static_cast<int>(row.upper.size());
  const bool twoLines = row.lower.size() > 0;
  // A single line lies at the middle of the table; the upper line moves up only when there is a
  // lower one.
  if (index < upper) return {row.upper.begin()[index], twoLines ? kLineY : 0, kTableZ};
  return {row.lower.begin()[index - upper], -kLineY, kTableZ};
}

void UIGlobalOpenCard::OnCreate() { APPEAR_SEC = 0.7f; }

void UIGlobalOpenCard::OnStart() {
  Base::OnStart();
  btnAllSkip->SetDelegateOnClick({this, &UIGlobalOpenCard::OnClickAllSkip});
  btnPurchase->SetDelegateOnClick({this, &UIGlobalOpenCard::OnClickPurchase});
}

// Also covers a screen that is switched off without passing through Close, so that the camera does
// not keep showing a still.
void UIGlobalOpenCard::OnDisable() { SetStillBehind(false); }

void UIGlobalOpenCard::SetStillBehind(bool isStill) {
  if (const Ref<Camera> camera = GetCamera()) camera->stillsBehind = isStill;
}

void UIGlobalOpenCard::OnDestroy() {
  uiCardResults.clear();
  onCompleteOpenPopup = {};
}

// Grows the cards to the given count by copying the first one beside itself. It never removes a
// card, so calling it again with a smaller or equal count does nothing, and without a first card
// there is nothing to copy.
void UIGlobalOpenCard::CloneCardResults(size_t count) {
  if (uiCardResults.empty()) return;
  const Node& source = uiCardResults.front()->GetNode();
  while (uiCardResults.size() < count) {
    const Ref<Node> copy = source.Clone(source.Parent());
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIGlobalOpenCardResult: {0}", uiCardResults.size()));
    uiCardResults.push_back(copy->GetComponent<UIGlobalOpenCardResult>());
  }
}

// The list is taken by value because the task outlives the call. All ten cards are made, however
// few results there are, so a later opening with more finds them ready.
Task UIGlobalOpenCard::InitProcess(ResultList results) {
  InitEffects();
  for (size_t index = 0; index < static_cast<size_t>(MAX_CARD_COUNT); ++index) {
    CloneCardResults(index + 1);
    // Making a card and drawing its picture fall on different frames.
    co_await NextFrame();
    if (index < results.size() && index < uiCardResults.size() && results[index]) {
      uiCardResults[index]->Init(*results[index]);
    }
    co_await NextFrame();
  }
}

void UIGlobalOpenCard::InitEffects() {
  for (const Ref<UIEffect>& effect : drawEffs) effect->Init();
  for (const Ref<UIEffect>& effect : zoomEffs) effect->Init();
}

// Replaces whatever an earlier opening left: results, later rounds, price, callback and crystal
// sums. Null entries are dropped here, so the rest of the class may dereference each result
// without a check.
void UIGlobalOpenCard::Open(const ResultList& results, const PriceData* price, bool isFadeIn, Callback<> onComplete) {
  // Callers often pass the store's own list, which is emptied below: copy it first.
  ResultList copy;
  for (const auto& result : results) {
    if (result) copy.push_back(result);
  }
  // When the caller passed the store's own list, `results` is empty from here on; only the copy
  // may be read.
  GameData::Get().openBoxResultDatas.clear();
  // A refused purchase is answered with its popup and no results. The staging starts from the first result, and a
  // table without cards would offer a skip button that turns nothing and never its close button: nothing opens, and
  // the caller hears at once.
  if (copy.empty()) {
    Log::Warning("A card opening without results");
    onComplete();
    return;
  }
  // With 23 results, 10 are dealt now and 13 wait; the next round takes 10 of those and the last
  // one 3.
  if (copy.size() > static_cast<size_t>(MAX_CARD_COUNT)) {
    laterResultDatas.assign(copy.begin() + MAX_CARD_COUNT, copy.end());
    copy.resize(MAX_CARD_COUNT);
  } else {
    laterResultDatas.clear();
  }

  Base::Open();
  if (Lobby::Instance()) {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyPopup();
  } else {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlayPopup();
  }
  uiShareScreenShot->Init();
  resultDatas = std::move(copy);
  onCompleteOpenPopup = std::move(onComplete);
  // Kept by value, since the price is needed again when the player buys, long after the caller's
  // pointer may be gone.
  priceData = price ? std::optional<PriceData>(*price) : std::nullopt;

  // Converted cards are already in the balance; they count up from what it was.
  isGetCrystalFromCard = false;
  totalCrystalFromCard = 0;
  // Both lists count, because the balance already includes the crystals of rounds still to be
  // dealt. With a balance of 500 and cards worth 30 and 20, the total is 50 and the count starts
  // from 450.
  for (const ResultList* list : {&resultDatas, &laterResultDatas}) {
    for (const auto& result : *list) {
      if (!result->isCrystal) continue;
      isGetCrystalFromCard = true;
      totalCrystalFromCard += result->crystalCount;
    }
  }
  beforeCrystal = GameData::Get().crystal - totalCrystalFromCard;
  sumAcquireCrystal = 0;
  // Reset for an opening and not for a round: once the player has skipped in one round,
  // ShowButtons still collects what is left over at the end of the last.
  isAutoFlip = false;
  OpenRound(isFadeIn);
}

// Sets the table back to its start for the cards now in resultDatas, which must hold at least one.
// Open and the delayed call in ShowButtons both fill that list first.
void UIGlobalOpenCard::OpenRound(bool isFadeIn) {
  totalCardAcquireCount = 0;
  for (const auto& result : resultDatas) totalCardAcquireCount += result->acquireCount;
  isBtnClickLock = false;
  isAppearAllCard = false;

  btnClose->SetActive(false);
  btnAllSkip->SetActive(false);
  btnPurchase->SetActive(false);
  uiShareScreenShot->SetActiveBtnShare(false);
  RefreshTextDatas();

  // Just above the screen's own camera, so that the cards are drawn over its background.
  cardCamera->depth = GetCameraDepth() + 0.1f;
  cardCamera->GetNode().SetLocalEuler(Vec3(0));
  SetFieldOfView(kZoomFieldOfView);
  objCards->SetLocalPosition(Vec3(0));
  // Switched off and moved away, so that no card of the last round is seen while the screen fades
  // in. It also makes IsAllFlipCards true for now, since cards that are off count as turned.
  for (const Ref<UIGlobalOpenCardResult>& card : uiCardResults) {
    card->GetNode().SetLocalPosition(kOffTable);
    card->SetActive(false);
  }
  InitEffects();

  // The opening effects belong to the fade. A round without it starts dealing at once and plays
  // none of them.
  if (isFadeIn) {
    appear.Restart(AppearProcess());
    effect.Restart(EffectProcess());
  } else {
    animatedAlpha->alpha = 1;
    OnCompleteAppearUI();
  }
}

void UIGlobalOpenCard::RefreshTextDatas() {
  SetCaptions({{lblCloseText, "TEXT_COMMON_CLOSE"},
               {lblAllSkipText, "POPUP_OPEN_CARD_SKIP"},
               {lblPurchaseText, "POPUP_OPEN_CARD_PURCHASE"}});
}

// Takes the angle for the default screen shape and scales it to the current one. Every change of
// the angle goes through here, or the table would change size between two steps.
void UIGlobalOpenCard::SetFieldOfView(float fieldOfView) {
  cardCamera->fieldOfView = fieldOfView * EssentialObjectManager::GetUiScaleFromDefaultRate();
}

void UIGlobalOpenCard::SetCameraRoll(float degrees) { cardCamera->GetNode().SetLocalEuler({0, 0, degrees}); }

size_t UIGlobalOpenCard::KindEffectIndex(const OpenBoxResultData& first) {
  return first.IsCharacterCard() ? 3 : first.IsRideCard() ? 2 : 1;
}

// Looks at the current round alone. Four results of 125 cards reach 500 and are zoomed; three
// results of 400 are not, having too few cards to spin.
bool UIGlobalOpenCard::IsZoomAnimation() const {
  return totalCardAcquireCount >= kZoomCardCount && std::ssize(resultDatas) >= kZoomResultCount;
}

int UIGlobalOpenCard::ShownCount() const {
  return static_cast<int>(std::min(resultDatas.size(), uiCardResults.size()));
}

// True as well when no card is shown at all, such as before the dealing. A caller that could run
// that early must check isAppearAllCard first, as CloseByEscape does.
bool UIGlobalOpenCard::IsAllFlipCards() const {
  return std::ranges::all_of(uiCardResults, [](const Ref<UIGlobalOpenCardResult>& card) {
    return !card->IsActiveSelf() || card->IsFlipped();
  });
}

// ---- Appearing

Task UIGlobalOpenCard::AppearProcess() {
  for (const float start = Time::Now(); Since(start) < APPEAR_SEC; co_await NextFrame()) {
    animatedAlpha->alpha = MathDatas::easeOut(Since(start), 0, 1, 1, APPEAR_SEC);
  }
  // The loop leaves off at the first frame past the end, so the last value it set falls short of
  // 1.
  animatedAlpha->alpha = 1;
  OnCompleteAppearUI();
}

Task UIGlobalOpenCard::EffectProcess() {
  const bool zoom = IsZoomAnimation();
  const std::vector<Ref<UIEffect>>& effects = zoom ? zoomEffs : drawEffs;
  // Position 0 of either list is the common effect that plays first; the one for the first
  // result's kind follows it. Each list therefore needs four entries, since at() throws on a
  // missing one.
  const size_t kind = KindEffectIndex(*resultDatas.front());
  effects.at(0)->StartEffect(false);
  co_await Seconds(zoom ? kZoomEffectWaitSec : kDrawEffectWaitSec);
  effects.at(kind)->StartEffect(false);
  if (zoom) PlayCardTableSound("SFX_GATCHA_1");
}

void UIGlobalOpenCard::OnCompleteAppearUI() {
  // The caller hears once that the screen is up, not again at each further round of ten.
  const Callback<> done = std::exchange(onCompleteOpenPopup, {});
  done();
  SetStillBehind(true);
  createCards.Restart(CreateCardsProcess());
}

// ---- Dealing

Task UIGlobalOpenCard::CreateCardsProcess() {
  // Held until ShowSkipButton, so that a card cannot be turned by a click while it is still on its
  // way.
  isBtnClickLock = true;
  // Makes up the cards that InitProcess has not made; after a full run of it this adds none.
  CloneCardResults(resultDatas.size());
  co_await NextFrame();
  // The cards are kept between openings, so those beyond this round's results must be switched off
  // again.
  for (size_t index = 0; index < uiCardResults.size(); ++index) {
    const Ref<UIGlobalOpenCardResult>& card = uiCardResults[index];
    if (index >= resultDatas.size()) {
      card->SetActive(false);
      continue;
    }
    card->SetActive(true);
    card->GetNode().SetLocalPosition(kOffTable);
    card->RefreshData(resultDatas[index]);
  }
  // Both ways lead to ShowSkipButton, which ends the dealing.
  if (IsZoomAnimation()) {
    co_await Seconds(kZoomStartWaitSec);
    ZoomFirstCard();
  } else {
    DrawCardImmediate();
  }
}

void UIGlobalOpenCard::ZoomFirstCard() {
  SetFieldOfView(kZoomFieldOfView);
  // The card begins its own half spin to the side before it calls back, so the twist of the camera
  // and the spins of the others overlap with it.
  uiCardResults.front()->ZoomCard(CARD_ZOOM_SEC, kHalfSpinSec, {this, &UIGlobalOpenCard::OnCompleteZoom});
}

void UIGlobalOpenCard::OnCompleteZoom() {
  cameraRotation.Restart(RotateCameraProcess(true));
  spinCards.Restart(SpinCardsProcess());
}

// The twist only rolls the camera, from 0 to -10 degrees. The way back undoes the roll and widens
// the view from 30 to 60 at the same time: halfway it stands at 45 with a roll of -5.
Task UIGlobalOpenCard::RotateCameraProcess(bool isTwist) {
  const float length = isTwist ? CAMERA_TWIST_SEC : CAMERA_REVERT_SEC;
  for (const float start = Time::Now(); Since(start) < length; co_await NextFrame()) {
    const float r = Since(start) / length;
    if (isTwist) {
      SetCameraRoll(kTwistRoll * r);
    } else {
      SetFieldOfView(kZoomFieldOfView + (kTableFieldOfView - kZoomFieldOfView) * r);
      SetCameraRoll(kTwistRoll * (1 - r));
    }
  }
  // Sets the exact end values, which the loop does not reach.
  SetCameraRoll(isTwist ? kTwistRoll : 0);
  if (!isTwist) SetFieldOfView(kTableFieldOfView);
}

// Sends the cards past one after another, ever faster. The wait shrinks at the same rate as the
// spin and starts at half of it, so each card sets off when the one before is halfway: 0.8 s and
// 0.4 s, then 0.656 s and 0.328 s.
Task UIGlobalOpenCard::SpinCardsProcess() {
  PlayCardTableSound("SFX_GATCHA_2_1");
  float spin = CARD_SPIN_SEC;
  float interval = CARD_SPIN_INTERVAL_SEC;
  const int count = ShownCount();
  // The first card is already aside: the others go round once before all of them go round again.
  std::vector<int> order;
  // Four cards go in the order 1, 2, 3, 0, 1, 2, 3.
  for (int index = 1; index < count; ++index) order.push_back(index);
  for (int index = 0; index < count; ++index) order.push_back(index);
  for (const int index : order) {
    uiCardResults[index]->SpinCard(spin);
    co_await Seconds(interval);
    spin *= CARD_SPIN_ACC_RATE;
    interval *= CARD_SPIN_ACC_RATE;
  }
  PlaySelectUpVoice();
  cameraRotation.Restart(RotateCameraProcess(false));
  drawCards.Restart(DrawCardsProcess());
}

// Voices are named after the first four characters of the character's id.
void UIGlobalOpenCard::PlaySelectUpVoice() {
  const std::string& character = GameData::Get().CurPlaySetting().character;
  PlayCardTableVoice(character.substr(0, 4) + "_SELECTUP", true);
}

Task UIGlobalOpenCard::DrawCardsProcess() {
  // The cards' parent moves to the table before the first card is drawn, because the places from
  // CardPosition are relative to it.
  objCards->SetLocalPosition(kTablePosition);
  const int count = ShownCount();
  for (int index = 0; index < count; ++index) {
    uiCardResults[index]->DrawCard(CARD_DRAW_SEC, CardPosition(count, index));
    co_await Seconds(CARD_DRAW_INTERVAL_SEC);
  }
  // The flights last 1 s and start 0.01 s apart, so even the tenth card has landed well before the
  // button appears.
  co_await Seconds(kSkipWaitSec);
  ShowSkipButton();
}

void UIGlobalOpenCard::DrawCardImmediate() {
  // Uses the slot of the camera's roll as well, so two tasks never change the view at once.
  cameraRotation.Restart(CameraFovProcess());
  drawCards.Restart(DrawCardImmediateProcess());
}

Task UIGlobalOpenCard::CameraFovProcess() {
  for (const float start = Time::Now(); Since(start) < kFovSec; co_await NextFrame()) {
    SetFieldOfView(kZoomFieldOfView + (kTableFieldOfView - kZoomFieldOfView) * Since(start) / kFovSec);
  }
  SetFieldOfView(kTableFieldOfView);
}

Task UIGlobalOpenCard::DrawCardImmediateProcess() {
  objCards->SetLocalPosition(kTablePosition);
  const int count = ShownCount();
  for (int index = 0; index < count; ++index) {
    // Placed straight away; the card's own appearing animation stands in for the flight that
    // DrawCard would make.
    uiCardResults[index]->GetNode().SetLocalPosition(CardPosition(count, index));
    uiCardResults[index]->AppearCard();
    co_await Seconds(CARD_DRAW_INTERVAL_SEC);
  }
  co_await Seconds(kSkipWaitSec);
  ShowSkipButton();
}

// The end of the dealing: from here cards can be clicked, the rest can be skipped, and escape is
// heard.
void UIGlobalOpenCard::ShowSkipButton() {
  isBtnClickLock = false;
  btnAllSkip->SetActive(true);
  isAppearAllCard = true;
}

// ---- Turning

void UIGlobalOpenCard::OnClickAllSkip() { StartFlipAllCard(); }

void UIGlobalOpenCard::StartFlipAllCard() {
  isAutoFlip = true;
  btnAllSkip->SetActive(false);
  flipAll.Restart(FlipAllCardProcess());
}

// Checks each card only when its turn comes, so a card that the player clicked during the waits is
// passed over and not turned twice.
Task UIGlobalOpenCard::FlipAllCardProcess() {
  for (size_t index = 0; index < uiCardResults.size(); ++index) {
    const Ref<UIGlobalOpenCardResult> card = uiCardResults[index];
    if (!card->IsActiveSelf() || card->IsFlipped()) continue;
    PlayCardTableSound("SFX_BOX_CARDONE");
    card->StartFlip(true);
    co_await Seconds(kFlipAllIntervalSec);
  }
}

// Turns the remaining cards all together, with one sound for the lot, and closes only when none
// was left to turn. Until the dealing is over it does nothing.
void UIGlobalOpenCard::CloseByEscape() {
  if (!isAppearAllCard) return;
  if (IsAllFlipCards()) return Close();
  isAutoFlip = true;
  btnAllSkip->SetActive(false);
  PlayCardTableSound("SFX_BOX_CARDONE");
  for (const Ref<UIGlobalOpenCardResult>& card : uiCardResults) {
    if (card->IsActiveSelf() && !card->IsFlipped()) card->StartFlip(true);
  }
}

// Refuses while a shown card is still unturned, so a caller cannot rely on the screen being closed
// afterwards.
void UIGlobalOpenCard::Close() {
  if (!IsAllFlipCards()) return;
  SetStillBehind(false);
  Base::Close();
  CancelDelayedCalls();
  if (const Ref<Lobby> lobby = Lobby::Instance()) {
    // The shop menu keeps its rendered pictures; the other menus of the lobby let go of them here.
    if (lobby->GetMenuState() != Lobby::MenuState::Shop) {
      if (const auto views = RenderTextureManager::Instance()) views->CleanUpRenderTextures();
    }
    if (UIPopupTutorial::IsOpen()) UIPopupTutorial::Instance()->NextTutorialText();
  }
  // An opening during a run leads back to the lobby and not to the stage.
  if (GamePlay::Instance()) SceneManager::Instance()->LoadLobbyScene();
  if (Lobby::Instance()) {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyMain();
  } else {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlay();
  }
}

// ---- Buttons, buying again and crystals

void UIGlobalOpenCard::ShowButtons() {
  if (!IsAllFlipCards()) return;
  btnAllSkip->SetActive(false);
  if (!laterResultDatas.empty()) {
    // The next ten follow once these have been seen.
    isAppearAllCard = false;
    // Every card that ends its turn from now on asks again.
    if (nextRound.IsRunning()) return;
    // The handle is kept so that the check above can tell that a round is already on its way.
    nextRound = CallAfter(kNextRoundWaitSec,
                          {this, [this] {
                             // Copied into the current round before being erased, so the remaining
                             // list always holds just what has not been dealt.
                             const size_t count = std::min<size_t>(laterResultDatas.size(), MAX_CARD_COUNT);
                             resultDatas.assign(laterResultDatas.begin(), laterResultDatas.begin() + count);
                             laterResultDatas.erase(laterResultDatas.begin(), laterResultDatas.begin() + count);
                             OpenRound(false);
                           }});
    return;
  }
  btnClose->SetActive(true);
  uiShareScreenShot->SetActiveBtnShare(true);
  // Without a price the button stays hidden, which also keeps RefreshPriceButton from reading an
  // empty one.
  const bool canBuyAgain = priceData && GameData::Get().IsEnoughPrice(*priceData, true);
  btnPurchase->SetActive(canBuyAgain);
  if (canBuyAgain) RefreshPriceButton();
  PlaceButtons(canBuyAgain);
  // Cards turned by skipping leave their crystals to this point, where they are shown in one go.
  // Out of 50, with 20 already collected from cards turned by hand, 30 remain. Collecting them
  // makes the sums equal, so a repeated call adds nothing.
  if (isAutoFlip && isGetCrystalFromCard && sumAcquireCrystal < totalCrystalFromCard) {
    StartAcquireCrystal(totalCrystalFromCard - sumAcquireCrystal);
  }
}

// Needs a price. For a ticket it shows the number the player holds, otherwise the currency and the
// amount. The label not in use is emptied, as it may hold text from the last opening.
void UIGlobalOpenCard::RefreshPriceButton() {
  const PriceData& price = *priceData;
  if (const TicketLook* ticket = TicketOf(price.priceType)) {
    sprPrice->SetSprite(ticket->icon);
    lblPrice->SetText("");
    lblFree->SetText(TextDataManager::GetText("UI_SHOP_FREE_PURCHASE", GameData::Get().*(ticket->count)));
  } else {
    sprPrice->SetSprite(UIUtil::GetCurrencyIconSpriteName(price.priceType, false));
    lblPrice->SetText(Util::GetCommaString(price.priceValue));
    lblFree->SetText("");
  }
}

void UIGlobalOpenCard::PlaceButtons(bool withPurchase) {
  if (withPurchase) {
    btnClose->GetNode().SetLocalPosition(155, kButtonY);
    uiShareScreenShot->SetPosBtnShare(-338, kButtonY);
    // The purchase button is hidden in the shared picture only while it is on offer.
    uiShareScreenShot->AddHideObject(btnPurchase->GetNode());
  } else {
    btnClose->GetNode().SetLocalPosition(0, kButtonY);
    uiShareScreenShot->SetPosBtnShare(-160, kButtonY);
    uiShareScreenShot->RemoveHideObject(btnPurchase->GetNode());
  }
}

// Counts on from what earlier cards already showed: from 450, a card of 20 starts at 450 and the
// next at 470. The balance itself is not changed here.
void UIGlobalOpenCard::StartAcquireCrystal(int crystal) {
  UIGlobalCurrency::Instance()->OpenGetCrystalFromCard(beforeCrystal + sumAcquireCrystal, crystal);
  sumAcquireCrystal += crystal;
}

void UIGlobalOpenCard::OnClickPurchase() {
  if (!IsAllFlipCards() || !priceData) return;
  GameData& data = GameData::Get();
  const PriceData& price = *priceData;
  // A held ticket is spent without asking. Anything else must be affordable and then confirmed in
  // a popup.
  if (const TicketLook* ticket = TicketOf(price.priceType); ticket && data.*(ticket->count) > 0) {
    return PurchaseProduct();
  }
  if (!data.IsEnoughPrice(price, false)) return;
  const std::string title = TextDataManager::GetText(Format("UI_SHOP_CARD_PRODUCT_TITLE_{0}", price.id));
  UISystemPopup::Instance()->Open(TextDataManager::GetText("UI_SHOP_CARD_PURCHASE_CONFIRM", price.priceValue,
                                                           UIUtil::GetCurrencyText(price.priceType), title),
                                  {}, {this, &UIGlobalOpenCard::PurchaseProduct}, "SFX_COMMON_BUY");
}

void UIGlobalOpenCard::PurchaseProduct() {
  // Also reached from the popup's button, some time after the check in OnClickPurchase.
  if (!priceData) return;
  const PriceData& price = *priceData;
  if (price.id == "EQUIPMENT5") {
    WebServer::Instance()->SendOpenBox(price.id, {this, &UIGlobalOpenCard::OnCompletePurchase});
  } else {
    WebServer::Instance()->SendPurchaseProduct("SHOP_PRODUCT", price.id, price.priceData,
                                               {this, &UIGlobalOpenCard::OnCompletePurchase});
  }
}

void UIGlobalOpenCard::OnCompletePurchase() {
  if (!priceData) return;
  // A copy, because Open assigns priceData from the pointer it is given and must not be handed its
  // own member.
  const PriceData price = *priceData;
  Close();
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  // The server's answer has filled this list. It is passed on by reference, and Open copies it
  // before emptying the store.
  const auto& results = GameData::Get().openBoxResultDatas;
  if (price.id == "RUBYBOX3000") return UIPopupOpenBox::Instance()->Open(BoxType::Shop2, results, &price);
  if (price.id == "RUBYBOX") return UIPopupOpenBox::Instance()->Open(BoxType::Shop, results, &price);
  if (price.id == "EQUIPMENT5") return UIPopupOpenBox::Instance()->Open(BoxType::Equipment, results, &price);
  Open(results, &price, false, {});
}

}  // namespace tambrel
