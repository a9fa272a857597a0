/*
 * Fills and animates the panel that stands over a race until it starts. Init fills up to four
 * boxes from the party room and then picks the top panel by mode: the party bonus in a
 * championship, or the battle's icon, name and difficulty. The member ids kept by box let
 * HidePlayerInfo find a box again. The four buttons go through UIPreviewCharacterStartAni, which
 * plays on a runner and sends the player's own choice over the socket. AllPlayerReady hides the
 * boxes and slides the panels out.
 */
#include "run/hud/ui_game_waiting_info.h"

#include <stdexcept>
#include <string_view>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "records/tables/battle_data.h"
#include "records/tables/static_data.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The own box stands out from the others'.
struct BoxColours {
  const char* top;
  const char* bottom;
  const char* nameAndLevel;
  const char* guild;
  const char* startStage;
};
constexpr BoxColours kOwnBox{"FFFFFF", "FFFFFF", "675E5A", "EAA727FF", "FFFFFF"};
constexpr BoxColours kOtherBox{"0F1734E5", "0F1734B2", "5070D2FF", "7488C0FF", "94B0FF"};
constexpr const char* kOwnTopLeft = "ED960EFF";
constexpr const char* kOwnTopRight = "FFDE00FF";

// The top-100 marks stand further right where a battle shows no start stage.
constexpr float kTop100X = 40;
constexpr float kTop100BattleX = 90;
constexpr float kTop100Y = 57;

// Start and end points for the slide in AllPlayerReady. The top panel climbs 188 units, from 262
// to 450, and the bottom one drops 98, from -278 to -376.
constexpr Vec3 kTopShown{0, 262, 0};
constexpr Vec3 kTopGone{0, 450, 0};
constexpr Vec3 kBottomShown{0, -278, 0};
constexpr Vec3 kBottomGone{0, -376, 0};
constexpr float kSlideSec = 0.5f;

constexpr float kDifficultyPadding = 25;
constexpr float kDifficultyY = 1.9f;
constexpr float kBattleNameY = -59;

// The number is what goes over the socket, and the animation is what a runner plays. The
// animation's name must also contain happy, confusion, curious or special, since PlaySound_Emotion
// chooses the voice by that word and stays silent without it.
struct Emoticon {
  int number;
  const char* animation;
};
constexpr Emoticon kEmoticons[] = {{1, "front_emotion_happy"},
                                   {2, "front_emotion_confusion"},
                                   {3, "front_emotion_curious"},
                                   {4, "front_emotion_special"}};

// The shadow behind a battle's icon, by its play type; others keep the template's.
const char* ShadowColour(BattleData::BattlePlayType type) {
  switch (type) {
    case BattleData::BattlePlayType::Speedrun: return "B2D4FC";
    case BattleData::BattlePlayType::Survival: return "FFBFC3";
    case BattleData::BattlePlayType::Hunting: return "FFD79E";
    default: return nullptr;
  }
}

// Compares the same text that the difficulty label shows, so another spelling or case finds no
// colour. Null tells RefreshBattleInfo to leave the present colours alone.
const char* DifficultyColour(std::string_view difficulty) {
  if (difficulty == "NORMAL" || difficulty == "HARD") return "E86262";
  if (difficulty == "EASY") return "46AE83";
  if (difficulty == "REVERSE") return "9C71E6";
  return nullptr;
}

Color Hex(const char* hex) { return Util::HexToColor(hex); }

// The voice of the same kind as the animation.
void PlaySound_Emotion(const Player& runner, std::string_view animation, bool onlyControllPlayer) {
  if (Contains(animation, "happy")) {
    runner.PlaySound_HAPPY(onlyControllPlayer);
  } else if (Contains(animation, "confusion")) {
    runner.PlaySound_CONFUSION(onlyControllPlayer);
  } else if (Contains(animation, "curious")) {
    runner.PlaySound_CURIOUS(onlyControllPlayer);
  } else if (Contains(animation, "special")) {
    runner.PlaySound_SPECIAL(onlyControllPlayer);
  }
}

void PlayEmoticon(Player& runner, const char* animation, bool isOwn) {
  runner.StartAnimationProcess(animation, "front_idle", true);
  PlaySound_Emotion(runner, animation, isOwn);
}

}  // namespace

DEFINE_COMPONENT(UIGameWaitingInfo) {
  FIELDS(playerInfo, lblLevel, lblName, lblGuildName, uiFace, sprBgTop, sprBgBot, objHost, objStartStage, lblStartStage,
         sprChampTop100, sprThemaTop100, lblPortalCount, playerInfos, lblRoomName, lblRoomBouns, sldRoomBouns, lblInfo,
         lblWaiting, btnHappy, btnConfusion, btnCurious, btnSpecial, movingTop, movingBattleTop, movingBottom,
         sprBattleIcon, sprBattleIconShadow, lblBattleName, objDifficulty, spriteDifficulty, lblDifficulty);
}

// SetPlayerBox indexes its lists by box without a bounds check, so a list with three entries has
// to fail here instead of being read past its end.
void UIGameWaitingInfo::CheckContent() {
  for (const size_t count :
       {playerInfo.size(), lblLevel.size(), lblName.size(), lblGuildName.size(), uiFace.size(), sprBgTop.size(),
        sprBgBot.size(), objHost.size(), objStartStage.size(), lblStartStage.size(), sprChampTop100.size(),
        sprThemaTop100.size(), lblPortalCount.size()}) {
    if (count != kBoxCount) throw std::invalid_argument("each part of the member boxes comes four times");
  }
}

void UIGameWaitingInfo::OnStart() {
  // The user id is read when a button is clicked, not when it is wired.
  const auto own = [this](int number) {
    return Callback<>(this, [this, number] { UIPreviewCharacterStartAni(WebServer::Instance()->UserID(), number); });
  };
  btnHappy->SetDelegateOnClick(own(1));
  btnConfusion->SetDelegateOnClick(own(2));
  btnCurious->SetDelegateOnClick(own(3));
  btnSpecial->SetDelegateOnClick(own(4));
}

void UIGameWaitingInfo::Init() {
  // Hiding the boxes and emptying the ids first keeps a second Init from showing members of an
  // earlier room: a box that the loop below does not reach stays hidden, with an empty id.
  for (const Ref<Node>& box : playerInfo) box->SetActive(false);
  userId = {};

  const bool isBattle = GamePlay::IsBattle();
  const auto sockets = SocketManager::Instance();
  const bool isQuickPlay = sockets && sockets->GetStartType() == SocketManager::START_TYPE::QUICK_PLAY;
  if (const auto& room = GameData::Get().championshipPartyRoomData) {
    // A room holds four at most. Without this a record with more would write past the four boxes; it shows its first
    // four.
    int index = 0;
    for (const auto& [id, member] : room->playerList) {
      if (index == kBoxCount) break;
      // The index moves on only for a member that exists, so the boxes fill without gaps: a list
      // of A, null and B puts A in box 0 and B in box 1.
      if (member) SetPlayerBox(index++, *member, isBattle, isQuickPlay);
    }
  }

  if (GamePlay::IsChampionShip()) {
    movingTop->SetActive(true);
    movingBattleTop->SetActive(false);
    RefreshPartyBonus();
  } else if (isBattle) {
    movingTop->SetActive(false);
    movingBattleTop->SetActive(true);
    RefreshBattleInfo();
  }
  lblWaiting->SetText(GetText("UI_GAME_WATING_INFO_WAITING"));
  SetActive(true);
}

// Expects an index from 0 to 3. Colours, gradients and visibility are set for either outcome,
// because the box may still carry the look of the member who held it before.
void UIGameWaitingInfo::SetPlayerBox(int index, const ChampionshipPartyReadyPlayerData& member, bool isBattle,
                                     bool isQuickPlay) {
  playerInfo[index]->SetActive(true);
  lblLevel[index]->SetText(Format("Rank.{0}", member.level));
  lblName[index]->SetText(member.nickName);
  uiFace[index]->SetData(member.photoUrl, member.playerId, false);
  userId[index] = member.playerId;
  lblGuildName[index]->SetText(member.guildName.empty() ? GetText("TEXT_GUILD_NOT_EXIST") : member.guildName);

  const bool isMe = member.playerId == WebServer::Instance()->UserID();
  const BoxColours& colours = isMe ? kOwnBox : kOtherBox;
  Image& top = *sprBgTop[index];
  top.color = Hex(colours.top);
  top.gradientLeft = isMe ? Hex(kOwnTopLeft) : Color::White();
  top.gradientRight = isMe ? Hex(kOwnTopRight) : Color::White();
  sprBgBot[index]->color = Hex(colours.bottom);
  lblName[index]->color = lblLevel[index]->color = Hex(colours.nameAndLevel);
  lblGuildName[index]->color = Hex(colours.guild);
  lblStartStage[index]->color = Hex(colours.startStage);

  objHost[index]->SetActive(!isBattle && !isQuickPlay && member.isLeader);
  objStartStage[index]->SetActive(!isBattle);
  if (!isBattle) lblStartStage[index]->SetText(std::to_string(member.startStage));

  sprChampTop100[index]->SetActive(GameData::Get().IsTop100User(member.playerId));
  sprThemaTop100[index]->SetActive(false);
  // Both marks share one spot, x 90 in a battle and x 40 otherwise, though this method shows at
  // most sprChampTop100.
  const Vec3 markAt{isBattle ? kTop100BattleX : kTop100X, kTop100Y, 0};
  sprChampTop100[index]->GetNode().SetLocalPosition(markAt);
  sprThemaTop100[index]->GetNode().SetLocalPosition(markAt);
}

void UIGameWaitingInfo::RefreshPartyBonus() {
  const GameData& data = GameData::Get();
  lblRoomBouns->SetText(ToText(data.championshipPartyBonusByRankBouns));
  lblRoomName->SetText(data.championshipPartyBonusByRankName);
  sldRoomBouns->SetValue(data.championshipPartyBonusByRankGauge);
  lblInfo->SetText(GetText("TEXT_INGAME_WAITING_INFO", data.championshipPartyBonusByRankBouns));
}

void UIGameWaitingInfo::RefreshBattleInfo() {
  const BattleData* row = Tables().GetBattleData(GameData::Get().battleID);
  // Init has just shown this panel, so a battleID without a row has to hide it again, or it would
  // show whatever its widgets last held.
  if (!row) {
    movingBattleTop->SetActive(false);
    return;
  }
  sprBattleIcon->SetSprite(row->typeIcon);
  lblBattleName->SetText(row->iconText);
  if (const char* shadow = ShadowColour(row->battlePlayType)) sprBattleIconShadow->color = Hex(shadow);

  lblDifficulty->SetText(row->difficulty);
  // The text has to be set before its size is read, because the plate is fitted to it: a text 35
  // wide gives a plate of 60.
  spriteDifficulty->SetWidth(lblDifficulty->Size().x + kDifficultyPadding);
  // Halves are whole numbers, so an odd unit is dropped. A name 201 wide has a half of 100, which
  // puts the difficulty at x 110; a plate 60 wide moves the name to x -30.
  const int nameHalf = static_cast<int>(lblBattleName->Size().x) / 2;
  objDifficulty->SetLocalPosition(static_cast<float>(nameHalf + 10), kDifficultyY);
  const int difficultyHalf = static_cast<int>(spriteDifficulty->Size().x) / 2;
  lblBattleName->GetNode().SetLocalPosition(static_cast<float>(-difficultyHalf), kBattleNameY);
  if (const char* colour = DifficultyColour(row->difficulty)) {
    lblDifficulty->color = spriteDifficulty->color = Hex(colour);
  }
}

// The boxes vanish at once, while the panels take half a second. The modes are tested in the same
// order as in Init, so the top panel that slides out is the one that Init showed.
void UIGameWaitingInfo::AllPlayerReady() {
  playerInfos->SetActive(false);
  const auto slide = [](UIMovingPanel& part, Vec3 from, Vec3 to) {
    part.Move(from, to, kSlideSec, MathDatas::EASING::IN, 1);
  };
  if (GamePlay::IsChampionShip()) {
    slide(*movingTop, kTopShown, kTopGone);
  } else if (GamePlay::IsBattle()) {
    slide(*movingBattleTop, kTopShown, kTopGone);
  }
  slide(*movingBottom, kBottomShown, kBottomGone);
}

void UIGameWaitingInfo::HidePlayerInfo(const std::string& playerId) {
  for (int index = 0; index < kBoxCount; ++index) {
    // A free box holds an empty id, and the first test keeps an empty playerId from matching it.
    if (!userId[index].empty() && userId[index] == playerId) {
      playerInfo[index]->SetActive(false);
      return;
    }
  }
}

// A number outside the table ends the call before anything plays or is sent. For another member's
// id the emoticon plays on that member's runner, if there is one, and is not sent, so showing
// someone else's emoticon cannot relay it again.
void UIGameWaitingInfo::UIPreviewCharacterStartAni(const std::string& playerId, int aniNum) {
  const Emoticon* emoticon = nullptr;
  for (const Emoticon& candidate : kEmoticons) {
    if (candidate.number == aniNum) emoticon = &candidate;
  }
  if (!emoticon) return;
  const Ref<GamePlay> play = GamePlay::Instance();
  if (!play) return;

  if (playerId != WebServer::Instance()->UserID()) {
    if (const Ref<Player> runner = play->GetPartyPlayer(playerId)) PlayEmoticon(*runner, emoticon->animation, false);
    return;
  }
  // The player's own runner is the first in the list. The number is sent even when that runner is
  // missing, since the two steps are checked separately.
  if (!play->players.empty() && play->players.front()) PlayEmoticon(*play->players.front(), emoticon->animation, true);
  if (const auto sockets = SocketManager::Instance()) sockets->SendGameChat(aniNum);
}

}  // namespace tambrel
