#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"
#include "engine/widgets/text_input.h"

namespace tambrel {
namespace {

constexpr float kLineWidth = 2;        // of the caret, and of the line below composed text
constexpr float kCaretHeight = 1.15f;  // ems
constexpr float kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kSelectionAlpha = 0.25f;

}  // namespace

// Scrolls by whole characters, no further than keeps the caret in view and the field filled.
void TextInput::RefreshText() {
  fittedTo = {size.x, fontSize};
  if (ShowsPlaceholder()) return SetText(placeholder);

  const std::u32string all = DecodeUtf8(value).insert(caret, composition);
  std::vector<float> edges{0};
  for (const char32_t character : all) {
    edges.push_back(edges.back() + WorldState<Typefaces>().Find(DrawnFont(), character).advance * fontSize +
                    letterSpacing);
  }
  const auto fits = [&](size_t from, size_t to) { return size.x < 0 || edges[to] - edges[from] <= size.x; };

  size_t end = caret + composition.size();
  firstShown = std::min(firstShown, caret);
  while (firstShown < end && !fits(firstShown, end)) ++firstShown;
  while (firstShown > 0 && fits(firstShown - 1, all.size())) --firstShown;
  while (end < all.size() && fits(firstShown, end + 1)) ++end;
  SetText(EncodeUtf8(all.substr(firstShown, end - firstShown)));
}

// The x of the gap before a character, or of the nearer end for one that is not shown.
float TextInput::EdgeOf(size_t position) const {
  const std::span<const PlacedCharacter> shown = Layout().Characters();
  const size_t count = std::min(position - std::min(position, firstShown), shown.size());
  if (count == 0) return TextOrigin().x;
  const PlacedCharacter& last = shown[count - 1];
  return TextOrigin().x + last.pen.x + last.glyph.advance * Layout().FontSize();
}

Rect TextInput::ScreenArea() const {
  const Bounds bounds = Bounds::Around(Area(), GetNode().WorldMatrix());
  Rect area;
  for (const Ref<Camera>& camera : Camera::All()) {
    const Vec3 middle = camera->WorldToViewport(bounds.center);
    if (camera->target || !camera->layers.Contains(GetNode().GetLayer()) ||
        !Rect{{0, 0}, {1, 1}}.Contains(Vec2(middle)))
      continue;
    area = {Vec2(camera->WorldToScreen(bounds.Min())), Vec2(camera->WorldToScreen(bounds.Max()))};
  }
  return area;
}

std::optional<Rect> TextInput::DrawnArea() { return HasFocus() ? Area() : Base::DrawnArea(); }

void TextInput::DrawWidget(DrawList& list, Color tint) {
  if (ShowsPlaceholder()) {
    const Color hint = placeholderColor.value_or(tint.WithAlpha(kPlaceholderAlpha));
    return Base::DrawWidget(list, hint.WithAlpha(hint.a * tint.a));
  }
  Base::DrawWidget(list, tint);
  if (!HasFocus()) return;

  const float middle = TextOrigin().y - Layout().FontSize() / 2;
  const float bottom = middle - Layout().FontSize() * kCaretHeight / 2;
  const float top = 2 * middle - bottom;
  const float x = EdgeOf(caret + composition.size());
  list.SetTexture(nullptr);
  if (allSelected)
    list.AddQuad({{EdgeOf(0), bottom}, {x, top}}, kWholeTexture, tint.WithAlpha(tint.a * kSelectionAlpha));
  if (!composition.empty()) list.AddQuad({{EdgeOf(caret), bottom - kLineWidth}, {x, bottom}}, kWholeTexture, tint);
  if (std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2) {
    list.AddQuad({{x, bottom}, {x + kLineWidth, top}}, kWholeTexture, tint);
  }
}

}  // namespace tambrel
