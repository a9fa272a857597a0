/*
 * Puts a text over its start point, lifts it and takes it off the screen when its time is up.
 * StartDisplay settles the start place, hands its height to `rise`, fills and styles the labels
 * and draws the first step. Each later Refresh asks `rise` for the new height and for the alpha,
 * until the end deactivates the widget.
 */
#include "run/hud/ui_game_etc_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/app/font_manager.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float kDisplaySec = 0.9f;
constexpr float kRise = 44;
constexpr float kBulletTilt = 23;

using RefFont = FontManager::eRefFont;

struct TextStyle {
  RefFont font;
  float fontSize;
  uint32_t top;
  uint32_t bottom;
  // Of the shadow, and of the outline where there is one.
  float distance;
  bool hasOutline;
  uint32_t outline;
};

// By TextType.
constexpr std::array<TextStyle, 4> kStyles{{
    {RefFont::LangEB, 26, 0xFFFFFF, 0xFFFFFF, 1, false, 0x000000},
    {RefFont::NumberAndEng, 24, 0xFFFFFF, 0x87ECFF, 1, false, 0x000000},
    {RefFont::NumberAndEng, 50, 0xFFFFFF, 0xE5E5E5, 1.8f, true, 0x000000},
    {RefFont::NumberAndEng, 50, 0xC20202, 0xF40000, 1.8f, true, 0x3E0000},
}};
constexpr TextStyle kCapsuleValueStyle{RefFont::NumberAndEng, 40, 0xF7FF70, 0x19F083, 1, false, 0x000000};

void Apply(const TextStyle& style, Label& label) {
  label.fontReference = FontManager::GetReferenceFont(style.font);
  label.fontStyle = FontStyle::Normal;
  label.fontSize = style.fontSize;
  label.gradientTop = Color::FromRgb(style.top);
  label.gradientBottom = Color::FromRgb(style.bottom);
  label.shadowOffset = {style.distance, -style.distance};
  label.outlineWidth = style.hasOutline ? style.distance : 0;
  label.outlineColor = Color::FromRgb(style.outline);
  label.shadowColor.reset();
}

}  // namespace

DEFINE_COMPONENT(UIGameEtcText) { FIELDS(lblEtcText, lblEtcText2); }

void UIGameEtcText::StartDisplay(TextType type, Vec3 point, const Camera& stageCamera, std::string text,
                                 std::string valueText) {
  SetActive(true);
  GetNode().SetLocalAngle(type == TextType::BOSS_E_BULLET ? kBulletTilt : 0);
  if (type == TextType::BOSS_E_DAMAGE || type == TextType::BOSS_E_BULLET) {
    pos = point;
  } else {
    PlaceOver(stageCamera, point);
  }
  // `pos` must be settled by now, since its y goes into the rise. Both branches above set it: one
  // takes the point as it is, the other reads it back from the node.
  rise.StartTime(kDisplaySec, kRise, pos.y);
  lblEtcText->SetText(std::move(text));
  lblEtcText2->SetText(std::move(valueText));
  // The texts go in first, because SetStyle places the second label by the width of the first.
  SetStyle(type);
  Refresh();
}

void UIGameEtcText::SetStyle(TextType type) {
  Apply(kStyles.at(static_cast<size_t>(type)), *lblEtcText);
  // For the other types the second label keeps the style and place it had.
  if (type != TextType::CAPSULE_SKILL) return;
  Apply(kCapsuleValueStyle, *lblEtcText2);
  lblEtcText2->GetNode().SetLocalPosition(lblEtcText->Width() + 5, 0);
}

void UIGameEtcText::Refresh() {
  if (rise.IsEndTime()) return SetActive(false);
  pos.y = rise.GetLinearValue();
  RenderPos();
  // It fades in the last fifth of its time.
  lblEtcText->SetAlpha(std::min(5 - 5 * rise.GetTimeRate(), 1.0f));
}

}  // namespace tambrel
