#include "run/hud/ui_game_etc_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float kDisplaySec = 0.9f;
constexpr float kRise = 44;
constexpr float kBulletTilt = 23;

struct TextStyle {
  float fontSize;
  uint32_t top;
  uint32_t bottom;
  float shadowDistance;
  Color outline;
};

// By TextType.
constexpr std::array<TextStyle, 4> kStyles{{
    {26, 0xFFFFFF, 0xFFFFFF, 1, kInkColor},
    {24, 0xFFFFFF, 0x87ECFF, 1, kInkColor},
    {50, 0xFFFFFF, 0xE5E5E5, 1.8f, kInkColor},
    {50, 0xC20202, 0xF40000, 1.8f, Color::FromRgb(0x3E0000)},
}};
constexpr TextStyle kCapsuleValueStyle{40, 0xF7FF70, 0x19F083, 1, kInkColor};

void Apply(const TextStyle& style, Label& label) {
  label.fontSize = style.fontSize;
  label.gradientTop = Color::FromRgb(style.top);
  label.gradientBottom = Color::FromRgb(style.bottom);
  label.shadowOffset = {style.shadowDistance, -style.shadowDistance};
  label.outlineColor = style.outline;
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
  rise.StartTime(kDisplaySec, kRise, pos.y);
  lblEtcText->SetText(std::move(text));
  lblEtcText2->SetText(std::move(valueText));
  SetStyle(type);
  Refresh();
}

void UIGameEtcText::SetStyle(TextType type) {
  Apply(kStyles.at(static_cast<size_t>(type)), *lblEtcText);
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
