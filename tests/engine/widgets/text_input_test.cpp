#include "engine/widgets/text_input.h"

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

}  // namespace
}  // namespace tambrel
