// The words and numbers that the game's own texts give the screens and the run, in both languages.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using RunTexts = EssentialsTest;
using TextDataManager::GetText;

// Mark-up, line breaks and placeholders taken out: what a player reads.
std::string Readable(const std::string& text) {
  static const std::regex kMarkUp(R"(\[[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?\]|\[-\]|\{[^}]*\}|\n)");
  return std::regex_replace(text, kMarkUp, "");
}

// A count of the thousands is grouped wherever a text says how many of something, in either language.
TEST_F(RunTexts, CountsOfTheThousandsAreGroupedInBothLanguages) {
  struct Case {
    const char* key;
    int count;
    const char* english;
    const char* japanese;
  };
  const Case cases[] = {
      // A mission's goal is written as it stands, since its description is filled as "{0}".
      {"TEXT_MISSION_DESC_M_1", 1500, "Collect 1500 stars.", "スターを1500個集めよう。"},
      {"TEXT_MISSION_DESC_DM_3", 12000, "Collect 12000 coins today.", "今日コインを12000枚集めよう。"},
      {"TEXT_MISSION_DESC_M_COIN", 30000, "Collect 30000 coins together.", "みんなでコインを30000枚集めよう。"},
      {"CHALLENGE_COUNT_CHALLENGE01", 5000, "Collect 5,000 coins", "コインを5,000枚あつめよう"},
      {"PRACTICE_STAGE_MISSION_PA03", 1000, "Collect 1,000 stars", "星を1,000個あつめよう"},
      {"UI_EPISODE_UNLOCK_PURCHASE_CONFIRM", 1200, "Open this chapter for 1,200 rubies?",
       "ルビー1,200個でこのチャプターを開きますか？"},
  };
  for (const Case& one : cases) EXPECT_EQ(GetText(one.key, one.count), one.english) << one.key;
  GameOptions::SetLanguageOption(0);
  for (const Case& one : cases) EXPECT_EQ(GetText(one.key, one.count), one.japanese) << one.key;
}

// Banners, gauges and badges of the run and the fights are read in Japanese with no English word among them.
TEST_F(RunTexts, TheRunsWordsAreAllJapaneseInJapanese) {
  GameOptions::SetLanguageOption(0);
  const std::regex latin("[A-Za-z]{2,}");
  for (const char* group :
       {"TEXT_INGAME_", "TEXT_BOSS_", "TEXT_STORY_BOSS_", "UI_EPISODE_DIFFICULTY_", "RESULT_BATTLE_"}) {
    const std::vector<std::string> texts = TextDataManager::GetTexts(group);
    EXPECT_FALSE(texts.empty()) << group;
    for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(Readable(text), latin)) << text;
  }
}

}  // namespace
}  // namespace tambrel
