#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

// A text field. It is its own label: Text() is what it shows, which is the placeholder, or else the value. On one line
// it shows as much of the value as fits around the caret. With `maxLines` other than 1 it wraps at its width and grows
// with its text, keeping around it the room that its size leaves around one line, and takes no more than fits in that
// many lines (0 is any number). Its pivot says which way it grows. A click gives it the keyboard and selects the value;
// a further click places the caret. Control-C copies the value once it is all selected.
class TextInput final : public Label, public PointerTarget {
  COMPONENT(TextInput, Label);

 public:
  TextInput();

  // Always valid UTF-8 and within the limits; on one line unless the field takes line breaks.
  const std::string& Value() const { return value; }
  // Reports a change, as typing does. A listener may set the value again.
  void SetValue(std::string_view newValue);
  void SetPlaceholder(std::string text);

  bool HasFocus() const;
  void Focus();
  void Unfocus();

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void OnFieldsChanged() override;
  void OnClick(const Touch& touch) override;
  Vec2 Size() const override;

  // In UTF-16 units; 0 is none.
  int characterLimit = 0;
  // Shows its value to be selected and copied, and takes no typing.
  bool readOnly = false;
  // On a field of several lines: Enter starts a new line, while one fits, rather than submitting.
  bool newlines = false;
  // The label's own colour at half strength unless given.
  std::optional<Color> placeholderColor;
  Signal<> onChange;
  Signal<> onSubmit;

 protected:
  std::optional<Rect> DrawnArea() override;
  Vec2 TextOrigin() const override;
  void DrawWidget(DrawList& list, Color tint) override;

 private:
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const CompositionEvent& event);
  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent&) {}

  bool IsMultiLine() const { return maxLines != 1; }
  // Without characters that have no look, nor line breaks unless the field takes them.
  std::string Clean(std::string_view text) const;
  int WrappedLines(std::string_view text) const;
  // Above and below the text of a field of several lines.
  float Margin() const { return std::max(0.0f, size.y - fontSize) / 2; }

  void Insert(std::string_view text);
  void Erase(int direction);
  void Replace(size_t from, size_t to, std::string_view text);
  void MoveCaret(size_t position);
  size_t Length() const;

  bool ShowsPlaceholder() const { return value.empty() && composition.empty() && !HasFocus(); }
  void RefreshText();
  // The middle of the gap before a character, in the node's space.
  Vec2 PlaceOf(size_t position) const;
  size_t PositionAt(Vec2 point) const;
  // The stretches of the lines that the characters between two positions take: left, right and middle.
  std::vector<Vec3> LinesBetween(size_t from, size_t to) const;
  Rect ScreenArea() const;

  std::string value;
  std::string placeholder;
  // Positions count characters. The input method's unfinished text is shown at the caret.
  std::u32string composition;
  size_t caret = 0;
  size_t firstShown = 0;
  bool allSelected = false;
  float blinkStart = 0;
  // The width and the font size for which the shown part was chosen.
  Vec2 fittedTo;
};

}  // namespace tambrel
