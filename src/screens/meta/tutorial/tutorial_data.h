#pragma once

#include <string>

namespace tambrel {

// One kind of guided lesson. The values are stored nowhere but name the text keys and the overlay's groups.
enum class TutorialType {
  FORCE_0 = 0,
  FORCE_1 = 1,
  FORCE_2 = 2,
  FORCE_3 = 3,
  FORCE_4 = 4,
  FORCE_5 = 5,
  FORCE_6 = 6,
  FORCE_7 = 7,
  FORCE_8 = 8,
  FORCE_9 = 9,
  FORCE_10 = 10,
  FORCE_11 = 11,
  FORCE_12 = 12,
  PRACTICE_0 = 13,
  SPECIAL_0 = 14,
  BOSS = 15,
  GUILD = 16,
  SPECIAL_1 = 17,
  PRACTICE_1 = 18,
};
inline constexpr int kTutorialTypeCount = 19;

// The ids of the steps that the server keeps as completed.
namespace TutorialStep {
inline constexpr char TUTO_FORCE_START[] = "TUTO_START";
inline constexpr char TUTO_FORCE_BOX[] = "TUTO_CHAMP2";
inline constexpr char TUTO_FORCE_SHOP[] = "TUTO_SHOP";
inline constexpr char TUTO_FORCE_CAMP[] = "TUTO_CAMP";
inline constexpr char TUTO_FORCE_CHAMP1[] = "TUTO_CHAMP1";
inline constexpr char TUTO_GUILD[] = "TUTO_GUILD";
inline constexpr char TUTO_PRACTICE[] = "TUTO_PRACTICE";
// The server adds it by itself once the four forced steps are done.
inline constexpr char TUTO_FORCE_CHAMP3[] = "TUTO_CHAMP3";
}  // namespace TutorialStep

// How a lesson's guide comes on: who, facing which way, and the walk from where to where in the overlay.
class TutorialData {
 public:
  TutorialData() = default;
  TutorialData(TutorialType type, int npcDir, float movingSec, float delay, std::string npcCode);

  // The built-in row of a type.
  static TutorialData Of(TutorialType type);

  void SetPos(float startX, float startY, float endX, float endY);

  TutorialType type() const { return _type; }
  float movingSec() const { return _movingSec; }
  float delay() const { return _delay; }
  int npcDir() const { return _npcDir; }
  float npcSize() const { return _npcSize; }
  const std::string& npcCode() const { return _npcCode; }
  const std::string& startAni() const { return _startAni; }
  float startPosX() const { return _startX; }
  float startPosY() const { return _startY; }
  // Not used by a type without a walk, which ends where it starts.
  float endPosX() const { return _endX; }
  float endPosY() const { return _endY; }

 private:
  TutorialType _type = TutorialType::FORCE_0;
  float _movingSec = 0;
  float _delay = 0;
  int _npcDir = 1;
  float _npcSize = 0;
  std::string _npcCode;
  std::string _startAni;
  float _startX = 0;
  float _startY = 0;
  float _endX = 0;
  float _endY = 0;
};

}  // namespace tambrel
