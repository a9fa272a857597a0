// The story as packed: its episodes, chapters and stages, and the dialogues, texts and icons that they name.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_collection.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using StoryTables = EssentialsTest;

// Indexed by the stage's number less one, so the second stage of each chapter is the story and the
// other three are runs.
constexpr std::string_view kStageTypes[] = {"NORMAL", "STORY", "NORMAL", "NORMAL"};

// Joins the layout's letter and its subtype, so type B with subtype 1 gives "B1". The letter is
// counted on from 'A', which relies on the enumerators of Type following the alphabet from zero.
std::string TypeOf(const TextScriptData& line) {
  return fmt::format("{}{}", static_cast<char>('A' + static_cast<int>(line.type)), line.subType);
}

// Tells a closing dialogue by its id: "DLG_1_1_2_START" is not one.
bool IsEnd(std::string_view dialogueId) { return dialogueId.ends_with("_FINISH"); }

// A dialogue's rows must each name a speaker who is on stage, a line that is written, and a first row long enough to
// outlast the cover that hides the opening.
void ExpectSoundDialogue(const std::string& id) {
  SCOPED_TRACE(id);
  const std::vector<TextScriptData> lines = Tables().GetTextScriptDatas(id);
  ASSERT_FALSE(lines.empty());
  // The delay and the text's own time count together: 0.3 and 0.5 make 0.8 and pass, while a sum
  // of exactly 0.7 fails.
  EXPECT_GT(Util::ParseFloat(lines[0].delay) + Util::ParseFloat(lines[0].textSpeed), 0.7f);
  for (const TextScriptData& line : lines) {
    SCOPED_TRACE(line.sequence);
    // All rows must share the first row's layout, which lets the layout test below read it from
    // lines[0] alone.
    EXPECT_EQ(TypeOf(line), TypeOf(lines[0]));
    EXPECT_TRUE(line.GetCharInfo(line.textChar)) << line.textChar;
    EXPECT_TRUE(TextDataManager::HasText(line.text)) << line.text;
    EXPECT_GT(Util::ParseFloat(line.textSpeed), 0);
    // Layout C needs one character on stage and B needs two. For the other types the 0 means that
    // the number is not checked.
    const size_t expected = line.type == TextScriptData::Type::C ? 1 : line.type == TextScriptData::Type::B ? 2 : 0;
    if (expected > 0) EXPECT_EQ(line.chars.size(), expected);
    for (const TextCharInfo& character : line.chars) {
      // An id may carry a suffix after its first four characters. "P001_C1" passes if either the
      // whole id or just "P001" has an object name; "PLAYER" needs no name in the texts.
      const bool isKnown = character.id == "PLAYER" || TextDataManager::HasText("TEXT_OBJECT_NAME_" + character.id) ||
                           TextDataManager::HasText("TEXT_OBJECT_NAME_" + character.id.substr(0, 4));
      EXPECT_TRUE(isKnown) << character.id;
    }
  }
  // Dialogues of type B are excused from having curtain texts. The keys must be spelled as they
  // stand in the texts, CAPTER included.
  if (lines[0].type != TextScriptData::Type::B) {
    EXPECT_TRUE(TextDataManager::HasText("POPUP_EVENT_CURTAIN_DIALOGUE_NAME_" + id));
    EXPECT_TRUE(TextDataManager::HasText("POPUP_EVENT_CURTAIN_DIALOGUE_CAPTER_" + id));
  }
}

TEST_F(StoryTables, EightEpisodesOfThreeChaptersOfFourStages) {
  // The totals are 8 episodes, 8 * 3 = 24 chapters and 24 * 4 = 96 stages. Since the loops below
  // look up each of those ids, matching totals also rule out a stray row under some other id.
  ASSERT_EQ(Tables().GetEpisodeDataCount(), 8);
  ASSERT_EQ(Tables().GetEpisodeChapterDataDic().size(), 24u);
  ASSERT_EQ(Tables().GetEpisodeStageDataDic().size(), 96u);
  std::set<std::string> conditions;
  for (int episode = 1; episode <= 8; ++episode) {
    EXPECT_TRUE(TextDataManager::HasText(fmt::format("UI_EPISODE_TITLE_{}", episode)));
    for (int chapter = 1; chapter <= 3; ++chapter) {
      const std::string chapterId = fmt::format("{}_{}", episode, chapter);
      SCOPED_TRACE(chapterId);
      const EpisodeChapterDetailData* row = Tables().GetEpisodeChapterData(chapterId);
      ASSERT_TRUE(row);
      EXPECT_TRUE(TextDataManager::HasText("UI_EPISODE_CHAPTER_TITLE_SUB_" + chapterId));
      const TextList rewards = Split(row->reward, ',');
      ASSERT_EQ(rewards.size(), 3u);
      for (const std::string& reward : rewards) {
        // "CARD:C001*10": a kind, an object that the game knows and a count.
        ASSERT_TRUE(reward.starts_with("CARD:")) << reward;
        // The check above ensures that the five characters dropped here are there, so
        // "CARD:C001*10" leaves "C001*10", which splits into the object and its count.
        const TextList card = Split(reward.substr(5), '*');
        ASSERT_EQ(card.size(), 2u) << reward;
        EXPECT_TRUE(TextDataManager::HasText("TEXT_OBJECT_NAME_" + card[0])) << reward;
        EXPECT_GT(Util::ParseInt(card[1]), 0) << reward;
      }
      // The episode's own character must be among the actors exactly once: in episode 3, a list
      // without C003 fails, and so does one that has it twice.
      EXPECT_TRUE(std::ranges::count(row->actors, fmt::format("C{:03}", episode)) == 1);
      const TextList price = Split(row->unlockPrice, ':');
      ASSERT_EQ(price.size(), 2u);
      EXPECT_EQ(price[0], "RUBY");
      EXPECT_GT(Util::ParseInt(price[1]), 0);
      const TextList condition = Split(row->unlockFree, ':');
      ASSERT_GE(condition.size(), 2u);
      // A RANK condition has two parts, as in "RANK:1", and the other kinds have three.
      EXPECT_EQ(condition.size(), condition[0] == "RANK" ? 2u : 3u) << row->unlockFree;
      conditions.insert(condition[0]);
      for (int stage = 1; stage <= 4; ++stage) {
        const std::string stageId = fmt::format("{}_{}", chapterId, stage);
        const EpisodeStageDetailData* stageRow = Tables().GetEpisodeStageData(stageId);
        ASSERT_TRUE(stageRow) << stageId;
        EXPECT_EQ(stageRow->type, kStageTypes[stage - 1]) << stageId;
      }
    }
  }
  // Comparing whole sets means that each of the three kinds must occur somewhere in the 24
  // chapters and that a fourth kind fails.
  EXPECT_EQ(conditions, (std::set<std::string>{"AWAKE", "LEVEL", "RANK"}));
  // The first chapter is open from the start, and the second is free early on.
  EXPECT_EQ(Tables().GetEpisodeChapterData("1_2")->unlockFree, "RANK:1");
}

TEST_F(StoryTables, EveryRunNamesItsCourseCharacterMissionsAndTheGuidesWords) {
  const SpriteCollectionPtr sprites = SpriteCollection::Load("UI");
  for (const auto& [id, row] : Tables().GetEpisodeStageDataDic()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(TextDataManager::HasText("UI_EPISODE_CHAPTER_STAGE_DESC_" + id));
    // A story stage has dialogues in place of missions, so it leaves the loop before the checks of
    // course, character and rewards.
    if (row.type == EpisodeStageDetailData::STORY) {
      EXPECT_FALSE(row.scriptOutgame.empty());
      EXPECT_FALSE(row.scriptStartgame.empty());
      EXPECT_TRUE(row.missions.empty());
      continue;
    }
    // The episode is the part of the id before the first underscore: "3_2_1" gives 3, and with it
    // character C003, NPC_1 as for every odd episode, and a background that begins with "BG3".
    const int episode = Util::ParseInt(id.substr(0, id.find('_')));
    EXPECT_EQ(row.character, fmt::format("C{:03}", episode));
    EXPECT_EQ(row.npc, episode % 2 == 1 ? "NPC_1" : "NPC_2");
    EXPECT_EQ(row.startMapGroup, fmt::format("G_EP{}_Start", id));
    EXPECT_EQ(row.middleMapGroup, fmt::format("G_EP{}_Middle", id));
    EXPECT_EQ(row.finishMapGroup, fmt::format("G_EP{}_Finish", id));
    EXPECT_EQ(row.background.substr(0, 3), fmt::format("BG{}", episode));
    ASSERT_GE(row.missions.size(), 1u);
    ASSERT_LE(row.missions.size(), 3u);
    // Icons and rewards are matched to missions by index, so their sizes must agree before the
    // loop reads them.
    ASSERT_EQ(row.missionIcons.size(), row.missions.size());
    ASSERT_EQ(row.missionRewards.size(), row.missions.size());
    for (size_t i = 0; i < row.missions.size(); ++i) {
      const TextList mission = Split(row.missions[i], ':');
      ASSERT_EQ(mission.size(), 2u) << row.missions[i];
      EXPECT_TRUE(TextDataManager::HasText("UI_EPISODE_CHAPTER_STAGE_MISSION_" + mission[0])) << mission[0];
      EXPECT_GT(Util::ParseInt(mission[1]), 0) << row.missions[i];
      EXPECT_EQ(row.missionIcons[i], "Training_Mission_" + mission[0]);
      EXPECT_TRUE(sprites->FindSprite(row.missionIcons[i])) << row.missionIcons[i];
      // Each mission needs two sprites. "COIN:30" asks for Training_Mission_COIN and, after the
      // replacement, Training_Mission_S_COIN.
      EXPECT_TRUE(sprites->FindSprite(ReplaceAll(row.missionIcons[i], "Training_Mission", "Training_Mission_S")));
      const TextList reward = Split(row.missionRewards[i], ':');
      ASSERT_EQ(reward.size(), 2u) << row.missionRewards[i];
      EXPECT_TRUE(reward[0] == "GOLD" || reward[0] == "RUBY") << row.missionRewards[i];
      EXPECT_GT(Util::ParseInt(reward[1]), 0) << row.missionRewards[i];
    }
    const TextList lines = Split(row.npcText, ',');
    EXPECT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_TRUE(TextDataManager::HasText(line)) << line;
  }
  // The first runs are the lessons: one easy mission, then a count of hits and a hundred coins.
  EXPECT_EQ(Tables().GetEpisodeStageData("1_1_1")->missions, (TextList{"COIN:30"}));
  EXPECT_EQ(Tables().GetEpisodeStageData("1_1_3")->missions, (TextList{"HIT:3", "COIN:100"}));
}

TEST_F(StoryTables, EveryDialogueThatAStageNamesIsWrittenAndEpisodeOneShowsEveryLayout) {
  std::set<std::string> layouts;
  bool hasHouse = false;
  bool hasThreeSpeakers = false;
  for (const auto& [id, row] : Tables().GetEpisodeStageDataDic()) {
    for (const std::string& dialogue : {row.scriptOutgame, row.scriptStartgame, row.scriptEndgame}) {
      if (dialogue.empty()) continue;
      ExpectSoundDialogue(dialogue);
      const std::vector<TextScriptData> lines = Tables().GetTextScriptDatas(dialogue);
      // A failed ASSERT inside ExpectSoundDialogue returns from that helper but not from this
      // test, so an empty dialogue has to be skipped here before lines[0] is read. Dialogues of
      // the other episodes are checked for soundness but do not count towards the layouts.
      if (lines.empty() || !id.starts_with("1_")) continue;
      layouts.insert(TypeOf(lines[0]));
      const bool isHouseLayout = lines[0].type == TextScriptData::Type::A && lines[0].subType >= 3;
      // The flag is set by a closing dialogue of layout A3 or above whose first row has P001_C1
      // among its characters. Using |= keeps an earlier find when later dialogues do not match.
      hasHouse |= IsEnd(dialogue) && isHouseLayout && lines[0].GetCharInfo("P001_C1");
      std::set<std::string> speakers;
      // Speakers are gathered over the whole dialogue, so three people who take turns count even
      // if no single row shows them all.
      for (const TextScriptData& line : lines) speakers.insert(line.textChar);
      hasThreeSpeakers |= IsEnd(dialogue) && speakers.size() >= 3;
    }
  }
  // The sets must be equal, so a layout newly used in episode one has to be added here, and
  // dropping the last use of one fails too.
  EXPECT_EQ(layouts, (std::set<std::string>{"A0", "A1", "A2", "A3", "A4", "B0", "B1", "C0", "D0"}));
  EXPECT_TRUE(hasHouse);
  EXPECT_TRUE(hasThreeSpeakers);
  // One lobby dialogue waits for taps and is long enough to come round to its first speech box again.
  const std::vector<TextScriptData> story = Tables().GetTextScriptDatas("DLG_1_1_2_START");
  EXPECT_GE(story.size(), 6u);
  EXPECT_TRUE(std::ranges::any_of(story, [](const TextScriptData& line) { return line.autoPlay != "AUTO"; }));
}

}  // namespace
}  // namespace tambrel
