/*
 * Runs one speech bubble: places it, fills in name and text, and times it. StartDialogue stores
 * the line, has SetPosition choose a layout from the line's type and speaker, then starts
 * DialogueTimeProcess, which waits, shows the body and reports the end. NextDialogue takes the
 * same way out early, and CleanUpUIDialogueBox leaves without a report. The SetTutorialText
 * overloads go round all this: they place the bubble from their arguments and let StartTyping
 * write the text, with no line timer and no callback.
 */
#include "screens/episode/ui_dialogue_box.h"

#include <optional>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/base/utf8.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/typewriter.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// Twenty characters a second.
constexpr float kTutorialSecPerCharacter = 0.05f;
// The text label's offset when it hangs from its top left corner.
constexpr float kTopLeftTextRise = 23.2f;

// Where a line's bubble stands and how it looks. An empty body keeps the place of the box's last line.
struct BoxLayout {
  bool yellow = false;
  Vec2 arrow{0};
  bool flip = false;
  std::optional<Vec2> body;
};

// Arrow offsets, one for each usual pairing of colour and flip: yellow plain, purple plain, purple
// flipped, yellow flipped.
constexpr Vec2 kPlayerTailRight{81.7f, -86.7f};
constexpr Vec2 kTailLeft{-87, -89};
constexpr Vec2 kFlippedTail{81, -90};
constexpr Vec2 kFlippedPlayerTail{-94, -89};

// Sub-types 1 to 4 are fixed arrangements: in 1 and 3 the player's bubble is on the right, in 2
// and 4 on the left. Other sub-types go by the speaker's index and the number of characters in the
// line. Take index 1 with three characters: the bubble goes to x -25, or to -327 in the ending
// dialogue.
BoxLayout LayoutOfTypeA(int subType, const TextCharInfo& speaker, int count, bool isEnd) {
  const bool isPlayer = speaker.id.starts_with("PLAYER");
  const bool isNpc = speaker.id.starts_with("NPC");
  const int index = speaker.index;
  switch (subType) {
    case 1:
      if (isPlayer) return {true, kPlayerTailRight, false, Vec2{317, 153}};
      if (index == 1) return {false, kTailLeft, false, Vec2{-253, 167}};
      return {false, kTailLeft, false, std::nullopt};
    case 2:
      if (isPlayer) return {true, kFlippedPlayerTail, true, Vec2{-253, 167}};
      if (index == 1) return {false, kFlippedTail, true, Vec2{317, 153}};
      return {false, kFlippedTail, true, std::nullopt};
    case 3:
      if (isPlayer) return {true, kPlayerTailRight, false, Vec2{317, 153}};
      if (isNpc) return {false, kTailLeft, false, Vec2{-25, 207}};
      return {false, kTailLeft, false, Vec2{-267, 172}};
    case 4:
      if (isPlayer) return {true, kFlippedPlayerTail, true, Vec2{-253, 167}};
      if (isNpc) return {false, kTailLeft, false, Vec2{-25, 207}};
      return {false, kFlippedTail, true, Vec2{317, 153}};
    default: break;
  }
  // With three or more characters in the ending dialogue the player moves from the right side to
  // the left, and index 2 takes the right.
  const bool isCrowdedEnd = isEnd && count >= 3;
  if (isPlayer) {
    if (isCrowdedEnd) return {true, kFlippedPlayerTail, true, Vec2{-122, 180}};
    return {true, kPlayerTailRight, false, Vec2{317, 153}};
  }
  if (index == 1) {
    if (count == 2) return {false, kTailLeft, false, Vec2{-253, 167}};
    if (count == 3) return {false, kTailLeft, false, isEnd ? Vec2{-327, 207} : Vec2{-25, 207}};
    return {false, kTailLeft, false, Vec2{-284, 172}};
  }
  if (index == 2) {
    // A racer's bubble points from further left.
    if (isCrowdedEnd)
      return {false, speaker.id.starts_with('R') ? Vec2{-134, -77.4f} : kFlippedTail, true, Vec2{341, 172}};
    return {false, kTailLeft, false, Vec2{-267, 172}};
  }
  return {false, kTailLeft, false, Vec2{-85, 211}};
}

BoxLayout LayoutOf(const TextScriptData& row, const TextCharInfo& speaker, bool isEnd) {
  const bool isPlayer = speaker.id.starts_with("PLAYER");
  switch (row.type) {
    case TextScriptData::Type::A: return LayoutOfTypeA(row.subType, speaker, row.GetCharCount(), isEnd);
    case TextScriptData::Type::B:
      // Type B seats two sides: sub-type 1 has the player at x -185 and the other speaker at 163,
      // any other sub-type the reverse.
      if (row.subType == 1) {
        return isPlayer ? BoxLayout{true, kFlippedPlayerTail, true, Vec2{-185, 195}}
                        : BoxLayout{false, kFlippedTail, true, Vec2{163, 187}};
      }
      return isPlayer ? BoxLayout{true, {81, -81}, true, Vec2{163, 187}}
                      : BoxLayout{false, {-94, -82}, true, Vec2{-185, 195}};
    case TextScriptData::Type::C: return {false, kTailLeft, false, Vec2{-250, 176}};
    case TextScriptData::Type::D:
      if (isPlayer) return {true, kFlippedPlayerTail, true, Vec2{-122, 180}};
      return {false, kFlippedTail, true, speaker.index == 1 ? std::optional(Vec2{341, 172}) : std::nullopt};
  }
  return {};
}

// What a line's speaker is called on its bubble.
std::string SpeakerName(const std::string& textChar, const std::string& charId) {
  if (textChar == "PLAYER") return UIUtil::GetObjectNameText(GameData::Get().IsTestPlay() ? "C001" : charId);
  if (textChar.starts_with("NPC_") || textChar.starts_with("BOSS")) return UIUtil::GetNpcNameText(textChar);
  // Cuts the id at its first underscore, so C001_2 is looked up as C001; an id with no underscore
  // is used whole, since substr takes npos as up to the end.
  return UIUtil::GetObjectNameText(textChar.substr(0, textChar.find('_')));
}

}  // namespace

DEFINE_COMPONENT(UIDialogueBox) {
  FIELDS(body, sprBox, sprArrow, lblName, lblText);
  OPTIONAL_FIELDS(lblTest, writeEffect);
}

void UIDialogueBox::Init() {
  SetActive(false);
  if (lblTest && lblText) lblTest->fontSize = lblText->fontSize;
}

void UIDialogueBox::StartDialogue(const TextScriptData& row, const std::string& charId,
                                  OnCompleteDialogueBox onComplete, OnPlayAnimation onPlay, bool isEnd) {
  textScriptData = row;
  // Set before the early report below, so GetEndSequence already answers for this line when the
  // callback runs.
  endSequence = row.endSequence;
  onCompleteDialogueBox = std::move(onComplete);
  onPlayAnimation = std::move(onPlay);
  isEndDialogue = isEnd;
  sprBox->FitToContent();
  const TextCharInfo* speaker = row.GetCharInfo(row.textChar);
  // A line whose speaker is not among its characters counts as over at once, without being placed
  // or timed.
  if (!speaker) {
    onCompleteDialogueBox();
    return;
  }
  textCharInfo = *speaker;
  // Active from here on, even through the delay, when just the body is hidden; IsShowing therefore
  // reports the box as in use while it waits.
  SetActive(true);
  SetPosition();
  lblText->SetText(TextDataManager::GetText(row.text));
  lblName->SetText(SpeakerName(row.textChar, charId));
  delayTime = Util::ParseFloat(row.delay);
  textSpeed = Util::ParseFloat(row.textSpeed);
  dialogueTimeProcess.Restart(DialogueTimeProcess());
}

// With a delay of 0.5 and a textSpeed of 2, the body appears and onPlayAnimation runs after half a
// second, and the line is reported over at 2.5 seconds. A value of zero or less skips its wait.
Task UIDialogueBox::DialogueTimeProcess() {
  if (delayTime > 0) {
    body->SetActive(false);
    co_await Seconds(delayTime);
  }
  body->SetActive(true);
  onPlayAnimation();
  if (textSpeed > 0) co_await Seconds(textSpeed);
  // The callback may have hidden the box, which ends this task's reports.
  if (!IsActiveSelf()) co_return;
  // Called through a copy, so the callable lives on if the callback stores a new one in the field.
  const Callback<> onComplete = onCompleteDialogueBox;
  onComplete();
  SetActive(false);
}

void UIDialogueBox::NextDialogue() {
  // The timer stops first, or the line could be reported a second time when its wait ran out.
  dialogueTimeProcess.Stop();
  const Callback<> onComplete = onCompleteDialogueBox;
  onComplete();
  SetActive(false);
}

void UIDialogueBox::CleanUpUIDialogueBox() {
  dialogueTimeProcess.Stop();
  SetActive(false);
}

const Vec3& UIDialogueBox::BodyPosition() const { return body->LocalPosition(); }

void UIDialogueBox::SetPosition() {
  const BoxLayout layout = LayoutOf(textScriptData, textCharInfo, isEndDialogue);
  SetBoxColor(layout.yellow ? "yellow" : "purple", layout.arrow.x, layout.arrow.y, layout.flip);
  if (textScriptData.type == TextScriptData::Type::C) SetLabelPos(-127, 34, -124, -19);
  if (layout.body) SetBodyPos(layout.body->x, layout.body->y);
}

void UIDialogueBox::SetBoxColor(std::string_view color, float arrowX, float arrowY, bool flip) {
  // Any name but yellow means purple.
  const bool yellow = color == "yellow";
  sprBox->SetSprite(yellow ? "Common_Portrait_SpeechBubble_02" : "Common_Portrait_SpeechBubble_01");
  sprArrow->SetSprite(yellow ? "Common_Portrait_SpeechBubble_Arrow_02" : "Common_Portrait_SpeechBubble_Arrow_01");
  lblName->color = yellow ? kYellowColor : kPurpleColor;
  const Vec3 scale = flip ? Vec3{-1, 1, 1} : Vec3{1, 1, 1};
  sprBox->GetNode().SetLocalScale(scale);
  sprArrow->GetNode().SetLocalScale(scale);
  // A yellow flipped bubble and a purple plain one share the first label place; the other two
  // pairings take the second.
  if (yellow == flip) {
    SetLabelPos(-127, 34, -124, -19);
  } else {
    SetLabelPos(-159, 23, -155, -28);
  }
  sprArrow->GetNode().SetLocalPosition(arrowX, arrowY);
}

void UIDialogueBox::SetLabelPos(float nameX, float nameY, float textX, float textY) {
  lblName->GetNode().SetLocalPosition(nameX, nameY);
  // A label hung from its top left corner is raised by the offset, so a textY of -19 becomes 4.2.
  const float rise = lblText->pivot == Pivot::TopLeft ? kTopLeftTextRise : 0;
  lblText->GetNode().SetLocalPosition(textX, textY + rise);
}

void UIDialogueBox::SetBodyPos(float x, float y) { body->SetLocalPosition(x, y); }

void UIDialogueBox::SetTutorialText(const std::string& npcName, const std::string& text, std::string_view color,
                                    float bodyX, float bodyY, float arrowX, float arrowY, bool flip) {
  SetActive(true);
  body->SetActive(true);
  SetBodyPos(bodyX, bodyY);
  SetBoxColor(color, arrowX, arrowY, flip);
  StartTyping(npcName, text);
}

// Here dir 1 means the mirrored box with the name at the left. The body is set off from bodyPos,
// so (100, 0) puts it at (70, 325). Sprites and colours stay as they were, as SetBoxColor is not
// called.
void UIDialogueBox::SetTutorialText(const std::string& npcName, const std::string& text, Vec2 bodyPos, int dir) {
  SetActive(true);
  body->SetActive(true);
  ApplyTutorialLabels(dir);
  lblText->GetNode().SetLocalPosition(dir == 1 ? Vec3{-160, -10, 0} : Vec3{-131, -12, 0});
  SetSprArrow(dir == 1 ? 18.4f : -18.4f, -86.6f, 0, dir);
  SetBodyPos(bodyPos.x - 30, bodyPos.y + 325);
  StartTyping(npcName, text);
}

void UIDialogueBox::SetTutorialText(const std::string& npcName, const std::string& text, float bodyPosX, float bodyPosY,
                                    int dir, float arrowPosX, float arrowPosY, float arrowAngles) {
  SetActive(true);
  body->SetActive(true);
  ApplyTutorialLabels(dir);
  lblText->GetNode().SetLocalPosition(dir == 1 ? Vec3{-160, -10, 0} : Vec3{-125, -10, 0});
  SetSprArrow(arrowPosX, arrowPosY, arrowAngles, dir == 1 ? 1 : dir);
  SetBodyPos(bodyPosX, bodyPosY);
  StartTyping(npcName, text);
}

void UIDialogueBox::ApplyTutorialLabels(int dir) {
  const bool left = dir == 1;
  lblName->pivot = left ? Pivot::Left : Pivot::Right;
  lblName->GetNode().SetLocalPosition(left ? Vec3{-202.8f, 61.4f, 0} : Vec3{205, 59, 0});
  lblName->GetNode().SetLocalAngle(left ? 6.0f : -6.0f);
  sprBox->GetNode().SetLocalScale(left ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
}

void UIDialogueBox::SetSprArrow(float x, float y, float angles, int dir) {
  sprArrow->GetNode().SetLocalPosition(x, y);
  sprArrow->GetNode().SetLocalAngle(angles);
  sprArrow->GetNode().SetLocalScale(dir == 1 ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
}

void UIDialogueBox::StartTyping(const std::string& npcName, const std::string& text) {
  if (lblTest) lblTest->SetText(text);
  lblName->SetText(npcName);
  // Without a typewriter the whole text shows at once, and IsEffectActive stays false.
  if (!writeEffect) {
    lblText->SetText(text);
    return;
  }
  writeEffect->SetEnabled(true);
  // The time grows with decoded characters, not bytes, so text that needs several bytes a
  // character types at the same pace; 40 characters take 2 seconds.
  writeEffect->Start(text, kTutorialSecPerCharacter * static_cast<float>(DecodeUtf8(text).size()));
}

bool UIDialogueBox::IsEffectActive() const { return writeEffect && writeEffect->IsTyping(); }

void UIDialogueBox::IsEffectFinish() {
  if (writeEffect) writeEffect->Finish();
}

}  // namespace tambrel
