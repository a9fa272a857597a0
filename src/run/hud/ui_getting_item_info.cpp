/*
 * Runs a queue of notices through one shared bar. The StartDisplay methods turn an event into a
 * notice and hand it to Queue, which starts DisplayProcess if that task is not already running.
 * The task takes notices from the front, has the bar filled according to their kind, holds them
 * for a fixed time and fades them out. The relay notice also drives the run: partway through it
 * StartRelay is called, which may hand over to the next character or end the run.
 */
#include "run/hud/ui_getting_item_info.h"

#include <utility>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/animation/animator.h"
#include "engine/render/animated_sprite.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/item_notices.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

constexpr float kItemSec = 1.1f;
constexpr float kDeathSec = 2;
constexpr float kBeforeRelaySec = 1.1f;
constexpr float kAfterRelaySec = 2.25f;
constexpr float kFadeSec = 0.25f;
constexpr float kFadeRise = 50;

constexpr float kDescriptionAlpha = 0.85f;
constexpr float kDimAlpha = 0.6f;
constexpr float kPlateWidth = 286;
// A description of this width leaves the bar in the middle of the screen.
constexpr float kCentredTextWidth = 274;
constexpr float kAmountX = 177.5f;
constexpr float kPointsX = 255;
// An amount standing past this has been moved for points.
constexpr float kFarAmountX = 180;
// A player's picture sits a little below where an item's icon plays.
constexpr float kDeathFaceY = -1.1f;

// After a relay notice that nobody answers.
constexpr float kLostRunDelaySec = 0.5f;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

// No character takes over, so the player is out of the race.
void GiveUpRelay() {
  constexpr float kCloseSocketSec = 2.5f;
  Runner().Stop_TimeSkillPointProcess();
  const auto sockets = SocketManager::Instance();
  if (sockets && GamePlay::IsChampionShip()) sockets->GameSocketDestory(kCloseSocketSec);
}

void StartRelay() {
  GamePlay& play = *GamePlay::Instance();
  // When no relay is possible and relayCount is not zero, neither branch runs and the notice
  // simply plays out.
  if (play.IsCanRelayRun()) {
    Runner().StartRelayRun();
  } else if (play.relayCount == 0) {
    GiveUpRelay();
    // The runner that fell is still waiting on this notice, and nobody takes over.
    play.StartGameEnd(false, kLostRunDelaySec);
  }
}

}  // namespace

DEFINE_COMPONENT(UIGettingItemInfo) {
  FIELDS(body, sprAni, lblItemInfo, lblItemInfo_sec, sprlbl_Bg, gettingItemAnimator, uiface);
}

// The task is stopped along with emptying the queue, so a notice in progress cannot go on to
// change the bar after it is hidden.
void UIGettingItemInfo::Init() {
  Base::Init();
  displayGettingInfos.clear();
  display.Stop();
  body->SetActive(false);
}

void UIGettingItemInfo::StartDisplayItem(const std::string& infoName) { StartDisplayCapSkill(infoName, infoName, 0); }

void UIGettingItemInfo::StartDisplayPetSkill(const std::string& petCode, int skillTime) {
  StartDisplayCapSkill(petCode, petCode, skillTime);
}

void UIGettingItemInfo::StartDisplayCapSkill(const std::string& capsuleCode, const std::string& petCode,
                                             int skillTime) {
  Queue({Notice::Kind::Item, capsuleCode, ItemNoticeClip(petCode), skillTime});
}

// The seconds are worked out when the notice is queued: a P0 code takes the pet value, an R0 code
// the rounded ride time, and others stay at 0. The icon comes from the part before the first
// underscore, so P009_1 gives P009, and a code without one is used whole.
void UIGettingItemInfo::StartDisplayItem_Manual(const std::string& sourceCode, const std::string& infoName) {
  const GameAbilityData& abilities = Runner().abilityData;
  int seconds = 0;
  if (sourceCode.starts_with("P0")) seconds = abilities.GetPetSkillSpecialValue_02();
  if (sourceCode.starts_with("R0")) seconds = MathDatas::RoundToInt(abilities.GetAddItemTimeToRide());
  // A costume has its object's icon.
  Queue({Notice::Kind::Item, infoName, ItemNoticeClip(sourceCode.substr(0, sourceCode.find('_'))), seconds});
}

// Nothing is queued without a socket manager, before the race is on, or for an id that the party
// data does not hold. The stage is copied now, so a notice that waits behind others still tells
// the stage at the time of the call.
void UIGettingItemInfo::StartDisplayDiePlayer(const std::string& playerId) {
  const auto sockets = SocketManager::Instance();
  if (!sockets || !sockets->IsRaceOnOrOver()) return;
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
    if (id == playerId) Queue({Notice::Kind::Death, member->nickName, member->photoUrl, member->curStage});
  }
}

// A notice already on screen has left the queue, so it finishes before the relay's begins.
void UIGettingItemInfo::StartDisplayRelay() {
  displayGettingInfos.clear();
  Queue({.kind = Notice::Kind::Relay});
}

void UIGettingItemInfo::ClearGettingItemInfos() {
  std::erase_if(displayGettingInfos, [](const Notice& notice) { return notice.kind == Notice::Kind::Item; });
}

// A running task reaches the new notice through its own loop, so restarting it would cut off the
// one on screen. Once the queue runs empty the task ends, and the next call starts a new one.
void UIGettingItemInfo::Queue(Notice notice) {
  displayGettingInfos.push_back(std::move(notice));
  if (!display.IsRunning()) display.Restart(DisplayProcess());
}

Task UIGettingItemInfo::DisplayProcess() {
  // Waiting a frame lets a relay or a clear made in the same frame still drop notices queued just
  // before it.
  co_await NextFrame();
  while (!displayGettingInfos.empty()) {
    // Taken out of the queue before the first wait, so clearing the queue does not touch the
    // notice on screen.
    const Notice notice = std::move(displayGettingInfos.front());
    displayGettingInfos.pop_front();
    BeginNotice(notice.kind);
    if (notice.kind == Notice::Kind::Item) {
      ShowItem(notice);
      PlayNotice(notice.kind);
      co_await StageSeconds(kItemSec);
    } else if (notice.kind == Notice::Kind::Death) {
      ShowDeath(notice);
      PlayNotice(notice.kind);
      co_await StageSeconds(kDeathSec);
    } else if (const auto character = GameData::Get().GetCharacterData(GamePlayData::Get().readyRelayCharCode)) {
      ShowRelay(*character);
      // Drops what was queued behind the relay so far. Notices that arrive during the waits below
      // can still follow it.
      displayGettingInfos.clear();
      PlayNotice(notice.kind);
      co_await StageSeconds(kBeforeRelaySec);
      StartRelay();
      co_await StageSeconds(kAfterRelaySec);
    } else {
      // Without data for the chosen character there is nobody to introduce, so the run is ended
      // and the task leaves without playing a clip or fading.
      GiveUpRelay();
      GamePlay::Instance()->StartGameEnd(false, 0.1f);
      SetActive(false);
      co_return;
    }
    co_await FadeOut();
  }
}

// The kinds share the same two labels, so sizes and style are set again for each notice. Otherwise
// an item after a relay would keep the smaller italic amount.
void UIGettingItemInfo::BeginNotice(Notice::Kind kind) {
  body->SetActive(true);
  const bool isRelay = kind == Notice::Kind::Relay;
  lblItemInfo->fontSize = isRelay ? 19 : 25;
  lblItemInfo_sec->fontSize = isRelay ? 24 : 35;
  lblItemInfo_sec->fontStyle = isRelay ? FontStyle::Italic : FontStyle::Normal;
}

// The clip chooses between the icon and the face. The bar keeps the x that its notice gave it, or, for the relay's,
// the one that the notice before left.
void UIGettingItemInfo::PlayNotice(Notice::Kind kind) {
  gettingItemAnimator->Play(kind == Notice::Kind::Item ? "IngameUI_ItemInfo" : "IngameUI_DieUserInfo");
  // FadeOut leaves the bar raised, so its height is put back here.
  body->SetLocalY(0);
}

void UIGettingItemInfo::ShowItem(const Notice& notice) {
  sprAni->Play(notice.picture);
  SetFade(1);
  body->SetLocalX(0);
  auto [description, amount] = DescribeItemNotice(notice.name, notice.number);
  lblItemInfo->SetText(std::move(description));
  lblItemInfo_sec->SetText(std::move(amount));
  // Only an item's notice places the amount: a relay or a death notice leaves it where the last item put it.
  Node& amountLabel = lblItemInfo_sec->GetNode();
  // The amount of P009 and K005 stands at x 255. The next other item finds it past 180 and puts it
  // back to 177.5, while an amount already there is left alone.
  if (notice.name == "P009" || notice.name == "K005") {
    amountLabel.SetLocalX(kPointsX);
  } else if (amountLabel.LocalPosition().x > kFarAmountX) {
    amountLabel.SetLocalX(kAmountX);
  }
  sprlbl_Bg->SetWidth(kPlateWidth);
}

void UIGettingItemInfo::ShowDeath(const Notice& notice) {
  uiface->SetData(notice.picture, "");
  uiface->SetGrayScale(false);
  uiface->GetComponent<Widget>()->SetAlpha(1);
  uiface->GetNode().SetLocalPosition(Vec3(sprAni->GetNode().LocalPosition().x, kDeathFaceY, 0));
  lblItemInfo->SetText(TextDataManager::GetText("TEXT_PLAYER_DIE_DESE", EscapeMarkup(notice.name), notice.number));
  lblItemInfo->SetAlpha(1);
  lblItemInfo_sec->SetText("");
  // The width is read after the text is set, since plate and position depend on it. A text 200
  // wide gets a plate of 220 and x 37; one 274 wide gets 294 and x 0; a wider one moves the bar
  // left of 0.
  sprlbl_Bg->SetWidth(lblItemInfo->Width() + 20);
  body->SetLocalX((kCentredTextWidth - lblItemInfo->Width()) / 2);
}

void UIGettingItemInfo::ShowRelay(const CharacterData& character) {
  lblItemInfo->SetText(TextDataManager::GetText("TEXT_RELAYRUN_NOTICE_DESC"));
  lblItemInfo->SetAlpha(kDimAlpha);
  // An open character at level 12 with equipment level 3 shows Lv.15. One that is not open shows
  // Lv.0 and a grey, dimmed face.
  const int level = character.isOpen ? character.level + character.equipmentLevel : 0;
  lblItemInfo_sec->SetText(Format("Lv.{0} {1}", level, UIUtil::GetObjectNameText(character.id)));
  const float alpha = character.isOpen ? 1 : kDimAlpha;
  lblItemInfo_sec->SetAlpha(alpha);
  uiface->SetData(character.GetCurrentSelectedCostume(), "");
  uiface->SetGrayScale(!character.isOpen);
  uiface->GetComponent<Widget>()->SetAlpha(alpha);
  uiface->GetNode().SetLocalPosition(sprAni->GetNode().LocalPosition());
}

// Raises the bar toward 50 while it turns transparent. At a time rate of 0.5 the icon's alpha is
// 0.5 and the description's 0.425, because SetFade scales the latter's 0.85.
Task UIGettingItemInfo::FadeOut() {
  GameTimeObject fade;
  for (fade.StartTime(kFadeSec, 1); !fade.IsEndTime(); co_await NextFrame()) {
    body->SetLocalY(kFadeRise * fade.GetEaseInOutValue(1));
    SetFade(1 - fade.GetTimeRate());
  }
  body->SetActive(false);
}

void UIGettingItemInfo::SetFade(float alpha) {
  sprAni->alpha = alpha;
  lblItemInfo->SetAlpha(kDescriptionAlpha * alpha);
}

}  // namespace tambrel
