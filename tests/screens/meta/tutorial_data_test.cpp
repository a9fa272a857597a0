// Who guides each lesson, how they walk on, and which voice they speak a line with.

#include <gtest/gtest.h>

#include <string>

#include "screens/meta/tutorial/tutorial_data.h"
#include "screens/meta/ui_popup_tutorial.h"

namespace tambrel {
namespace {

// Checks the fixed data behind the guide's lessons and the choice of voice group as plain calls,
// with no signed-in lobby or overlay. Sample lessons are compared field by field, then each lesson
// number is looked up to prove that it returns its own row. The later tests cover a guide code
// with no size or animation, and the keyword search in animation names.
TEST(TutorialData, EachLessonHasItsGuideWalkAndSize) {
  struct Case {
    TutorialType type;
    int dir;
    float walk, delay;
    const char* npc;
    float size;
    const char* startAni;
    float startX, startY, endX, endY;
  };
  // FORCE_7 starts at (-271, -284), where FORCE_6 ends, so a change to one row's position may need
  // the same change in the other. FORCE_4 has a walk of 0 seconds.
  const Case cases[] = {
      {TutorialType::FORCE_0, 1, 1.2f, 0.8f, "NPC_1", 50, "run", -1000, -200, -280, -200},
      {TutorialType::FORCE_4, 1, 0, 0.2f, "NPC_2", 40, "idle", -159, -205, 0, 0},
      {TutorialType::FORCE_6, 1, 1.2f, 0.5f, "NPC_1", 40, "run", -1000, -284, -271, -284},
      {TutorialType::FORCE_7, 1, 0.8f, 0, "NPC_1", 40, "run", -271, -284, -232, -63},
      {TutorialType::FORCE_10, 0, 1, 0.2f, "NPC_1", 50, "run", 990, -223, 302, -223},
      {TutorialType::BOSS, 0, 1.2f, 0, "NPC_1", 50, "run", 851, -268, 175, -268},
      {TutorialType::PRACTICE_1, 0, 1.2f, 0, "NPC_1", 50, "run", -271, -300, 229, -60},
  };
  for (const Case& c : cases) {
    const TutorialData data = TutorialData::Of(c.type);
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(data.type(), c.type);
    EXPECT_EQ(data.npcDir(), c.dir);
    EXPECT_FLOAT_EQ(data.movingSec(), c.walk);
    EXPECT_FLOAT_EQ(data.delay(), c.delay);
    EXPECT_EQ(data.npcCode(), c.npc);
    EXPECT_FLOAT_EQ(data.npcSize(), c.size);
    EXPECT_EQ(data.startAni(), c.startAni);
    EXPECT_FLOAT_EQ(data.startPosX(), c.startX);
    EXPECT_FLOAT_EQ(data.startPosY(), c.startY);
    EXPECT_FLOAT_EQ(data.endPosX(), c.endX);
    EXPECT_FLOAT_EQ(data.endPosY(), c.endY);
  }
  // The samples above cover only some lessons; this loop runs from 0 to kTutorialTypeCount - 1, so
  // a row added or moved out of step with the enum fails here.
  for (int type = 0; type < kTutorialTypeCount; ++type) {
    EXPECT_EQ(static_cast<int>(TutorialData::Of(static_cast<TutorialType>(type)).type()), type) << "rows in order";
  }
}

TEST(TutorialData, AnUnknownGuideHasNoSizeOrAnimation) {
  // Calling the constructor directly lets the test pass a guide code of its own choosing.
  const TutorialData data(TutorialType::GUILD, 0, 1, 0, "NPC_9");
  EXPECT_EQ(data.npcSize(), 0);
  EXPECT_EQ(data.startAni(), "");
}

// The group joins a guide prefix to a keyword, and the prefix need not repeat the guide's number:
// NPC_5 gives NPC01 and NPC_8 gives NPC02. NPC_3 gets an empty group even though its animation
// contains "happy".
TEST(TutorialVoice, TheFirstKeywordOfTheAnimationPicksTheGuidesVoiceGroup) {
  const struct {
    const char* npc;
    const char* animation;
    const char* group;
  } cases[] = {
      {"NPC_1", "npc_love_01", "NPC01_LOVE"},
      {"NPC_2", "emotion_happy", "NPC02_HAPPY"},
      // "happy" comes before "idle" in the order of keywords.
      {"NPC_5", "idle_happy", "NPC01_HAPPY"},
      {"NPC_8", "emotion_confusion", "NPC02_CONFUSION"},
      // Without a keyword, the group is named after the animation.
      {"NPC_1", "wave", "NPC01_wave"},
      {"NPC_3", "emotion_happy", ""},
      {"NPC", "emotion_happy", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UIPopupTutorial::VoiceGroupOf(c.npc, c.animation), c.group) << c.npc << " " << c.animation;
  }
}

}  // namespace
}  // namespace tambrel
