#include "engine/widgets/text_input.h"

#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/widgets/widget_fixture.h"

namespace tambrel {
namespace {

// The field is five kana wide, from x = -50 to 50.
class TextInputTest : public WidgetTest {
 protected:
  TextInputTest() {
    Show(R"(<input name="field" size="100 40" fontSize="20" placeholder="Name"/>
            <input name="other" size="100 40" at="0 100"/>)");
    field = &Find<TextInput>("field");
    field->onChange.Add([this] { ++changes; });
  }

  void Type(std::string text) { Send(TextEvent{std::move(text)}); }
  void Strike(Key key, bool control = false) { Send(KeyEvent{.key = key, .control = control}); }

  Ref<TextInput> field;
  int changes = 0;
};

TEST_F(TextInputTest, TakesTheKeyboardOnlyWhileItHasTheFocus) {
  Type("lost");
  EXPECT_EQ(field->Text(), "Name");
  Tap({0, 0});
  EXPECT_NEAR(Input::TextEntryArea()->min.x, Pixel({-50, 0}).x, 0.1f);
  Type("[-]a");
  Tap({0, 100});
  Type("b");
  EXPECT_EQ(field->PlainText(), "[-]a");
  EXPECT_EQ(Find<TextInput>("other").Value(), "b");
  Tap({300, 0});
  EXPECT_FALSE(Input::TextEntryArea());

  Tap({0, 0});
  Type("new");
  EXPECT_EQ(field->Value(), "new");
  field->GetNode().DestroyNow();
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(TextInputTest, EditsAtTheCaretAndScrollsToKeepItInView) {
  Tap({0, 0});
  Type("あいうえおかき");
  EXPECT_EQ(field->Text(), "うえおかき");
  Tap({-28, 0});
  Strike(Key::Backspace);
  Strike(Key::Left);
  Strike(Key::Delete);
  Type("ン");
  EXPECT_EQ(field->Value(), "あンえおかき");
  Strike(Key::Home);
  EXPECT_EQ(field->Text(), "あンえおか");
}

TEST_F(TextInputTest, CompositionShowsButCountsOnlyOnceCommitted) {
  int submits = 0;
  field->onSubmit.Add([&] { ++submits; });
  Tap({0, 0});
  Send(CompositionEvent{"ほし"});
  Strike(Key::Enter);
  EXPECT_EQ(field->Text(), "ほし");
  EXPECT_EQ(changes + submits, 0);
  Type("星");
  Strike(Key::Enter);
  EXPECT_EQ(field->Text(), "星");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(submits, 1);
}

TEST_F(TextInputTest, PasteIsCleanedAndCutToTheLimitInUtf16Units) {
  field->characterLimit = 6;
  Tap({0, 0});
  Type("z");
  Strike(Key::Home);
  Device::Current().SetClipboard("a\r\n\xFF😀😀");
  Strike(Key::V, true);
  EXPECT_EQ(field->Value(), "a\uFFFD😀z");
}

TEST_F(TextInputTest, AListenerMayShortenTheValueAgainAndAgain) {
  field->onChange.Add([this] {
    const std::string& value = field->Value();
    field->SetValue(value.size() > 3 ? value.substr(0, value.size() - 1) : value);
  });
  Tap({0, 0});
  Type("abcdef");
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_EQ(changes, 4);
}

// A field of up to three lines, five kana wide, that grows downwards from y = 100 and takes line breaks; and one of two
// lines, on which Enter submits.
class TextAreaTest : public WidgetTest {
 protected:
  TextAreaTest() {
    Show(R"(<input name="area" size="100 20" fontSize="20" maxLines="3" newlines="true" pivot="Top" at="0 100"/>
            <input name="chat" size="100 20" fontSize="20" maxLines="2" pivot="Top" at="0 -100"/>)");
    area = &Find<TextInput>("area");
  }

  void Type(std::string text) { Send(TextEvent{std::move(text)}); }
  void Strike(Key key) { Send(KeyEvent{.key = key}); }
  int Lines(const TextInput& field) const { return field.Layout().LineCount(); }

  Ref<TextInput> area;
};

TEST_F(TextAreaTest, WrapsAtItsWidthGrowsWithItsLinesAndTakesNoMoreThanFit) {
  Tap({0, 90});
  const float oneLine = area->Size().y;
  Type("あいうえおかき");
  EXPECT_EQ(area->Text(), "あいうえおかき");
  EXPECT_EQ(Lines(*area), 2);
  EXPECT_GT(area->Size().y, oneLine * 1.9f);
  // Its area follows it down, and so do the taps that it takes.
  Tap({0, 90 - oneLine * 1.25f});
  Type("ン");
  EXPECT_EQ(Lines(*area), 2);

  // What does not fit in three lines gives way, whatever the character limit.
  Strike(Key::End);
  Type("くけこさしすせそたちつてと");
  EXPECT_EQ(Lines(*area), 3);
  EXPECT_EQ(Utf16Length(area->Value()), 15);
  const std::string full = area->Value();
  Strike(Key::Enter);
  Type("な");
  EXPECT_EQ(area->Value(), full);

  // The limit counts UTF-16 units, as on one line.
  area->SetValue("");
  area->characterLimit = 5;
  Type("ab😀😀");
  EXPECT_EQ(area->Value(), "ab😀");
}

TEST_F(TextAreaTest, EnterStartsALineWhereTheFieldTakesThemAndSubmitsWhereNot) {
  int areaSubmits = 0;
  int chatSubmits = 0;
  area->onSubmit.Add([&] { ++areaSubmits; });
  Find<TextInput>("chat").onSubmit.Add([&] { ++chatSubmits; });

  Tap({0, 90});
  Type("ab");
  Strike(Key::Enter);
  Type("c");
  EXPECT_EQ(area->Value(), "ab\nc");
  EXPECT_EQ(Lines(*area), 2);
  // Typed or pasted breaks are kept too, to the last line that fits.
  Type("\nd\ne");
  EXPECT_EQ(area->Value(), "ab\nc\nd");
  EXPECT_EQ(areaSubmits, 0);
  // The caret after a closing break stands at the start of the new line, where a tap also puts it.
  area->SetValue("ab\n");
  Tap({-45, 90 - 25});
  Type("x");
  EXPECT_EQ(area->Value(), "ab\nx");

  TextInput& chat = Find<TextInput>("chat");
  Tap({0, -110});
  Type("one\r\ntwo");
  EXPECT_EQ(chat.Value(), "onetwo");
  Strike(Key::Enter);
  EXPECT_EQ(chatSubmits, 1);
  EXPECT_EQ(chat.Value(), "onetwo");
}

TEST_F(TextAreaTest, CompositionWrapsWithTheTextAndCountsOnlyOnceCommitted) {
  int changes = 0;
  area->onChange.Add([&] { ++changes; });
  Tap({0, 90});
  Type("あいうえ");
  Send(CompositionEvent{"ほしぞら"});
  EXPECT_EQ(area->Text(), "あいうえほしぞら");
  EXPECT_EQ(Lines(*area), 2);
  EXPECT_EQ(area->Value(), "あいうえ");
  EXPECT_EQ(changes, 1);
  Type("星空");
  EXPECT_EQ(area->Value(), "あいうえ星空");
  EXPECT_EQ(changes, 2);
  // Leaving the field keeps what was being composed.
  Send(CompositionEvent{"と"});
  Tap({300, 0});
  EXPECT_EQ(area->Value(), "あいうえ星空と");
  EXPECT_EQ(Lines(*area), 2);
}

}  // namespace
}  // namespace tambrel
