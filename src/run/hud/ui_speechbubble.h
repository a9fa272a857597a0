#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "records/tables/dialogue_rows.h"
#include "records/tables/parsing.h"

namespace tambrel {

class BossCommon;
class Camera;
class CharacterAnimation;
class FieldObject;
class Label;
class Player;
class TweenScale;

// What one speaker says during a run: a bubble that follows its speaker, types its line on the stage clock, can put
// an emoticon over the speaker, and reports when the line is over. It plays one row or one line at a time; the
// common HUD strings rows together.
class UISpeechbubble : public Component {
  COMPONENT(UISpeechbubble, Component);

 public:
  enum class TARGET { PLAYER, NPC, BOSS, DUMMY_1, DUMMY_2, DUMMY_3 };

  void Init(int slot);
  // A row of a dialogue: after its start delay it shows its line, or reports at once when it has none.
  void SetData(const TextBoxData& row, Callback<> onComplete);
  // A line for `time` seconds of reveal and `afterDelay` more. A line of no reveal time is shown whole.
  void StartAlert(const std::string& text, float time, float afterDelay, int fontType);
  void Hide();
  void HideEmoticonCharAni();
  bool IsBodyShown() const;
  void SetOnonCompleteSpeechbubble(Callback<> onComplete) { onCompleteSpeechbubble = std::move(onComplete); }
  void Show(const std::string& text, float seconds);

  void SetWorldX(float x) { worldPos.x = x; }
  void SetWorldY(float y) { worldPos.y = y; }
  void RenderWorldPos();

  // A runner's voice for the first emotion word in `emotion`.
  static void PlaySoundPlayer_Emotion(const Player& player, const std::string& emotion);
  // The voice of the row's NPC for the first emotion word in `emotion`.
  void PlaySoundNPC_Emotion(const std::string& emotion) const;
  // The voice set's sound for an NPC code and an emotion text; empty for an NPC without a set.
  static std::string NpcEmotionSound(const std::string& npcCode, const std::string& emotion);

 private:
  OptionDictionary SetNpcOption() const;
  void SetEmoticonAni(Node& target);
  // Where the speaker stands on the stage, as the bubble points at it; nothing once it has gone.
  std::optional<Vec3> Anchor() const;
  Task RelayProcess();
  Task AlertProcess();
  Task LabelProcess(float seconds);
  Task ShowProcess();

  Ref<Node> body;
  Ref<Label> label;
  Ref<TweenScale> tweenScale;

  std::optional<TextBoxData> textBoxData;
  Vec3 worldPos{};
  Ref<Camera> sourceCam;
  TARGET type = TARGET::PLAYER;
  float time = 0;
  float afterDelay = 0;
  Vec2 seePosition{};
  bool isSeeRight = true;
  bool isC003Character = false;
  Callback<> onCompleteSpeechbubble;
  Ref<CharacterAnimation> emoticonAni;
  bool hasTriedEmoticon = false;
  float tmpTextSpeed = 0;
  float tmpEndDelay = 1;
  float tmpStartDelay = 0;
  std::string npcCode;
  Ref<FieldObject> speaker;
  Ref<Player> speakingRunner;
  Ref<BossCommon> speakingBoss;
  float startTime = 0;
  float endTime = 0;
  TaskSlot relay{this};
  TaskSlot alert{this};
  TaskSlot reveal{this};
  TaskSlot showing{this};
};

}  // namespace tambrel
