/*
 * Shows one speaker's line in a bubble that follows the speaker across the HUD. SetData stores a
 * dialogue row and starts RelayProcess, which waits, poses the NPC and the runner, and passes the
 * text to StartAlert. That finds the speaker and starts two tasks side by side: AlertProcess moves
 * the bubble and times its end, and LabelProcess types the text. When the time is up the bubble
 * hides and then calls its callback, which may start the next row. Show is a simpler path that
 * sets the whole text at once and does not report.
 */
#include "run/hud/ui_speechbubble.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/font_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_space.h"
#include "run/objects/npc.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

using TARGET = UISpeechbubble::TARGET;
using eRefFont = FontManager::eRefFont;

// The camera size at which the offsets below were drawn; a wider view moves the bubble further off its speaker.
constexpr float kBaseCameraSize = 15;
constexpr float kRunnerLead = 0.38f;
constexpr float kNpcDrop = -0.2f;
constexpr float kBubbleZ = -100;
// A boss's line waits for its wind-up; the others for the pop-in.
constexpr float kBossLabelDelay = 0.35f;
constexpr float kLabelDelay = 0.1f;

float Now() { return StageClock::Get().time; }

// An emotion word, as the voice names end in it.
constexpr std::array kNpcEmotions{"happy", "confusion", "curious", "special", "sigh", "angry",
                                  "cry",   "ability",   "quite",   "love",    "idle"};

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

DEFINE_COMPONENT(UISpeechbubble) {
  FIELDS(body, label);
  OPTIONAL_FIELDS(tweenScale);
}

// The slot is the TARGET's number: 0 is the local runner, 2 the boss, and 3 to 5 the dummies. The
// node's z is taken here and kept, as later moves change only x and y.
void UISpeechbubble::Init(int slot) {
  isSeeRight = true;
  type = static_cast<TARGET>(slot);
  worldPos = GetNode().WorldPosition();
  sourceCam = StageCamera();
  body->SetActive(false);
}

void UISpeechbubble::SetData(const TextBoxData& row, Callback<> onComplete) {
  textBoxData = row;
  onCompleteSpeechbubble = std::move(onComplete);
  tmpStartDelay = Util::ParseFloat(row.startDelay);
  SetActive(true);
  relay.Restart(RelayProcess());
}

Task UISpeechbubble::RelayProcess() {
  if (tmpStartDelay > 0) co_await StageSeconds(tmpStartDelay);
  const TextBoxData row = *textBoxData;
  if (const Ref<Npc> npc = GameObjectManager::Instance()->GetRegionNpc()) {
    const std::string code = npc->GetNpcCode();
    // The NPC already on the stage keeps its code and is set up again with the row's place and
    // options. The code is also kept for PlaySoundNPC_Emotion.
    npc->Init(code, Util::ParseFloat(row.npcX), Util::ParseFloat(row.npcY), SetNpcOption(), 0);
    npcCode = code;
  }
  if (Player& runner = GamePlay::Instance()->LocalRunner(); !row.charAni.empty() && runner.IsHitStopTrigger()) {
    runner.StartAnimationProcess(row.charAni, "front_idle", false);
    runner.SetDirection(row.charDir == "Y");
  }
  tmpTextSpeed = Util::ParseFloat(row.textSpeed);
  // A row whose end delay is left out or unreadable keeps its line up for a second.
  const std::optional<float> endDelay = ParseNumber<float>(Trim(row.endDelay));
  // The delay must be finite: with an infinite one AlertProcess would never reach its end time.
  tmpEndDelay = endDelay && std::isfinite(*endDelay) ? *endDelay : 1;
  body->SetActive(false);
  const std::string text = row.textId.empty() ? "" : TextDataManager::GetText(row.textId);
  // A row without text still applies its NPC and runner changes above, then reports at once.
  if (text.empty()) {
    // Copied first: the callback may hand this bubble its next row.
    const Callback<> done = onCompleteSpeechbubble;
    done();
    co_return;
  }
  StartAlert(text, tmpTextSpeed, tmpEndDelay, 0);
}

OptionDictionary UISpeechbubble::SetNpcOption() const {
  OptionDictionary options;
  if (!textBoxData) return options;
  options.Add("N_SEC", textBoxData->npcSpeed);
  options.Add("N_SEE_R", textBoxData->npcDir);
  options.Add("N_ANI", textBoxData->npcAni);
  return options;
}

void UISpeechbubble::StartAlert(const std::string& text, float seconds, float delay, int fontType) {
  SetActive(true);
  // The speaker is looked up afresh for each line. The runner and boss references stay beside the
  // common one because Anchor needs calls that belong to those types.
  speaker = nullptr;
  speakingRunner = nullptr;
  speakingBoss = nullptr;
  const Ref<GamePlay> stage = GamePlay::Instance();
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  switch (type) {
    case TARGET::PLAYER: speakingRunner = stage->LocalRunner(); break;
    case TARGET::NPC: {
      const std::string code = textBoxData ? textBoxData->target : "";
      Ref<Npc> npc = objects->GetNpc(code);
      if (npc) {
        isSeeRight = npc->GetIsSeeRight();
      } else if (textBoxData) {
        // An NPC that is not on the stage yet is created from the row; a line without a row cannot
        // create one.
        npc = objects->SetNewNpc(code, Util::ParseFloat(textBoxData->npcX), Util::ParseFloat(textBoxData->npcY),
                                 SetNpcOption(), 0);
      }
      if (npc) speaker = npc;
      break;
    }
    case TARGET::BOSS:
      speakingBoss = objects->GetBoss();
      speaker = speakingBoss;
      if (speakingBoss) {
        // An offset from the boss's body bone, which Anchor adds each frame so that the bubble
        // moves with the body.
        seePosition = speakingBoss->GetSpeechPosition();
        isSeeRight = speakingBoss->IsSpeechRight();
      }
      label->fontReference = FontManager::GetReferenceFont(fontType != 0 ? eRefFont::LangEB : eRefFont::AvenAndEB);
      label->fontStyle = fontType == 0 && TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
      if (isSeeRight && tweenScale) {
        if (const auto sprite = tweenScale->GetComponent<Image>()) sprite->flip = Flip::Horizontal;
      }
      break;
    default: {
      const std::string costume = textBoxData ? textBoxData->target : "";
      isC003Character = costume.starts_with("C003");
      const int index = stage->GetDummyPlayerIndex(costume);
      // Index 0 is left out, since that place belongs to the local runner. If no dummy matches,
      // there is no speaker: the line still runs its time, but the bubble is not moved.
      if (index >= 1 && index < std::ssize(stage->players)) speakingRunner = stage->players[index];
      break;
    }
  }
  if (speakingRunner) speaker = speakingRunner;

  time = seconds;
  afterDelay = delay;
  // The text stays hidden while the body pops in; LabelProcess turns it on after its delay.
  label->SetActive(false);
  label->SetText(text);
  body->SetActive(true);
  if (tweenScale) {
    // Rewound first, so the pop-in plays again for each line and not just for the first.
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
  }

  if (!hasTriedEmoticon && speaker && type != TARGET::BOSS) SetEmoticonAni(speaker->GetNode());
  if (emoticonAni) {
    if (textBoxData && !textBoxData->emoticonani.empty()) {
      emoticonAni->SetActive(true);
      emoticonAni->GetNode().SetLocalPosition(Util::ParseFloat(textBoxData->emoticonx),
                                              Util::ParseFloat(textBoxData->emoticony));
      emoticonAni->GetNode().SetLocalScale(Vec3(Util::ParseFloat(textBoxData->emoticonscl)));
      emoticonAni->StartAnimation(textBoxData->emoticonani, textBoxData->emoticonanitype == "loop", 1);
    } else {
      emoticonAni->SetActive(false);
    }
  }
  // AlertProcess goes first because it sets startTime, from which LabelProcess measures its
  // typing.
  alert.Restart(AlertProcess());
  reveal.Restart(LabelProcess(seconds));
}

// Once for the bubble's life: the emoticon stays with its first speaker.
void UISpeechbubble::SetEmoticonAni(Node& target) {
  // Set before the load, so a failed load is not tried again with every line.
  hasTriedEmoticon = true;
  emoticonAni = ResourceManager::Instance()->GetCharacterAnimation("Emoticon", false);
  if (!emoticonAni) return;
  Node& node = emoticonAni->GetNode();
  node.SetParent(target);
  // The pose is reset after the parent is set, so the emoticon starts at the speaker's origin;
  // StartAlert then applies the row's offset and scale.
  node.ResetLocalPose();
  node.SetLayerRecursively(target.GetLayer());
  emoticonAni->Init();
}

std::optional<Vec3> UISpeechbubble::Anchor() const {
  if (!speaker) return std::nullopt;
  const float size = GameCameraManager::Instance()->GetCameraSize();
  const Vec2 at{speaker->GetX(), speaker->GetY()};
  if (type == TARGET::BOSS) {
    if (!speakingBoss) return std::nullopt;
    return Vec3{speakingBoss->GetBodyBoneWorldX() + seePosition.x, speakingBoss->GetBodyBoneWorldY() + seePosition.y,
                kBubbleZ};
  }
  if (type == TARGET::NPC) {
    return Vec3{at.x, at.y + (size - kBaseCameraSize) * kNpcDrop, kBubbleZ};
  }
  if (!speakingRunner) return std::nullopt;
  const bool isRiding = speakingRunner->IsRide();
  const Vec2 offset = isRiding ? Vec2{7.5f, 10} : Vec2{isC003Character ? 8.0f : 6.0f, 8};
  // A runner on foot at camera size 20 gets 6 + 1.9 to the right and 8 up; at the base size the
  // lead is 0.
  return Vec3{speakingRunner->GetX() + offset.x + (size - kBaseCameraSize) * kRunnerLead,
              speakingRunner->GetY() + offset.y, kBubbleZ};
}

Task UISpeechbubble::AlertProcess() {
  startTime = Now();
  endTime = startTime + time + afterDelay;
  while (Now() < endTime) {
    if (const std::optional<Vec3> anchor = Anchor(); anchor && sourceCam) {
      const Vec2 place = StageToHud(*sourceCam, *anchor);
      SetWorldX(place.x);
      SetWorldY(place.y);
      RenderWorldPos();
    }
    co_await NextFrame();
  }
  // A looping emoticon stays on after the line; one that plays once is switched off with it.
  if (textBoxData && !textBoxData->emoticonani.empty() && textBoxData->emoticonanitype != "loop") {
    HideEmoticonCharAni();
  }
  const Callback<> done = onCompleteSpeechbubble;
  // Hidden before the callback runs, because a callback that starts the next row would otherwise
  // have that row's relay stopped by this call.
  Hide();
  done();
}

// The line types on the stage clock, so a pause or a tutorial's freeze holds it where it is.
Task UISpeechbubble::LabelProcess(float seconds) {
  // This wait is part of the reveal time, not added to it, since typing is measured from
  // startTime.
  co_await StageSeconds(type == TARGET::BOSS ? kBossLabelDelay : kLabelDelay);
  label->SetActive(true);
  if (seconds <= 0) co_return;
  const int characters = static_cast<int>(label->Layout().Characters().size());
  for (const float start = startTime; Now() - start < seconds; co_await NextFrame()) {
    // Rounded up: 20 characters over 2 seconds show ceil(3.5) = 4 after 0.35 seconds.
    label->RevealUpTo(static_cast<int>(std::ceil(characters * (Now() - start) / seconds)));
  }
  label->RevealAll();
}

// Called from outside, this ends a line without its callback, because the task that would report
// is stopped. The emoticon is left as it is.
void UISpeechbubble::Hide() {
  alert.Stop();
  relay.Stop();
  showing.Stop();
  label->SetText("");
  body->SetActive(false);
}

void UISpeechbubble::HideEmoticonCharAni() {
  if (emoticonAni) emoticonAni->SetActive(false);
}

// Both nodes count, as the body can be on while the bubble's own node is off.
bool UISpeechbubble::IsBodyShown() const { return body && body->IsActiveSelf() && IsActiveSelf(); }

void UISpeechbubble::Show(const std::string& text, float seconds) {
  label->SetText(text);
  label->SetActive(true);
  time = seconds;
  body->SetActive(true);
  showing.Restart(ShowProcess());
}

Task UISpeechbubble::ShowProcess() {
  co_await StageSeconds(time);
  body->SetActive(false);
}

void UISpeechbubble::RenderWorldPos() { GetNode().SetWorldPosition(worldPos); }

// The tests run in this order, so a text with both "happy" and "special" plays the happy voice. A
// text with none of the words plays nothing.
void UISpeechbubble::PlaySoundPlayer_Emotion(const Player& player, const std::string& emotion) {
  if (emotion.find("happy") != std::string::npos) return player.PlaySound_HAPPY(false);
  if (emotion.find("confusion") != std::string::npos) return player.PlaySound_CONFUSION(false);
  if (emotion.find("curious") != std::string::npos) return player.PlaySound_CURIOUS(false);
  if (emotion.find("special") != std::string::npos) return player.PlaySound_SPECIAL(true);
  if (emotion.find("idle") != std::string::npos) return player.PlaySound_IDLE();
}

std::string UISpeechbubble::NpcEmotionSound(const std::string& npcCode, const std::string& emotion) {
  std::string word = emotion;
  // The order of the list decides, not the order in the text. If no word matches, the emotion is
  // used as given, without upper case.
  for (const char* candidate : kNpcEmotions) {
    if (emotion.find(candidate) != std::string::npos) {
      word = Upper(candidate);
      break;
    }
  }
  const size_t first = npcCode.find('_');
  const std::string number =
      first == std::string::npos ? "" : npcCode.substr(first + 1, npcCode.find('_', first + 1) - first - 1);
  if (number == "1" || number == "5" || number == "7") return "NPC01_" + word;
  if (number == "2" || number == "4" || number == "6" || number == "8") return "NPC02_" + word;
  return {};
}

void UISpeechbubble::PlaySoundNPC_Emotion(const std::string& emotion) const {
  // Before a row has met an NPC the code is empty, so no voice set matches and nothing plays.
  const std::string sound = NpcEmotionSound(npcCode, emotion);
  if (!sound.empty()) GamePlay::Instance()->audioManager->PlayRandomSound(sound);
}

}  // namespace tambrel
