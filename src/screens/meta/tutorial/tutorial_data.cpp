/*
 * Turns a lesson type into its guide's entrance: who comes on, how large, with which first
 * animation and along what walk. Of looks the type up in a constant table, lets the constructor
 * derive size and first animation from the guide's code, and then fills in the positions through
 * SetPos. The table never changes, and the caller gets an object of its own.
 */
#include "screens/meta/tutorial/tutorial_data.h"

#include <utility>

namespace tambrel {
namespace {

// A movingSec of 0 means that there is no walk, and the zeros for the end in such a row are
// fillers, not a target.
struct Row {
  TutorialType type;
  int npcDir;
  float movingSec;
  float delay;
  const char* npcCode;
  float startX, startY, endX, endY;
};

// Facing, walk and wait in seconds, guide, and where the walk starts and ends in the overlay.
constexpr Row kRows[kTutorialTypeCount] = {
    {TutorialType::FORCE_0, 1, 1.2f, 0.8f, "NPC_1", -1000, -200, -280, -200},
    {TutorialType::FORCE_1, 1, 0, 0, "NPC_1", -280, -200, 0, 0},
    {TutorialType::FORCE_2, 0, 0.6f, 0, "NPC_1", -280, -200, 221, -263},
    {TutorialType::FORCE_3, 0, 0, 0, "NPC_1", 221, -263, 0, 0},
    {TutorialType::FORCE_4, 1, 0, 0.2f, "NPC_2", -159, -205, 0, 0},
    {TutorialType::FORCE_5, 0, 0, 0, "NPC_1", 141, -266, 0, 0},
    {TutorialType::FORCE_6, 1, 1.2f, 0.5f, "NPC_1", -1000, -284, -271, -284},
    {TutorialType::FORCE_7, 1, 0.8f, 0, "NPC_1", -271, -284, -232, -63},
    {TutorialType::FORCE_8, 1, 1.2f, 0.8f, "NPC_1", -1000, -200, -280, -200},
    {TutorialType::FORCE_9, 1, 1, 0.2f, "NPC_1", -1000, -223, -285, -223},
    {TutorialType::FORCE_10, 0, 1, 0.2f, "NPC_1", 990, -223, 302, -223},
    {TutorialType::FORCE_11, 1, 1, 0.2f, "NPC_1", 302, -223, -180, -253},
    {TutorialType::FORCE_12, 1, 1, 0.5f, "NPC_1", -1000, -214, -280, -214},
    {TutorialType::PRACTICE_0, 1, 1.2f, 0, "NPC_1", -1000, -300, -271, -300},
    {TutorialType::SPECIAL_0, 1, 1.2f, 0, "NPC_1", -1000, -284, -271, -284},
    {TutorialType::BOSS, 0, 1.2f, 0, "NPC_1", 851, -268, 175, -268},
    {TutorialType::GUILD, 0, 0.8f, 0, "NPC_1", 851, -181, 276, -181},
    {TutorialType::SPECIAL_1, 0, 1.2f, 0, "NPC_1", -271, -284, 342, -169},
    {TutorialType::PRACTICE_1, 0, 1.2f, 0, "NPC_1", -271, -300, 229, -60},
};

}  // namespace

// NPC_1 in FORCE_0 gets size 50 and "run", while NPC_2 gets 40 and "idle". A code that is neither
// keeps size 0 and an empty animation name. The positions stay 0 until SetPos is called.
TutorialData::TutorialData(TutorialType type, int npcDir, float movingSec, float delay, std::string npcCode)
    : _type(type), _movingSec(movingSec), _delay(delay), _npcDir(npcDir), _npcCode(std::move(npcCode)) {
  if (_npcCode == "NPC_1") {
    // The camp's guide stands nearer the wheel, so it is drawn smaller.
    _npcSize = type == TutorialType::FORCE_6 || type == TutorialType::FORCE_7 ? 40 : 50;
    _startAni = "run";
  } else if (_npcCode == "NPC_2") {
    _npcSize = 40;
    _startAni = "idle";
  }
}

TutorialData TutorialData::Of(TutorialType type) {
  // The enum value is the index, so the rows must stand in enum order: GUILD is 16 and reads the
  // seventeenth row.
  const Row& row = kRows[static_cast<int>(type)];
  TutorialData data(row.type, row.npcDir, row.movingSec, row.delay, row.npcCode);
  data.SetPos(row.startX, row.startY, row.endX, row.endY);
  return data;
}

void TutorialData::SetPos(float startX, float startY, float endX, float endY) {
  _startX = startX;
  _startY = startY;
  _endX = endX;
  _endY = endY;
}

}  // namespace tambrel
