#pragma once

#include <string>

#include "screens/modes/quick_setting/ui_quick_setting.h"

namespace tambrel {

struct ChallengeDetailData;

// The challenge's team editor. The challenge forces some places and leaves others to the player, whose picks are
// remembered on the device for each challenge.
class UIChallengeSetting final : public UIQuickSetting {
  COMPONENT(UIChallengeSetting, UIQuickSetting);

 public:
  // Without a row every place is empty.
  void Init(const ChallengeDetailData* row);
  // A forced place lists its object's costumes; a free one every object of its kind.
  void Open(TabType tab) override;
  void RefreshLocalSetting(const std::string& id) override;

 private:
  bool IsFree(TabType tab) const;

  std::string missionID;
  bool isCharacter = false;
  bool isRide = false;
  bool isCapsule = false;
  bool isPet = false;
};

}  // namespace tambrel
