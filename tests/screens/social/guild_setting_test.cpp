// The popup that founds a guild or edits the player's own, in a signed-in lobby.

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "drive/sight.h"
#include "engine/input/key.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/social/ui_content_guild_icon.h"
#include "screens/social/ui_popup_guild_setting.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;
using TextDataManager::GetText;

// With TAMBREL_GUILD_SHOTS naming a folder, the screens are kept there at both widths, in the language that
// TAMBREL_GUILD_LANGUAGE names.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

// The helpers read the popup as the player sees it: nodes are looked up among the visible ones, so
// a test has to open the popup before it asks for any of its parts.
class GuildSetting : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    // The word data is read before any test types a name; one test expects a name to be refused as
    // a word although all its letters are allowed.
    TextDataManager::ReadInvalidWordData();
  }

  static GameData& Data() { return GameData::Get(); }
  static Ref<UIPopupGuildSetting> Popup() { return UIPopupGuildSetting::instance(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // With no such node visible, at(0) throws, so a test stops there rather than reading through a
  // null node.
  static Ref<Node> Visible(std::string_view node) { return FindVisible(node).at(0); }
  static std::string TextOf(std::string_view node) { return Visible(node)->GetComponent<Label>()->Text(); }
  static bool IsEnabled(std::string_view node) {
    return Visible(node)->GetComponent<UICustomButton>()->IsButtonEnabled();
  }

  // Level and price go in before the opening, because the popup takes its limits from them.
  void OpenFoundation(int level) {
    Data().level = level;
    Data().guildPriceData = PriceData::FromText("GOLD:500");
    Popup()->OpenGuildFoundation();
    Play("until UIPopupGuildSetting\n wait 0.8");
  }

  // The short wait lets the popup react to the new text before a test looks at it.
  void Enter(std::string_view field, std::string_view text) {
    driver->Tap(field);
    driver->Type(text);
    Play("wait 0.1");
  }

  // Meant for refusals: it answers whatever popup comes with OK. The text is read before that, as
  // the OK closes the popup and may also empty a field.
  std::string MessageOnFounding() {
    Play("tap btnFoundation\n until UISystemPopup/lblText\n wait 0.2");
    const std::string text = TextOf("UISystemPopup/lblText");
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
    return text;
  }

  // Gives null when no mark is in the middle, so callers assert the result before using it. A
  // second centred mark is recorded as a failure, and the later one is returned.
  static Ref<UIContentGuildIcon> Centred() {
    Ref<UIContentGuildIcon> centred;
    for (const Ref<UIContentGuildIcon>& row :
         Popup()->GetNode().GetComponentsInChildren<UIContentGuildIcon>(Search::ActiveOnly)) {
      if (row->IsCenter()) {
        EXPECT_FALSE(centred) << "two marks in the middle";
        centred = row;
      }
    }
    return centred;
  }

  void Shot(const std::string& name) {
    // Taking the shots changes the window's width, so the starting size is put back for the steps
    // that follow; without shots nothing has to be undone.
    if (kGuildShots.Take(*driver, name)) driver->Resize(options.size);
  }
};

TEST_F(GuildSetting, ALevelOneFounderCannotRaiseTheLevelWhichReadsAsOpenToAll) {
  // Chosen before the popup opens. The expected texts come from GetText as well, so the checks
  // hold in any language.
  kGuildShots.UseLanguage();
  OpenFoundation(1);
  // The lowest level is also the highest that this player may ask for, so both arrows are off.
  EXPECT_EQ(TextOf("lblRequireLevel"), GetText("TEXT_GUILD_JOIN_TYPE_0"));
  EXPECT_FALSE(IsEnabled("btnRequireLevelNext"));
  EXPECT_FALSE(IsEnabled("btnRequireLevelPrev"));
  EXPECT_EQ(TextOf("lblJoinType"), GetText("TEXT_GUILD_JOIN_TYPE_0"));
  EXPECT_FALSE(IsEnabled("btnJoinTypePrev"));
  // There are two join types, so one tap goes from the first to the last: the back arrow is off
  // before it and the forward arrow after it.
  Play("tap btnJoinTypeNext\n wait 0.1");
  EXPECT_EQ(TextOf("lblJoinType"), GetText("TEXT_GUILD_JOIN_TYPE_1"));
  EXPECT_FALSE(IsEnabled("btnJoinTypeNext"));
  EXPECT_TRUE(Shows("lblGuildNameDefault"));
  EXPECT_FALSE(Shows("guildSave"));
  Shot("guild_setting_found");
  Play("tap UIPopupGuildSetting/btnClose\n gone UIPopupGuildSetting");

  // Each opening starts again from the player's level.
  OpenFoundation(3);
  EXPECT_EQ(TextOf("lblJoinType"), GetText("TEXT_GUILD_JOIN_TYPE_0"));
  // Two taps are enough to get from 1 to 3, the player's own level, where the forward arrow goes
  // off. One step back then gives 2.
  Play("tap btnRequireLevelNext\n wait 0.1\n tap btnRequireLevelNext\n wait 0.1");
  EXPECT_EQ(TextOf("lblRequireLevel"), "3");
  EXPECT_FALSE(IsEnabled("btnRequireLevelNext"));
  Play("tap btnRequireLevelPrev\n wait 0.1");
  EXPECT_EQ(Popup()->RequireLevel(), 2);
  EXPECT_EQ(TextOf("lblRequireLevel"), "2");

  // The price reads as a plain number.
  Play("tap UIPopupGuildSetting/btnClose\n gone UIPopupGuildSetting");
  // OpenFoundation would set the price back to 500, so the popup is opened directly. At 12000 a
  // thousands separator would show if the label put one in.
  Data().guildPriceData = PriceData::FromText("GOLD:12000");
  Popup()->OpenGuildFoundation();
  Play("until UIPopupGuildSetting\n wait 0.8");
  EXPECT_EQ(TextOf("lblFoundationPrice"), "x12000");
}

// The description may break its line once, and its field grows to show both lines.
TEST_F(GuildSetting, TheDescriptionTakesOneLineBreakAndGrowsToItsSecondLine) {
  kGuildShots.UseLanguage();
  OpenFoundation(5);
  // A reference to the live field, so the later reads of its value, layout and size see it after
  // the typing.
  const TextInput& field = *Visible("inputGuildDesc")->GetComponent<TextInput>();
  const float oneLine = field.Size().y;
  Play("tap inputGuildDesc");
  driver->Type("We race every night.");
  driver->PressKey(Key::Enter);
  driver->Type("All welcome!");
  // This second break is dropped with nothing in its place: the space before Bring is the one
  // typed at the start of the next text.
  driver->PressKey(Key::Enter);
  driver->Type(" Bring snacks.");
  EXPECT_EQ(field.Value(), "We race every night.\nAll welcome! Bring snacks.");
  EXPECT_EQ(field.Layout().LineCount(), 2);
  EXPECT_GT(field.Size().y, oneLine);
  EXPECT_FALSE(Shows("lblGuildDescDefault"));
  Shot("guild_setting_found_description");
}

TEST_F(GuildSetting, TheMarkStartsAtRandomAndFollowsTheStrip) {
  OpenFoundation(5);
  // The start differs from run to run, so the checks below compare with this index and never with
  // a fixed one.
  const int first = Popup()->GuildIconIndex();
  const Ref<UIContentGuildIcon> centred = Centred();
  ASSERT_TRUE(centred);
  EXPECT_EQ(centred->GetNode().Name(), "UIContentGuildIcon: " + std::to_string(first));
  EXPECT_FLOAT_EQ(centred->GetNode().FindDescendant("scaleTransform")->LocalScale().x, UIContentGuildIcon::CenterScale);

  // A drag of about two marks' width, at 720 pixels high, towards the end that has more of them.
  const Vec2 strip = driver->Aim(centred->GetNode().Name());
  // A drag to the left brings higher marks to the middle. From mark 3 the strip moves by -234 and
  // the index rises; from mark 20 it moves by 234 and the index falls. Either way there are marks
  // left to move to.
  const float direction = first < 12 ? -1 : 1;
  driver->Drag(strip, strip + Vec2(direction * 234, 0));
  Play("wait 1.5");
  const int moved = Popup()->GuildIconIndex();
  EXPECT_NE(moved, first);
  // Both sides are true after a drag to the left and both false after one to the right, so one
  // check serves both directions.
  EXPECT_EQ(moved > first, direction < 0);
  ASSERT_TRUE(Centred());
  EXPECT_NE(Centred(), centred);
  // The variable still holds the row that was centred at the start, which must have shrunk back.
  EXPECT_FLOAT_EQ(centred->GetNode().FindDescendant("scaleTransform")->LocalScale().x, UIContentGuildIcon::NormalScale);
}

TEST_F(GuildSetting, FoundingChecksTheFieldsInOrderAndABannedNameAfterItsCharacters) {
  OpenFoundation(5);
  EXPECT_EQ(MessageOnFounding(), GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_NAME"));
  Enter("inputGuildName", "Kite🎈");
  EXPECT_FALSE(Shows("lblGuildNameDefault"));
  // The name already holds a character that is refused, yet the missing description is reported
  // first: both fields are checked for being empty before the name's characters are looked at.
  EXPECT_EQ(MessageOnFounding(), GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_DESC"));
  Enter("inputGuildDesc", "We run at dawn");
  EXPECT_EQ(MessageOnFounding(), GetText("UI_INVALID_INPUT", "🎈"));
  // Its OK emptied the name.
  EXPECT_EQ(Visible("inputGuildName")->GetComponent<TextInput>()->Value(), "");
  EXPECT_TRUE(Shows("lblGuildNameDefault"));

  Enter("inputGuildName", "admin");
  // All the letters of this name are allowed, so the refusal comes from the word check, which has
  // a message of its own.
  EXPECT_EQ(MessageOnFounding(), GetSystemText("UI_INVALID_INPUT_UNKNOWN"));

  // The refused name is cleared here, so that Kite is typed into an empty field.
  Play("tap inputGuildName\n key backspace");
  Enter("inputGuildName", "Kite");
  // MessageOnFounding would answer this question with OK, so the steps are written out and end
  // with Cancel, which leaves the popup open.
  Play("tap btnFoundation\n until UISystemPopup/btnCancel\n wait 0.2");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), GetText("POPUP_GUILD_SETTING_CONFIRM", "Kite"));
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");
  EXPECT_TRUE(Shows("UIPopupGuildSetting"));
}

TEST_F(GuildSetting, EditingShowsTheNameAndMarkAsTheyAreAndStillNeedsADescription) {
  // Name and description hold text that a label could take for colour mark-up, and the description
  // a line break as well. All of it has to come through unchanged.
  const auto guild = std::make_shared<GuildData>(P_GuildInfoData{.guildId = "G7",
                                                                 .guildName = "Fern[ff0000]",
                                                                 .guildDesc = "Run [00ff00]fast\nand far",
                                                                 .guildIcon = "C04",
                                                                 .guildType = "CLOSE",
                                                                 .requireRank = 4});
  Data().level = 9;
  kGuildShots.UseLanguage();
  // Once opened before, the popup hears its fields' changes from the start.
  OpenFoundation(9);
  Play("tap UIPopupGuildSetting/btnClose\n gone UIPopupGuildSetting");
  Popup()->OpenGuildSetting(guild);
  Play("until UIPopupGuildSetting\n wait 0.8");
  EXPECT_EQ(TextOf("UIPopupGuildSetting/lblTitle"), GetText("POPUP_GUILD_SETTING_TITLE"));
  EXPECT_EQ(Visible("lblGuildName")->GetComponent<Label>()->PlainText(), "Fern[ff0000]");
  EXPECT_EQ(Visible("inputGuildDesc")->GetComponent<TextInput>()->Value(), "Run [00ff00]fast\nand far");
  EXPECT_EQ(Visible("pnlGuildIconSetting/sprGuildIcon")->GetComponent<Image>()->SpriteName(),
            "Icon_Guild_Mark_120_C04");
  EXPECT_FALSE(Shows("pnlGuildIconFoundation"));
  EXPECT_FALSE(Shows("inputGuildName"));
  EXPECT_FALSE(Shows("lblGuildDescDefault"));
  // The name field is hidden while editing, and its default text must not appear over the fixed
  // name.
  EXPECT_FALSE(Shows("lblGuildNameDefault"));
  // CLOSE reads as the second join type, and the level below comes from requireRank, not from the
  // player's level 9.
  EXPECT_EQ(TextOf("lblJoinType"), GetText("TEXT_GUILD_JOIN_TYPE_1"));
  EXPECT_EQ(TextOf("lblRequireLevel"), "4");
  Shot("guild_setting_edit");

  // One backspace is expected to clear both lines, which works because the tap leaves the whole
  // text selected.
  Play("tap inputGuildDesc\n key backspace\n wait 0.1");
  EXPECT_TRUE(Shows("lblGuildDescDefault"));
  Play("tap btnSave\n until UISystemPopup/lblText\n wait 0.2");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_DESC"));
}

}  // namespace
}  // namespace tambrel
