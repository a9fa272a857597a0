#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

class Image;
class Label;
class UITimer;

// One entry of the shop's tab list: a coloured back, an icon, a name, and perhaps a badge, a second line and a
// countdown. The panel sets every tab up again on each refresh.
class UIShopTab final : public UICustomToggle {
  COMPONENT(UIShopTab, UICustomToggle);

 public:
  enum class ShopTabType { BLUE, PURPLE, YELLOW };
  BOOST_DESCRIBE_NESTED_ENUM(ShopTabType, BLUE, PURPLE, YELLOW)

  void Init(ShopTabType type, const std::string& icon, const std::string& text, int order,
            const std::string& imagePackageEventKey = "");
  void SetBadge(const std::string& text);
  // A badge that shows a count keeps it.
  void SetNewBadge();
  void SetDesc(const std::string& text);
  // A deadline, as DeadlineIn gives it.
  void SetTimer(int deadline, Callback<> onComplete);
  void SetToggle(bool isOn);
  void Disable() { SetActive(false); }

  int orderIndex() const { return _orderIndex; }
  const std::string& GetImagePackageEventKey() const { return imagePackageEventKey; }

  Ref<Image> sprBackground;
  Ref<Image> sprIcon;
  Ref<Image> sprIconBackground;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
  Ref<Label> lblName;
  Ref<Label> lblDesc;
  Ref<UITimer> uiTimer;
  Ref<Image> sprTimer;
  Ref<Image> sprTimer2;

 private:
  void MoveNameUp();

  ShopTabType tabType = ShopTabType::BLUE;
  int _orderIndex = 0;
  std::string imagePackageEventKey;
};

}  // namespace tambrel
