/*
 * Edits a text field's value and handles its focus, keys, composed text and clipboard. Typing,
 * pasting, erasing and SetValue all lead to Replace, which cleans the new text, cuts it to the
 * limits, stores the value, moves the caret and then reports. Input events reach a field only
 * while it holds the shared keyboard focus. Positions count characters, while the character limit
 * counts UTF-16 units.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_router.h"

namespace tambrel {
namespace {

// Keeps a huge paste from stalling a field that has no limit of its own.
constexpr int kLongestValue = 4096;

// Shared by the fields, so that focusing one can take the focus from another.
struct KeyboardFocus {
  Ref<TextInput> field;
};

}  // namespace

DEFINE_COMPONENT(TextInput, "input") {
  FIELDS(value, placeholder, characterLimit, readOnly, newlines, placeholderColor);
}

TextInput::TextInput() {
  markup = false;
  maxLines = 1;
  align = TextAlign::Left;
}

void TextInput::SetValue(std::string_view newValue) {
  if (newValue == value) return;
  // Left in place, the unfinished text would be shown inside the new value.
  composition.clear();
  Replace(0, Length(), newValue);
}

void TextInput::SetPlaceholder(std::string text) {
  placeholder = std::move(text);
  RefreshText();
}

bool TextInput::HasFocus() const { return WorldState<KeyboardFocus>().field.Get() == this; }

void TextInput::Focus() {
  if (HasFocus() || !IsActiveAndEnabled()) return;
  Ref<TextInput>& focused = WorldState<KeyboardFocus>().field;
  // This must come before the record changes, because Unfocus does nothing for a field that no
  // longer holds the focus.
  if (focused) focused->Unfocus();
  focused = this;
  MoveCaret(Length());
  // Has to follow MoveCaret, which clears the selection.
  allSelected = true;
  if (!readOnly) Input::StartTextEntry(ScreenArea());
}

void TextInput::Unfocus() {
  if (!HasFocus()) return;
  // Given up before the composed text goes in, so that a listener of that change sees the field
  // without focus, and a call to Unfocus from there returns at once.
  WorldState<KeyboardFocus>().field = nullptr;
  if (!readOnly) Input::StopTextEntry();
  // What was being composed is what the player sees, and means to keep.
  if (!composition.empty()) Insert(EncodeUtf8(std::exchange(composition, {})));
  MoveCaret(0);
}

void TextInput::OnCreate() {
  Base::OnCreate();
  if (!GetComponent<BoxCollider>()) GetNode().AddComponent<BoxCollider>();
}

void TextInput::OnDisable() {
  Base::OnDisable();
  // Cleared before Unfocus, which would otherwise insert it: disabling a field drops what was
  // being composed.
  composition.clear();
  Unfocus();
}

void TextInput::Update() {
  if (fittedTo != Vec2(size.x, fontSize)) RefreshText();
  for (const InputEvent& event : Input::Events()) {
    // Asked again for each event, since an earlier one, such as Escape or a press elsewhere, may
    // have ended the focus.
    if (HasFocus()) std::visit([this](const auto& kind) { Handle(kind); }, event);
  }
}

void TextInput::OnFieldsChanged() {
  Base::OnFieldsChanged();
  value = Clean(value);
  // The new value may be shorter, and RefreshText inserts the composition at the caret, which must
  // not lie past the end.
  caret = std::min(caret, Length());
  RefreshText();
}

void TextInput::OnClick(const Touch& touch) {
  if (!HasFocus()) return Focus();
  const std::optional<Vec2> point = touch.PointIn(GetNode());
  if (!point || !composition.empty()) return;
  MoveCaret(PositionAt(*point));
}

void TextInput::Handle(const KeyEvent& event) {
  // While it composes, the keys are the input method's.
  if (!event.down || !composition.empty()) return;
  switch (event.key) {
    // Left checks for 0 because the unsigned caret would wrap and MoveCaret would then clamp it to
    // the end. Right relies on that clamp.
    case Key::Left: return MoveCaret(allSelected || caret == 0 ? 0 : caret - 1);
    case Key::Right: return MoveCaret(caret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::Enter: return IsMultiLine() && newlines ? Insert("\n") : onSubmit();
    case Key::Escape: return Unfocus();
    default: break;
  }
  if (event.control && event.key == Key::C && allSelected) Device::Current().SetClipboard(value);
  if (event.control && event.key == Key::V) Insert(Device::Current().Clipboard());
  if (event.control && event.key == Key::A) {
    MoveCaret(Length());
    allSelected = true;
  }
}

void TextInput::Handle(const TextEvent& event) {
  // The finished text replaces the composition, so both must not be shown.
  composition.clear();
  Insert(event.text);
}

void TextInput::Handle(const CompositionEvent& event) {
  if (readOnly) return;
  // The first composed text replaces the selection. An empty event leaves the value alone.
  if (allSelected && !event.text.empty()) Insert({});
  composition = DecodeUtf8(Clean(event.text));
  RefreshText();
}

void TextInput::Handle(const PointerEvent& event) {
  if (event.type != PointerEvent::Type::Press) return;
  if (PointerRouter::HitTest(event.position).collider != GetComponent<BoxCollider>()) Unfocus();
}

void TextInput::Insert(std::string_view text) {
  if (readOnly) return;
  allSelected ? Replace(0, Length(), text) : Replace(caret, caret, text);
}

void TextInput::Erase(int direction) {
  if (readOnly) return;
  if (allSelected) return Insert({});
  if (direction < 0 && caret > 0) Replace(caret - 1, caret, {});
  if (direction > 0 && caret < Length()) Replace(caret, caret + 1, {});
}

std::string TextInput::Clean(std::string_view text) const {
  std::vector<MarkedCharacter> characters;
  // Cut before it is read, so the work on a long paste is bounded.
  ReadCharacters(TruncateUtf16(text, kLongestValue), false, characters);
  const bool keepsBreaks = IsMultiLine() && newlines;
  std::string cleaned;
  for (const MarkedCharacter& character : characters) {
    if (character.code != '\n' || keepsBreaks) AppendUtf8(cleaned, character.code);
  }
  return cleaned;
}

int TextInput::WrappedLines(std::string_view text) const {
  TextFormat format = CurrentFormat();
  format.overflow = Overflow::ResizeHeight;
  // Lines are counted without a limit, so that Replace can see when there are too many.
  format.maxLines = 0;
  TextLayout layout;
  layout.Arrange(WorldState<Typefaces>(), text, format);
  return layout.LineCount();
}

// It is the new text that gives way to the limits, never what stood there already.
void TextInput::Replace(size_t from, size_t to, std::string_view text) {
  const std::u32string characters = DecodeUtf8(value);
  std::string head = EncodeUtf8(characters.substr(0, from));
  const std::string tail = EncodeUtf8(characters.substr(to));
  const int limit = characterLimit > 0 ? characterLimit : kLongestValue;
  // The new text gets what the kept text leaves: with a limit of 10, a head of 4 and a tail of 3,
  // that is 3 units.
  std::u32string added = DecodeUtf8(TruncateUtf16(Clean(text), limit - Utf16Length(head) - Utf16Length(tail)));
  if (IsMultiLine() && maxLines > 0) {
    // The most of it that still wraps to no more lines than the field shows.
    const auto fits = [&](size_t count) {
      return WrappedLines(head + EncodeUtf8(added.substr(0, count)) + tail) <= maxLines;
    };
    // A binary search in which `low` is a count that fits; 0 is taken to fit untested, as the kept
    // text stays in any case. Rounding the middle up makes the loop end: from 0 and 1 it tries 1,
    // where rounding down would try 0 forever.
    size_t low = 0;
    size_t high = added.size();
    while (low < high) {
      const size_t middle = (low + high + 1) / 2;
      fits(middle) ? low = middle : high = middle - 1;
    }
    added.resize(low);
  }
  head += EncodeUtf8(added);

  const std::string before = std::exchange(value, head + tail);
  // The caret lands after the added text and before the tail, counted in characters rather than
  // bytes.
  MoveCaret(HasFocus() ? DecodeUtf8(head).size() : 0);
  // Comes last, when value, caret and display agree, because a listener may set the value again.
  if (value != before) onChange();
}

void TextInput::MoveCaret(size_t position) {
  caret = std::min(position, Length());
  allSelected = false;
  // Restarts the blink, so the caret is visible right after it moves.
  blinkStart = Time::RealNow();
  RefreshText();
}

size_t TextInput::Length() const { return DecodeUtf8(value).size(); }

}  // namespace tambrel
