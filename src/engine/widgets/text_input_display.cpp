/*
 * Chooses the part of the text to show, maps between character positions and points, and draws the
 * selection, the composed text and the caret. RefreshText picks the shown part and sets it as the
 * label's text; PlaceOf reads the resulting layout, and PositionAt and LinesBetween build on
 * PlaceOf. So a change to the value, caret or composition needs RefreshText before places are
 * right again. In places, composed text counts as characters that follow the caret.
 */
#include <algorithm>
#include <cmath>
#include <limits>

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
// Places closer than this in height stand on one line.
constexpr float kLineTolerance = 0.5f;

}  // namespace

// On one line it scrolls by whole characters, no further than keeps the caret in view and the field filled. On
// several it shows everything, and grows with it.
void TextInput::RefreshText() {
  // Recorded before any return, so that Update does not refresh again until the width or font size
  // changes.
  fittedTo = {size.x, fontSize};
  if (IsMultiLine()) overflow = Overflow::ResizeHeight;
  if (ShowsPlaceholder()) return SetText(placeholder);

  const std::u32string all = DecodeUtf8(value).insert(caret, composition);
  if (IsMultiLine()) {
    firstShown = 0;
    return SetText(EncodeUtf8(all));
  }
  // Holds the offset of each gap, so a stretch's width is one subtraction: advances of 10, 12 and
  // 8 give 0, 10, 22, 30, and the last two characters take 30 - 10 = 20.
  std::vector<float> edges{0};
  for (const char32_t character : all) {
    edges.push_back(edges.back() + WorldState<Typefaces>().Find(DrawnFont(), character).advance * fontSize +
                    letterSpacing);
  }
  // With a negative width everything fits.
  const auto fits = [&](size_t from, size_t to) { return size.x < 0 || edges[to] - edges[from] <= size.x; };

  // The view first moves right until the end of the composed text fits, then back left while the
  // rest of the text still fits, and last takes in what fits after the caret. In a width of 30
  // with characters of 10, five characters with the caret at the end show from 2; erasing one
  // moves that back to 1, so the field stays full.
  size_t end = caret + composition.size();
  firstShown = std::min(firstShown, caret);
  while (firstShown < end && !fits(firstShown, end)) ++firstShown;
  while (firstShown > 0 && fits(firstShown - 1, all.size())) --firstShown;
  while (end < all.size() && fits(firstShown, end + 1)) ++end;
  SetText(EncodeUtf8(all.substr(firstShown, end - firstShown)));
}

// Of a character that is not shown, the nearer end of what is.
Vec2 TextInput::PlaceOf(size_t position) const {
  const TextLayout& layout = Layout();
  const std::span<const PlacedCharacter> shown = layout.Characters();
  const float em = layout.FontSize();
  const Vec2 origin = TextOrigin();
  // A character's pen stands on its line's baseline.
  const auto middleOf = [&](const PlacedCharacter& character) {
    return origin.y + character.pen.y + (TextLayout::kAscent - 0.5f) * em;
  };
  // Positions before the shown part become 0 instead of wrapping: with `firstShown` at 4, position
  // 2 gives 0 and 6 gives 2.
  const size_t index = position - std::min(position, firstShown);
  if (shown.empty()) return {origin.x, origin.y - em / 2};
  // On several lines a gap belongs to the character after it, so at a wrap it stands at the start
  // of the new line.
  if (IsMultiLine() && index < shown.size()) return {origin.x + shown[index].pen.x, middleOf(shown[index])};
  const size_t count = std::min(index, shown.size());
  if (count == 0) return {origin.x, middleOf(shown.front())};
  const PlacedCharacter& last = shown[count - 1];
  if (IsMultiLine() && last.character.code == '\n') {
    // After a closing line break, at the start of the line that it opens.
    const float pitch = (layout.Size().y - em) / static_cast<float>(std::max(1, layout.LineCount() - 1));
    // The pitch is the height beyond one em, shared among the steps between lines: 68 high with an
    // em of 20 and three lines gives 24.
    return {origin.x, middleOf(last) - pitch};
  }
  return {origin.x + last.pen.x + last.glyph.advance * em, middleOf(last)};
}

// The nearest gap on the nearest line.
size_t TextInput::PositionAt(Vec2 point) const {
  const size_t end = firstShown + Layout().Characters().size();
  size_t best = firstShown;
  Vec2 bestDistance{std::numeric_limits<float>::max()};
  // Includes `end`, so that a point past the last character finds the gap after it.
  for (size_t position = firstShown; position <= end; ++position) {
    const Vec2 distance = glm::abs(PlaceOf(position) - point);
    // Height decides first; the distance along the line counts only between places on the same
    // line.
    const bool nearerLine = distance.y < bestDistance.y - kLineTolerance;
    const bool sameLine = std::abs(distance.y - bestDistance.y) <= kLineTolerance;
    if (nearerLine || (sameLine && distance.x < bestDistance.x)) {
      best = position;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<Vec3> TextInput::LinesBetween(size_t from, size_t to) const {
  std::vector<Vec3> lines;
  Vec2 start = PlaceOf(from);
  float right = start.x;
  for (size_t position = from + 1; position <= to; ++position) {
    const Vec2 place = PlaceOf(position);
    // A change of height closes the stretch at the last place on the old line. Equal positions
    // give one stretch without width.
    if (std::abs(place.y - start.y) > kLineTolerance) {
      lines.push_back({start.x, right, start.y});
      start = place;
    }
    right = place.x;
  }
  lines.push_back({start.x, right, start.y});
  return lines;
}

Rect TextInput::ScreenArea() const {
  const Bounds bounds = Bounds::Around(Area(), GetNode().WorldMatrix());
  Rect area;
  for (const Ref<Camera>& camera : Camera::All()) {
    const Vec3 middle = camera->WorldToViewport(bounds.center);
    if (camera->target || !camera->layers.Contains(GetNode().GetLayer()) ||
        !Rect{{0, 0}, {1, 1}}.Contains(Vec2(middle)))
      continue;
    // A later camera that sees the field's middle overrides an earlier one. Cameras that draw to a
    // target are passed over.
    area = {Vec2(camera->WorldToScreen(bounds.Min())), Vec2(camera->WorldToScreen(bounds.Max()))};
  }
  return area;
}

Vec2 TextInput::Size() const {
  if (!IsMultiLine()) return Base::Size();
  // With a height of 40 and a font size of 20 the margin is 10, so text 68 high makes the field 88
  // high.
  return {size.x, NaturalSize().y + 2 * Margin()};
}

Vec2 TextInput::TextOrigin() const {
  const Vec2 origin = Base::TextOrigin();
  return IsMultiLine() ? Vec2{origin.x, Area().max.y - Margin()} : origin;
}

// With the focus there is a caret to draw even when there is no text.
std::optional<Rect> TextInput::DrawnArea() { return HasFocus() ? Area() : Base::DrawnArea(); }

void TextInput::DrawWidget(DrawList& list, Color tint) {
  if (ShowsPlaceholder()) {
    const Color hint = placeholderColor.value_or(tint.WithAlpha(kPlaceholderAlpha));
    // Multiplied by the tint's alpha, so the placeholder fades with the widget: 0.5 at a tint of
    // 0.8 gives 0.4.
    return Base::DrawWidget(list, hint.WithAlpha(hint.a * tint.a));
  }
  Base::DrawWidget(list, tint);
  if (!HasFocus()) return;

  const float half = Layout().FontSize() * kCaretHeight / 2;
  list.SetTexture(nullptr);
  if (allSelected) {
    for (const Vec3& line : LinesBetween(0, Length())) {
      list.AddQuad({{line.x, line.z - half}, {line.y, line.z + half}}, kWholeTexture,
                   tint.WithAlpha(tint.a * kSelectionAlpha));
    }
  }
  if (!composition.empty()) {
    for (const Vec3& line : LinesBetween(caret, caret + composition.size())) {
      list.AddQuad({{line.x, line.z - half - kLineWidth}, {line.y, line.z - half}}, kWholeTexture, tint);
    }
  }
  // Shown for the first half of each period, counted from the last caret move.
  if (std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2) {
    const Vec2 at = PlaceOf(caret + composition.size());
    list.AddQuad({{at.x, at.y - half}, {at.x + kLineWidth, at.y + half}}, kWholeTexture, tint);
  }
}

}  // namespace tambrel
