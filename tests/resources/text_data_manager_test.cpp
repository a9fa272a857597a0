/*
 * Looks up texts in two small language tables mounted as assets, and covers filling in arguments,
 * switching language, rereading files, banned words and nicknames. A failed lookup returns a
 * marker text, and the faults it leaves behind are collected afterwards. The world is a member of
 * the fixture, so it lives as long as the test.
 */
#include "core/resources/text_data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using TextDataManager::GetText;

class Texts : public testing::Test {
 protected:
  // The doubled backslash leaves a backslash and an n after the JSON is read, which the text
  // reader turns into a line break. The repeated key, the empty row and the row with a cell too
  // many must not stop the rest from loading.
  Texts() {
    Assets::Current().MountFiles({
        {"data_text_en.txt", R"({"name": ["ID", "en"], "0": ["TUTO_A_2", "two\\nlines"], "1": ["TUTO_A_2", "later"],
                                 "2": ["X_TUTO_A", "{0} of {1:N0}"], "3": [], "4": ["WIDE", "a", "b"]})"},
        {"data_text_ja.txt", R"({"name": ["ID", "ja"], "0": ["UI_CHAMPIONSHIP_SCORE_1", "{0}億{1}万"],
                                 "1": ["UI_CHAMPIONSHIP_SCORE_2", "{0}億{1}"]})"},
    });
  }

  World world;
};

TEST_F(Texts, AreFoundAndFilledAndTheirMistakesReported) {
  EXPECT_EQ(GetText("X_TUTO_A", 3, 1000), "3 of 1,000");
  // The search matches any part of the key, so X_TUTO_A is found too. Of the repeated key the
  // first text stays and "later" is dropped.
  EXPECT_THAT(TextDataManager::GetTexts("TUTO_A"), ElementsAre("two\nlines", "{0} of {1:N0}"));
  // The text has two places to fill and gets one argument.
  EXPECT_EQ(GetText("X_TUTO_A", 3), "TEXT ID ERROR : X_TUTO_A");
  EXPECT_EQ(GetText("NONE", 3), "TEXT ID : NONE");
  EXPECT_EQ(TextDataManager::GetSystemText("NONE2"), "SYSTEM ID : NONE2");
  EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(Texts, FollowTheLanguage) {
  EXPECT_EQ(Util::ScoreToString(123'456'789'012), "123,456,789,012");
  // Option 0 selects the Japanese table here. 123,456,789,012 splits into 1234 times 10^8 and 5678
  // times 10^4, and the last 9012 are dropped. In 100,005,000 the middle group is 0, so the second
  // text is used and shows the remaining 5,000.
  GameOptions::SetLanguageOption(0);
  EXPECT_EQ(Util::ScoreToString(123'456'789'012), "1,234億5,678万");
  EXPECT_EQ(Util::ScoreToString(100'005'000), "1億5,000");
  // The new language replaces the old table, so a key found only in English is gone.
  EXPECT_FALSE(TextDataManager::HasText("WIDE"));
}

TEST_F(Texts, AMalformedFileLeavesTheTableAsItWas) {
  EXPECT_EQ(GetText("WIDE"), "a");
  Assets::Current().MountFiles({{"data_text_en.txt", "{\"name\": [\"ID\""}});
  TextDataManager::ReadText();
  EXPECT_EQ(GetText("WIDE"), "a");
}

TEST_F(Texts, BannedWordsAndNicknamesComeFromTheirOwnFiles) {
  // Before the list is read even the empty word passes. Afterwards it counts as banned, since the
  // file ends with a line break and leaves an empty last line. Words match whole and by case,
  // without the carriage return.
  EXPECT_FALSE(TextDataManager::IsEqualInvalidWords(""));
  Assets::Current().MountFiles({{"data_nickname_text_en.txt", R"({"name": ["ID", "en"]})"}});
  TextDataManager::ReadNicknameText();
  EXPECT_EQ(TextDataManager::GetRandomNicknameText(), "NICKNAME TEXT ERROR");

  Assets::Current().MountFiles({
      {"data_bannedwords.txt", "Bad\r\nworse\n"},
      {"data_nickname_text_en.txt", R"({"name": ["ID", "en"], "0": ["N1", "Quick\\nFox"]})"},
  });
  TextDataManager::ReadInvalidWordData();
  for (const auto& [word, isBanned] :
       {std::pair{"Bad", true}, {"worse", true}, {"", true}, {"bad", false}, {"Bad\r", false}, {"worse ", false}}) {
    EXPECT_EQ(TextDataManager::IsEqualInvalidWords(word), isBanned) << word;
  }
  TextDataManager::ReadNicknameText();
  EXPECT_EQ(TextDataManager::GetRandomNicknameText(), "Quick\nFox");
}

}  // namespace
}  // namespace tambrel
