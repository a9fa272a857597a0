#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;

// One of today's battle slots: its hours, its type and title, and its difficulty.
class UIcontentBattleInfo final : public Component {
  COMPONENT(UIcontentBattleInfo, Component);

 public:
  // From today's slot at `index`; a missing slot, or one whose type has no row, empties the row.
  void Init(int index, bool nowBattleInfo = false);
  // Whether the slot is the battle that the server announces now.
  bool IsNowBattleInfo() const { return isNowBattleInfo; }

 private:
  void Clear();

  Ref<Label> lblStartTime, lblEndTime;
  Ref<Label> lblHourText1, lblHourText2;
  Ref<Image> sprBattleIcon, sprBattleSubIcon;
  Ref<Label> lblBattle, lblBattleSub, lblDifficulty;
  bool isNowBattleInfo = false;
};

// The part of a localised battle title before its subtitle.
std::string BattleTitleText(std::string_view titleKey);

}  // namespace tambrel
