#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/task.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class UIContentBeginnerGuide;
class UIRecycleScroll;

// One suggestion of the beginner guide: an icon on a coloured disc, a line of text and the lobby action of its button.
class BeginnerGuideData {
 public:
  static constexpr char COLOR_GREEN[] = "16b780";
  static constexpr char COLOR_BLUE[] = "188ce0";
  static constexpr char COLOR_PURPLE[] = "9d58ea";
  static constexpr char COLOR_YELLOW[] = "fcb94a";

  // The icon is a sprite whose name begins with "Icon_Mission", or else the face of an object ("C001_C1").
  BeginnerGuideData(std::string icon, std::string color, std::string text, std::string action)
      : _icon(std::move(icon)), _color(std::move(color)), _text(std::move(text)), _action(std::move(action)) {}

  const std::string& icon() const { return _icon; }
  const std::string& color() const { return _color; }
  const std::string& text() const { return _text; }
  const std::string& action() const { return _action; }

 private:
  std::string _icon;
  std::string _color;
  std::string _text;
  std::string _action;
};

// A to-do list for a new player, worked out afresh from the player's state each time it is asked for.
class UIPopupBeginnerGuide final : public UIPopupBase {
  COMPONENT(UIPopupBeginnerGuide, UIPopupBase);

 public:
  static Ref<UIPopupBeginnerGuide> Instance() { return WindowInstance<UIPopupBeginnerGuide>(); }

  static void RefrshGuideDatas();
  // Whether the list, rebuilt now, has anything in it: the lobby shows its guide button only then.
  static bool IsShowBeginnerGuide();
  // Shared by every caller; rebuilt by RefrshGuideDatas.
  static std::vector<std::shared_ptr<BeginnerGuideData>>& beginnerGuideDatas();

  void Open();

  void OnDestroy() override;

  Ref<Label> lblTitle;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentBeginnerGuide>> uiBeginnerGuides;

 private:
  Task RefreshGuideProcess();
  void OnRefreshContent(int row, int dataIndex);

  TaskSlot filling{this};
};

}  // namespace tambrel
