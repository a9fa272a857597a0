#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

class Image;
class Label;

// One of the guild panel's tabs: an icon and a name in an on and an off look, and a count badge.
class UIGuildTab final : public UICustomToggle {
  COMPONENT(UIGuildTab, UICustomToggle);

 public:
  void Init(std::string_view icon, std::string onText, std::string offText);
  // Hides the badge, and puts it where the look of that state has its corner.
  void SetToggle(bool isOn);
  void SetBadge(std::string text);

 private:
  Ref<Image> sprOnIcon, sprOffIcon;
  Ref<Label> lblOnText, lblOffText;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
};

}  // namespace tambrel
