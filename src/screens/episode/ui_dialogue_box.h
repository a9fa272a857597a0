#pragma once

#include <string>
#include <string_view>

#include "core/app/time_object.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "records/tables/dialogue_rows.h"

namespace tambrel {

class Camera;
class Image;
class Label;
class Typewriter;

// One speech bubble of the dialogue screen: it waits for its line's delay, shows itself, waits the line's time and
// reports that the line is over. The lobby tutorial also uses it on its own, with a typewriter.
class UIDialogueBox final : public Component {
  COMPONENT(UIDialogueBox, Component);

 public:
  using OnCompleteDialogueBox = Callback<>;
  using OnPlayAnimation = Callback<>;

  void Init();
  void StartDialogue(const TextScriptData& row, const std::string& charId, OnCompleteDialogueBox onComplete,
                     OnPlayAnimation onPlay, bool isEndDialogue);
  // Ends the line now, as if its time were up.
  void NextDialogue();
  // Hides the box without reporting.
  void CleanUpUIDialogueBox();
  const std::string& GetEndSequence() const { return endSequence; }

  void SetBoxColor(std::string_view color, float arrowX, float arrowY, bool flip);
  void SetLabelPos(float nameX, float nameY, float textX, float textY);
  void SetBodyPos(float x, float y);

  void SetTutorialText(const std::string& npcName, const std::string& text, std::string_view color, float bodyX,
                       float bodyY, float arrowX, float arrowY, bool flip);
  void SetTutorialText(const std::string& npcName, const std::string& text, Vec2 bodyPos, int dir);
  void SetTutorialText(const std::string& npcName, const std::string& text, float bodyPosX, float bodyPosY, int dir,
                       float arrowPosX, float arrowPosY, float arrowAngles);
  void SetSprArrow(float x, float y, float angles, int dir);
  bool IsEffectActive() const;
  // Shows the whole tutorial text at once.
  void IsEffectFinish();

  // Whether the box is up, for the dialogue player's pool.
  bool IsShowing() const { return IsActiveSelf(); }
  const Vec3& BodyPosition() const;

  Ref<Node> body;
  Ref<Image> sprBox;
  Ref<Image> sprArrow;
  Ref<Label> lblName;
  Ref<Label> lblText;
  Ref<Label> lblTest;
  Ref<Typewriter> writeEffect;

  static constexpr Color kYellowColor = Color::FromBytes(240, 205, 82);
  static constexpr Color kPurpleColor = Color::FromBytes(160, 122, 255);

 private:
  void SetPosition();
  void ApplyTutorialLabels(int dir);
  void StartTyping(const std::string& npcName, const std::string& text);
  Task DialogueTimeProcess();

  TextScriptData textScriptData;
  TextCharInfo textCharInfo;
  std::string endSequence;
  OnCompleteDialogueBox onCompleteDialogueBox;
  OnPlayAnimation onPlayAnimation;
  float delayTime = 0;
  float textSpeed = 0;
  bool isEndDialogue = false;
  TaskSlot dialogueTimeProcess{this};
};

}  // namespace tambrel
