#include "screens/social/ui_guild_tab.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

// Where the badge sits on the corner of the wide look and of the narrow one.
const Vec3 kBadgeOn{-20, -30, 0};
const Vec3 kBadgeOff{-50, -40, 0};

}  // namespace

DEFINE_COMPONENT(UIGuildTab) { FIELDS(sprOnIcon, sprOffIcon, lblOnText, lblOffText, objBadge, lblBadge); }

void UIGuildTab::Init(std::string_view icon, std::string onText, std::string offText) {
  sprOnIcon->SetSprite(icon);
  sprOffIcon->SetSprite(icon);
  lblOnText->SetText(std::move(onText));
  lblOffText->SetText(std::move(offText));
  objBadge->SetActive(false);
}

void UIGuildTab::SetToggle(bool isOn) {
  UICustomToggle::SetToggle(isOn);
  objBadge->SetLocalPosition(isOn ? kBadgeOn : kBadgeOff);
  objBadge->SetActive(false);
}

void UIGuildTab::SetBadge(std::string text) {
  lblBadge->SetText(std::move(text));
  objBadge->SetActive(true);
}

}  // namespace tambrel
