// The race itself: its start, the actions relayed between the members, the fallbacks without the game server, the
// party bonus and the battle's places.

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>

#include "core/app/pelvane_public_log.h"
#include "core/app/scene_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "protocol/messages.h"
#include "records/tables/parsing.h"
#include "socket/race_run.h"
#include "socket/socket_connector.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using Action = Protocol::ActionType;
using SystemAction = Protocol::SystemActionType;

// The option tables of the actions, with their keys in the order they travel in.
struct DicLayout {
  // The table's key in actionOptions; the senders pass this same text to Dic().
  const char* name;
  // The order is part of the protocol: the senders fill the values by position, and the finish,
  // trigger and death handlers read or count them the same way. A key moved or added here has to
  // be matched in both.
  std::vector<const char*> keys;
  // The value that each key of the table starts with after SetDic, kept until a sender overwrites
  // it.
  const char* initial;
};
// Built once, on the first call, and shared by later ones.
const std::vector<DicLayout>& DicLayouts() {
  static const std::vector<DicLayout> layouts = {
      {"rideDic", {"rideCode"}, "0"},
      {"landDic", {"LAUNCHER_TYPE", "LAUNCHER_OPTION"}, ""},
      {"dieDic", {"DIE_STAGE", "DIE_RATE", "DIE_PLAYTIME"}, ""},
      {"finishDic", {"END_DATA", "END_POINT"}, ""},
      {"debuffDic", {"D_TYPE", "D_TIME"}, ""},
      {"moveDic", {"DX", "DY", "SEC"}, ""},
      {"tirDic", {"TYPE"}, ""},
      {"resuDic", {"DX", "DY", "DIDTYPE", "RELAY"}, ""},
  };
  return layouts;
}

std::string FloatText(float value) { return ToText(value); }

std::string OwnId() { return WebServer::Instance()->UserID(); }

// The result may be null for an id without a record, so callers test it before use.
std::shared_ptr<ChampionshipPartyPlayerData> RaceRecord(const std::string& playerId) {
  return GameData::Get().championshipPartyPlayerDatas.ValueOr(playerId);
}

// A missing own record counts as no longer racing, just like a finish or a retirement.
bool IsOwnStillRacing() {
  const auto own = RaceRecord(OwnId());
  return own && own->state == PLAYER_STATE::PLAYER_STATE_PLAY;
}

using Kind = RaceRun::Kind;

// The kind of an object code: what stands before its first '_'.
std::string KindOf(const std::string& code) { return code.substr(0, code.find('_')); }

// The menu is stored before the scene change is asked for, so it is already set when the lobby
// loads. Without a scene manager just the menu is stored.
void BackToLobby(const std::string& targetMenu) {
  GameData::Get().targetMenu = targetMenu;
  if (const auto scenes = SceneManager::Instance()) scenes->LoadScene(SceneManager::LOBBY);
}

}  // namespace

// ---- The option tables

void SocketManager::SetDic() {
  // Emptying first matters because the keys are appended: a second run on a filled dieDic would
  // leave six entries, and OnRaceAction accepts a death with exactly three.
  actionOptions.clear();
  for (const DicLayout& layout : DicLayouts()) {
    ActionOptions& dic = actionOptions[layout.name];
    for (const char* key : layout.keys) dic.emplace_back(key, layout.initial);
  }
}

// Fills the tables on first use. The reference is to the one shared table, so values from an
// earlier send stay in it until overwritten; a sender has to set each entry it cares about. The
// name must be one from DicLayouts, since the senders index into the result without a size check.
SocketManager::ActionOptions& SocketManager::Dic(const char* name) {
  if (actionOptions.empty()) SetDic();
  return actionOptions[name];
}

// ---- Sending

void SocketManager::SendAction(Protocol::ActionType actionType, float x, float y, float speed,
                               const ActionOptions* options) {
  // Outside the running race the action is dropped silently. Senders that end the race therefore
  // send first and change gameState afterwards.
  if (gameState != GAME_STATE::GAME_PLAY) return;
  // The builder is kept between sends so that its buffer is reused; Clear() drops the previous
  // message but not the memory.
  if (!actionBuilder) actionBuilder = std::make_unique<flatbuffers::FlatBufferBuilder>(256);
  flatbuffers::FlatBufferBuilder& builder = *actionBuilder;
  builder.Clear();
  // FlatBuffers doesn't allow a string or vector to be built while a table is open, so the options
  // and the player id are written before the message is created. Without options the offset stays
  // null and the field is left out.
  const auto written = options ? WriteOptions(builder, *options) : flatbuffers::Offset<OptionsVector>();
  const auto playerId = builder.CreateString(OwnId());
  const Protocol::Pos pos(x, y);
  SendGamePacket(MessageId::C2GS_NotifyAction,
                 FinishBody(builder, Protocol::CreateC2GS_NOTIFY_ACTION(builder, &pos, Time::Now(), speed, actionType,
                                                                        playerId, written)));
}

void SocketManager::SendSystemAction(Protocol::SystemActionType systemActionType, float x, float y, float speed) {
  // Chat is the exception to the race gate, because emoticons are exchanged while the members are
  // still getting ready.
  if (gameState != GAME_STATE::GAME_PLAY && systemActionType != SystemAction::SystemActionType_Chat) return;
  if (!systemActionBuilder) systemActionBuilder = std::make_unique<flatbuffers::FlatBufferBuilder>(128);
  flatbuffers::FlatBufferBuilder& builder = *systemActionBuilder;
  builder.Clear();
  // As in SendAction, the string has to be finished before the table that refers to it is begun.
  const auto playerId = builder.CreateString(OwnId());
  const Protocol::Pos pos(x, y);
  SendGamePacket(
      MessageId::C2GS_NotifySystemAction,
      FinishBody(builder, Protocol::CreateC2GS_NOTIFY_SYSTEM_ACTION(builder, &pos, speed, systemActionType, playerId)));
}

void SocketManager::SendJump(float x, float y, int jumpNum, float power) {
  // The jump's power travels in the speed field. A jumpNum of 1 is a plain jump; other values, 0
  // included, go out as a double jump.
  SendAction(jumpNum == 1 ? Action::ActionType_Jump : Action::ActionType_DoubleJump, x, y, power);
}

// The three options are what marks this as a death in the race: OnRaceAction treats a death with
// another number of options as a member that went away and removes it.
void SocketManager::SendDie(int stageNum, float distanceRate, float playTime, float x, float y) {
  ActionOptions& dic = Dic("dieDic");
  dic[0].second = FloatText(static_cast<float>(stageNum));
  dic[1].second = FloatText(distanceRate);
  dic[2].second = FloatText(playTime);
  SendAction(Action::ActionType_Die, x, y, 0, &dic);
  // Has to follow the send, as SendAction passes nothing on once the state is GAME_END.
  if (gameState == GAME_STATE::GAME_PLAY) gameState = GAME_STATE::GAME_END;
}

void SocketManager::SendHeading(float x, float y) { SendAction(Action::ActionType_Heading, x, y, 0); }

void SocketManager::SendWarpStart(float x, float y, float targetX, float targetY, float totalSec) {
  // The start of the warp goes in the position, its target and duration in the options.
  ActionOptions& dic = Dic("moveDic");
  dic[0].second = FloatText(targetX);
  dic[1].second = FloatText(targetY);
  dic[2].second = FloatText(totalSec);
  SendAction(Action::ActionType_WarpStart, x, y, 0, &dic);
}

void SocketManager::SendWarpEnd(float x, float y) { SendAction(Action::ActionType_WarpEnd, x, y, 0); }
void SocketManager::SendDamage(float x, float y) { SendAction(Action::ActionType_Damaged, x, y, 0); }

void SocketManager::SendRide(float x, float y, const std::string& rideCode) {
  ActionOptions& dic = Dic("rideDic");
  dic[0].second = rideCode;
  SendAction(Action::ActionType_Riding, x, y, 0, &dic);
}

// A glide, a flight, a hard landing, a rainbow made and a triple jump all travel as the start of a glide.
void SocketManager::SendGlideStart(float x, float y) { SendAction(Action::ActionType_GlideStart, x, y, 0); }
void SocketManager::SendFlyStart(float x, float y) { SendAction(Action::ActionType_GlideStart, x, y, 0); }
void SocketManager::SendHardLanding(float x, float y) { SendAction(Action::ActionType_GlideStart, x, y, 0); }
void SocketManager::SendMakeRainbow(float x, float y) { SendAction(Action::ActionType_GlideStart, x, y, 0); }
void SocketManager::SendTripleJump(float x, float y) { SendAction(Action::ActionType_GlideStart, x, y, 0); }
// The ends are merged like the starts: glide, flight and SendLandRainBowEnd share GlideEnd, so the
// other members can't tell them apart from the message.
void SocketManager::SendGlideEnd(float x, float y) { SendAction(Action::ActionType_GlideEnd, x, y, 0); }
void SocketManager::SendFlyEnd(float x, float y) { SendAction(Action::ActionType_GlideEnd, x, y, 0); }
void SocketManager::SendLandRainBowEnd(float x, float y) { SendAction(Action::ActionType_GlideEnd, x, y, 0); }
void SocketManager::SendLandRainBowStart(float x, float y) { SendAction(Action::ActionType_RainbowLandStart, x, y, 0); }

void SocketManager::SendLauncherStart(float x, float y, const std::string& hurdleCode, const std::string& options) {
  ActionOptions& dic = Dic("landDic");
  dic[0].second = hurdleCode;
  dic[1].second = options;
  SendAction(Action::ActionType_Hurdle, x, y, 0, &dic);
}

void SocketManager::SendLauncherFire(float x, float y) { SendAction(Action::ActionType_HurdleFire, x, y, 0); }

void SocketManager::SendJumpByMonster(float x, float y, bool isRestoreSpeedStatus) {
  if (!RaceRun::Current().IsRunning()) return;
  // The speed field carries a flag here: 1 when the speed status is to be restored, 0 when not.
  SendAction(Action::ActionType_EnterAir, x, y, isRestoreSpeedStatus ? 1.0f : 0.0f);
}

void SocketManager::SendDebuff(int skillType, float totalSec) {
  ActionOptions& dic = Dic("debuffDic");
  dic[0].second = std::to_string(skillType);
  dic[1].second = FloatText(totalSec);
  SendAction(Action::ActionType_Debuff, 0, 0, 0, &dic);
}

// Shares the action type and table with SendDebuff; a type of "-1" with a time of "0" marks the
// end. The argument is not used, so the message doesn't say which debuff ended.
void SocketManager::SendEndDebuff(int) {
  ActionOptions& dic = Dic("debuffDic");
  dic[0].second = "-1";
  dic[1].second = "0";
  SendAction(Action::ActionType_Debuff, 0, 0, 0, &dic);
}

void SocketManager::SendStartResurrection(float x, float y) {
  ActionOptions& dic = Dic("resuDic");
  // The table is shared with SendResurrection, so the last point, type and relay mark would
  // otherwise go out again. Four empty texts tell the start apart from the resurrection itself,
  // which has the same action type.
  for (auto& [key, value] : dic) value.clear();
  SendAction(Action::ActionType_Resurrection, x, y, 0, &dic);
}

void SocketManager::SendResurrection(float x, float y, float pointX, float pointY, const std::string& dieType,
                                     bool isRelayRun) {
  ActionOptions& dic = Dic("resuDic");
  dic[0].second = FloatText(pointX);
  dic[1].second = FloatText(pointY);
  dic[2].second = dieType;
  // The relay mark is "Y" or an empty text, and the entry is sent in both cases, so the option
  // count stays at four.
  dic[3].second = isRelayRun ? "Y" : "";
  SendAction(Action::ActionType_Resurrection, x, y, 0, &dic);
}

// The three triggers differ in their one option: "GS", "ST" or "FST", which RefreshPlayerTriger
// picks its branch by. Without an own place, nothing is sent.
void SocketManager::SendStartGameTriger() {
  const auto own = RaceRun::Current().OwnPlace();
  if (!own) return;
  ActionOptions& dic = Dic("tirDic");
  dic[0].second = "GS";
  SendAction(Action::ActionType_Triger, own->first, own->second, 0, &dic);
}

void SocketManager::SendStartTriger() {
  const auto own = RaceRun::Current().OwnPlace();
  if (!own) return;
  ActionOptions& dic = Dic("tirDic");
  dic[0].second = "ST";
  SendAction(Action::ActionType_Triger, own->first, own->second, 0, &dic);
}

// For a member still in GAME_READY this message means that the race began without it, and it is
// sent back to the lobby.
void SocketManager::SendFristStartTriger() {
  const auto own = RaceRun::Current().OwnPlace();
  if (!own) return;
  ActionOptions& dic = Dic("tirDic");
  dic[0].second = "FST";
  SendAction(Action::ActionType_Triger, own->first, own->second, 0, &dic);
}

// The points travel in the speed field; position is sent as 0, 0.
void SocketManager::SendPoint(float point) { SendAction(Action::ActionType_Point, 0, 0, point); }

// finishDic has two meanings, told apart by the receiver's gameMode: stage and party bonus in the
// championship, play time and points in the battle. The stage sent is the one just finished;
// RefreshPlayerTrigerFinish adds 1 to it.
void SocketManager::SendChampionShipEndTriger(int stageNum, float partyBonus) {
  ActionOptions& dic = Dic("finishDic");
  dic[0].second = std::to_string(stageNum);
  dic[1].second = FloatText(partyBonus);
  SendAction(Action::ActionType_Finish, 0, 0, 0, &dic);
}

void SocketManager::SendBattleEndTriger(float playTime, int point) {
  ActionOptions& dic = Dic("finishDic");
  dic[0].second = FloatText(playTime);
  dic[1].second = std::to_string(point);
  SendAction(Action::ActionType_Finish, 0, 0, 0, &dic);
  // The state changes after the send, since SendAction needs GAME_PLAY. From here on the own moves
  // are no longer sent.
  if (gameMode == GAME_MODE::BATTLE && gameState == GAME_STATE::GAME_PLAY) gameState = GAME_STATE::GAME_END;
}

void SocketManager::SendRetire() {
  SendAction(Action::ActionType_Retire, 0, 0, 0);
  if (gameMode == GAME_MODE::BATTLE && gameState == GAME_STATE::GAME_PLAY) gameState = GAME_STATE::GAME_END;
}

// Progress goes in the speed field. In a hunting race the receiver reads this same number as
// points, so what OwnProgress returns depends on what RefreshMove expects for the kind of race.
void SocketManager::SendPosition() {
  const RaceRun& run = RaceRun::Current();
  const auto own = run.OwnPlace();
  if (!own) return;
  SendAction(Action::ActionType_Move, own->first, own->second, run.OwnProgress());
}

void SocketManager::SendGameChat(int aniNum) {
  // The emoticon's number is sent as a float in the speed field and turned back into an int by
  // OnRaceSystemAction.
  SendSystemAction(SystemAction::SystemActionType_Chat, 0, 0, static_cast<float>(aniNum));
}

void SocketManager::SendPause(float x, float y) { SendSystemAction(SystemAction::SystemActionType_Pause, x, y, 0); }
void SocketManager::SendContinue() { SendSystemAction(SystemAction::SystemActionType_Continue, 0, 0, 0); }
void SocketManager::SendBonusSocre(float bonus) {
  SendSystemAction(SystemAction::SystemActionType_BonusScore, 0, 0, bonus);
}

// ---- What the others do

void SocketManager::OnRaceAction(const Protocol::GS2C_NOTIFY_ACTION& action) {
  const std::string playerId(Text(action.PlayerId()));
  const Action type = action.Action();
  // The own actions come back with the relay and were already carried out here. Triggers are let
  // through because "GS" counts the own start as well as the others'.
  if (playerId == OwnId() && type != Action::ActionType_Triger) return;
  RaceRun& run = RaceRun::Current();
  if (!run.IsRunning()) return;
  const float x = action.Pos() ? action.Pos()->PosX() : 0;
  const float y = action.Pos() ? action.Pos()->PosY() : 0;
  const float speed = action.Speed();
  // Infinite and NaN values are stopped before they reach the records. RefreshMove later casts the
  // speed to int, and std::clamp would not catch a NaN there.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(speed)) {
    Log::Warning("An action of another member with a position or speed out of range is passed over");
    return;
  }
  const Options options = ReadOptions(action.Options());
  // Does no bounds check: the size of options has to be tested before each use, as needs() and the
  // comparisons below do.
  const auto option = [&](size_t at) -> const std::string& { return options[at].second; };
  // While a scene is loading the member is left in place.
  const auto remove = [&] {
    const auto scenes = SceneManager::Instance();
    if (!scenes || !scenes->IsLoading()) run.RemoveMember(playerId);
  };

  if (!IsRaceOnOrOver()) {
    // Before the own race, a member that went away is taken out; another's first start means that this client was
    // left behind.
    if (type == Action::ActionType_Die && options.size() != 3) {
      remove();
    } else if (type == Action::ActionType_Triger && options.size() == 1 && option(0) == "FST" &&
               gameState == GAME_STATE::GAME_READY && playerId != OwnId()) {
      RefreshPlayerTriger(playerId, x, y, option(0));
    }
    return;
  }

  // The count must match exactly. A trigger or finish with another count is ignored, while a death
  // with another count turns into a removal.
  const auto needs = [&](size_t count) { return options.size() == count; };
  switch (type) {
    case Action::ActionType_Die:
      if (needs(3)) {
        run.Replay({playerId, type, x, y, speed, options});
      } else {
        remove();
      }
      break;
    case Action::ActionType_Triger:
      if (needs(1)) RefreshPlayerTriger(playerId, x, y, option(0));
      break;
    case Action::ActionType_Move: RefreshMove(playerId, x, y, speed); break;
    case Action::ActionType_Finish:
      if (needs(2)) RefreshPlayerTrigerFinish(playerId, option(0), option(1));
      break;
    case Action::ActionType_Retire: RefreshPlayerTrigerRetire(playerId); break;
    // Jumps, glides, hurdles, debuffs and the like change no record here; they go to the run with
    // their options unchecked, so whoever plays them back has to look at the option count.
    default: run.Replay({playerId, type, x, y, speed, options}); break;
  }
}

void SocketManager::RefreshPlayerTriger(const std::string& playerId, float x, float y, const std::string& type) {
  RaceRun& run = RaceRun::Current();
  if (!run.IsRunning()) return;
  const bool isOwn = playerId == OwnId();
  if (type == "GS") {
    // Reached for the own id too, unlike the "ST" branch below.
    run.MemberStarted(playerId);
  } else if (type == "FST") {
    // A client already playing has nothing to do on another's first start.
    if (gameState != GAME_STATE::GAME_READY) return;
    // Another member began while this client was still getting ready: the race went on without it.
    UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::TIMEOUT), [] { BackToLobby({}); });
    GameSocketDestory();
  } else if (type == "ST" && !isOwn) {
    run.MemberRuns(playerId, x, y);
  }
}

void SocketManager::RefreshMove(const std::string& playerId, float x, float y, float speed) {
  const auto record = RaceRecord(playerId);
  if (!record) return;
  // The record takes the position and speed for every kind of race, even when no run is going on;
  // what follows just decides whether the runner is moved as well.
  record->SetPos(x, y, speed);
  RaceRun& run = RaceRun::Current();
  if (!run.IsRunning()) return;
  const Kind kind = run.GetKind();
  if (kind == Kind::kHunting) {
    // Whole points: the part after the point is dropped.
    record->SetPoint(static_cast<int>(std::clamp(speed, static_cast<float>(INT32_MIN), 2147483520.0f)));
  } else if (kind != Kind::kChampionshipMulti) {
    // The remaining kinds keep the stored position but don't move the member.
    return;
  }
  run.MemberMoved(playerId, *record);
}

void SocketManager::RefreshPlayerTrigerFinish(const std::string& playerId, const std::string& endData,
                                              const std::string& endPoint) {
  const auto record = RaceRecord(playerId);
  if (!record) return;
  RaceRun& run = RaceRun::Current();
  if (gameMode == GAME_MODE::CHAMPION_SHIP) {
    // The message names the stage cleared, so "3" puts the member on stage 4.
    record->RefreshCurStage(Util::ParseInt(endData) + 1, 0);
    run.MemberClearedStage(playerId, *record, Util::ParseFloat(endPoint));
    return;
  }
  record->SetState(PLAYER_STATE::PLAYER_STATE_FINISH, Util::ParseFloat(endData));
  record->SetPoint(Util::ParseInt(endPoint));
  const Kind kind = run.GetKind();
  // A finisher's distance is replaced by a fixed text, whatever the last moves had stored.
  if (kind == Kind::kSurvivor) record->SetDistanceMeter("1000");
  // In a speed run another's finish while the own runner is still going is reported as such, and
  // the places are not sorted yet.
  if (kind == Kind::kSpeedRun && IsOwnStillRacing()) {
    run.MemberFinishedFirst();
    return;
  }
  // The places are worked out once the own race is over; until then just the record is kept up to
  // date.
  if (IsOwnStillRacing()) return;
  SortBattleRanking();
  run.PlacesChanged();
}

void SocketManager::RefreshPlayerTrigerRetire(const std::string& playerId) {
  const auto record = RaceRecord(playerId);
  if (!record || gameMode != GAME_MODE::BATTLE) return;
  record->SetState(PLAYER_STATE::PLAYER_STATE_RETIRE);
  // Grades count from 0, so 3 is the place behind three others. It is set directly, without
  // sorting the rest again.
  record->SetGrade(3);
  RaceRun::Current().MemberRetired(playerId, *record);
}

void SocketManager::OnRaceSystemAction(const Protocol::GS2C_NOTIFY_SYSTEM_ACTION& action) {
  RaceRun& run = RaceRun::Current();
  if (!run.IsRunning()) return;
  const std::string playerId(Text(action.PlayerId()));
  if (playerId == OwnId()) return;
  const float x = action.Pos() ? action.Pos()->PosX() : 0;
  const float y = action.Pos() ? action.Pos()->PosY() : 0;
  const float speed = action.Speed();
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(speed)) {
    Log::Warning("A system action of another member with a position or speed out of range is passed over");
    return;
  }
  switch (action.Action()) {
    case SystemAction::SystemActionType_Chat: {
      // Emoticons are shown before the start; later ones are dropped, though SendSystemAction
      // would still send them.
      if (gameState != GAME_STATE::GAME_READY) break;
      // Clamping comes before the cast because a float beyond the int range has no defined result.
      run.ShowEmoticon(playerId, static_cast<int>(std::clamp(speed, -1.0f, 1000.0f)), gameMode == GAME_MODE::BATTLE);
      break;
    }
    case SystemAction::SystemActionType_Disconnected: run.RemoveMember(playerId); break;
    default: run.ReplaySystem(playerId, action.Action(), x, y, speed); break;
  }
}

// ResyncMember may return no landing height; landingPosY then keeps its former value.
void SocketManager::RefreshPlayerAsync(const std::string& runnerName) {
  const auto record = RaceRecord(runnerName);
  if (!record) return;
  if (const auto landed = RaceRun::Current().ResyncMember(runnerName, record->x, record->y)) landingPosY = *landed;
}

// ---- The start, and going on without the game server

void SocketManager::StartMultiInGame() {
  // Makes a second call harmless: the first leaves the state at GAME_PLAY.
  if (gameState != GAME_STATE::GAME_READY) return;
  isPlayerPing = true;
  RaceRun& run = RaceRun::Current();
  // Members that are neither waiting to play nor playing are taken out before the race begins, so
  // it doesn't start with runners that nobody steers.
  if (const auto& room = GameData::Get().championshipPartyRoomData; room && run.IsRunning()) {
    for (const auto& [id, member] : room->playerList) {
      const bool isReady = member->playerState == Protocol::PlayerState::PlayerState_PlayWaiting ||
                           member->playerState == Protocol::PlayerState::PlayerState_Playing;
      if (!isReady) run.RemoveMember(id);
    }
  }
  // Set before StartRace so that actions sent during the start pass the gate in SendAction.
  gameState = GAME_STATE::GAME_PLAY;
  run.StartRace();
}

void SocketManager::StartSingleInGame() {
  // Other kinds can't be raced alone; they take the disconnect path, and the 0 keeps it from
  // writing a log.
  if (RaceRun::Current().GetKind() != Kind::kChampionshipMulti) return SocketDisconnectGamePlaying(0);
  GameSocketDestory();
  if (const auto& room = GameData::Get().championshipPartyRoomData) {
    // Order matters: everyone is set to Loading first, then the own member back to PlayWaiting.
    // StartMultiInGame removes members that aren't ready, which leaves the own runner alone in the
    // race.
    for (const auto& [id, member] : room->playerList)
      member->SetPlayerState(Protocol::PlayerState::PlayerState_Loading);
    if (const auto* own = room->playerList.Find(OwnId())) {
      (*own)->SetPlayerState(Protocol::PlayerState::PlayerState_PlayWaiting);
    }
  }
  // StartMultiInGame returns at once in another state.
  gameState = GAME_STATE::GAME_READY;
  StartMultiInGame();
}

void SocketManager::SocketDisconnectGamePlaying(int type) {
  GameSocketDestory();
  RaceRun& run = RaceRun::Current();
  if (gameMode == GAME_MODE::CHAMPION_SHIP) {
    if (!run.IsRunning()) return;
    // The own race goes on alone.
    for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
      if (id != OwnId()) run.RemoveMember(id);
    }
    return;
  }
  // A battle can't go on without the others: the own runner is stopped and closing the popup leads
  // back to the battle menu.
  run.StopOwnRunner();
  UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::TIMEOUT_INGAME),
                                  [] { BackToLobby("BATTLE"); });
  // A type of 0 is not logged. The doubled braces stand for single ones, so type 2 gives
  // {"Type":"Multi_Battle_Playing_Disconnect_2"}.
  if (type >= 1) SendPublicLog(Format("{{\"Type\":\"Multi_Battle_Playing_Disconnect_{0}\"}}", type));
}

// Returns at once; the closing happens later in the task.
void SocketManager::GameSocketDestory(float delay) { StartTask(DelayedGameSocketDestory(delay)); }

Task SocketManager::DelayedGameSocketDestory(float delay) {
  co_await Seconds(delay);
  GameSocketDestory();
  // The other runners stay visible through the delay and are hidden once the connection is given
  // up.
  RaceRun::Current().HideOtherRunners();
}

void SocketManager::SendPublicLog(const std::string& log) {
  if (const auto publisher = PelvanePublicLog::Instance()) publisher->SendPublicLog("Multi", log);
}

// ---- The party bonus

void SocketManager::RefreshPartyBonus() {
  // Everything is counted anew on each call, so nothing is left from members who have gone.
  // Without a room the bonus is worked out from zeros.
  championshipPartyObjects.clear();
  championshipPartyGulids.clear();
  championshipPartyTotalUserLevel = 0;
  championshipPartyTotalSameGuild = 0;
  const auto& room = GameData::Get().championshipPartyRoomData;
  if (room) {
    for (const auto& [id, member] : room->playerList) {
      const PlaySetting& setting = member->playSetting;
      for (const std::string* code : {&setting.character, &setting.ride, &setting.pet, &setting.capsule}) {
        if (code->empty()) continue;
        // Codes are counted by kind, each once for the whole party: "ab_1" and "ab_2" add one
        // entry, "ab". A code without '_' is its own kind.
        std::string kind = KindOf(*code);
        if (std::ranges::find(championshipPartyObjects, kind) == championshipPartyObjects.end()) {
          championshipPartyObjects.push_back(std::move(kind));
        }
      }
      if (!member->guildName.empty()) {
        const auto guild =
            std::ranges::find(championshipPartyGulids, member->guildName, &std::pair<std::string, int>::first);
        if (guild == championshipPartyGulids.end()) {
          championshipPartyGulids.emplace_back(member->guildName, 1);
        } else {
          ++guild->second;
        }
      }
      championshipPartyTotalUserLevel += member->level;
    }
  }
  for (const auto& [guild, count] : championshipPartyGulids) {
    // Two members of a guild give 2, three give 4, four give 6; one alone or more than four give
    // nothing. The value is assigned, not added, so two pairs from different guilds give 2 and not
    // 4, and the last fitting guild in the list decides.
    if (count >= 2 && count <= 4) championshipPartyTotalSameGuild = (count - 1) * 2;
  }
  // The sum is brought into the int range before the cast, as the bonus table takes an int.
  const int totalLevel = static_cast<int>(std::clamp<int64_t>(championshipPartyTotalUserLevel, 0, INT32_MAX));
  GameData::Get().ParseChampionshipPartyBonusRank(static_cast<int>(championshipPartyObjects.size()), totalLevel,
                                                  championshipPartyTotalSameGuild);
}

// ---- The battle's places

void SocketManager::SortBattleRanking() {
  // Grades start at 0 for the best place, and in speed runs and hunting they are the number of
  // members ahead. The numeric order of PLAYER_STATE is part of the rule: a lower state ranks
  // better, so reordering that enum changes the places.
  std::vector<std::shared_ptr<ChampionshipPartyPlayerData>> members;
  for (const auto& [id, record] : GameData::Get().championshipPartyPlayerDatas) {
    if (record) members.push_back(record);
  }
  const auto stateOf = [](const auto& member) { return static_cast<int>(member->state); };
  const auto isFinish = [](const auto& member) { return member->state == PLAYER_STATE::PLAYER_STATE_FINISH; };
  std::vector<int> grades(members.size(), 0);

  const Kind kind = RaceRun::Current().GetKind();
  if (kind == Kind::kSpeedRun) {
    for (size_t at = 0; at < members.size(); ++at) {
      for (size_t other = 0; other < members.size(); ++other) {
        if (other == at) continue;
        if (stateOf(members[other]) < stateOf(members[at])) ++grades[at];
        // Play time is compared just between finishers: times of 60 and 65 put the first one
        // ahead. Equal times leave both on the same grade.
        if (isFinish(members[at]) && isFinish(members[other]) && members[other]->playTime < members[at]->playTime) {
          ++grades[at];
        }
      }
    }
  } else if (kind == Kind::kSurvivor) {
    std::vector<size_t> order(members.size());
    for (size_t at = 0; at < order.size(); ++at) order[at] = at;
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return stateOf(members[a]) < stateOf(members[b]); });
    // The second sort is by points, then distance. Being stable, it keeps the state order from the
    // first sort for members equal in both.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
      if (members[a]->point != members[b]->point) return members[a]->point > members[b]->point;
      return members[a]->distanceMeter > members[b]->distanceMeter;
    });
    std::vector<int> base(members.size(), 0);
    for (size_t at = 0; at < members.size(); ++at) {
      for (size_t other = 0; other < members.size(); ++other) {
        if (other == at) continue;
        if (members[other]->point > members[at]->point) ++base[at];
        // Distance counts just among members without points. Two members with the same points
        // above 0 get the same base, however far they ran.
        if (members[at]->point == 0 && members[other]->point == 0 &&
            members[other]->distanceMeter > members[at]->distanceMeter) {
          ++base[at];
        }
      }
    }
    for (size_t at = 0; at < members.size(); ++at) {
      if (isFinish(members[at])) {
        grades[at] = base[at];
        continue;
      }
      // A member who hasn't finished drops behind those sharing its base. With points 5, 5 and 0
      // and nobody finished, the bases are 0, 0 and 2 and the grades 1, 1 and 2; if one of the
      // fives has finished, it gets 0 and the other stays at 1.
      int sharing = 0;
      for (size_t other = 0; other < members.size(); ++other) {
        if (other != at && base[other] == base[at]) ++sharing;
      }
      grades[at] = sharing > 0 ? base[at] + sharing : static_cast<int>(std::ranges::find(order, at) - order.begin());
    }
  } else if (kind == Kind::kHunting) {
    for (size_t at = 0; at < members.size(); ++at) {
      for (size_t other = 0; other < members.size(); ++other) {
        // Equal points share a grade and the next place is skipped: 10, 10 and 4 give 0, 0 and 2.
        if (other != at && members[other]->point > members[at]->point) ++grades[at];
      }
    }
  } else {
    // For other kinds of race the grades already in the records stay as they are.
    return;
  }
  for (size_t at = 0; at < members.size(); ++at) members[at]->SetGrade(grades[at]);
}

}  // namespace tambrel
