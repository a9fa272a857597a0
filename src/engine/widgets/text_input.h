#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

// A one-line text field. It is its own label: Text() is what it shows, which is the placeholder, or as much of the
// value as fits around the caret. A click gives it the keyboard and selects the value; a further click places the
// caret. Control-C copies the value once it is all selected.
class TextInput final : public Label, public PointerTarget {
  COMPONENT(TextInput, Label);

 public:
  TextInput();

  // Always valid UTF-8, on one line and within the limit.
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

  // In UTF-16 units; 0 is none.
  int characterLimit = 0;
  // Shows its value to be selected and copied, and takes no typing.
  bool readOnly = false;
  // The label's own colour at half strength unless given.
  std::optional<Color> placeholderColor;
  Signal<> onChange;
  Signal<> onSubmit;

 protected:
  std::optional<Rect> DrawnArea() override;
  void DrawWidget(DrawList& list, Color tint) override;

 private:
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const CompositionEvent& event);
  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent&) {}

  void Insert(std::string_view text);
  void Erase(int direction);
  void Replace(size_t from, size_t to, std::string_view text);
  void MoveCaret(size_t position);
  size_t Length() const;

  bool ShowsPlaceholder() const { return value.empty() && composition.empty() && !HasFocus(); }
  void RefreshText();
  float EdgeOf(size_t position) const;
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
