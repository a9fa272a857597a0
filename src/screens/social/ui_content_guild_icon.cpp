/*
 * Shows one guild mark and switches its scale and depth together as it enters or leaves the
 * middle.
 */
#include "screens/social/ui_content_guild_icon.h"

#include "core/web/state/guild_data.h"
#include "engine/widgets/image.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentGuildIcon) { FIELDS(scaleTransform, sprGuildIcon); }

void UIContentGuildIcon::RefreshData(int index) {
  SetActive(true);
  sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(GuildData::GetGuildIconString(index)));
  isCenter = false;
  // Called directly because SetCenter(false) would return early, isCenter being false already, and
  // leave the scale of an earlier middle mark.
  ChangeScale(false);
}

void UIContentGuildIcon::SetCenter(bool flag) {
  if (flag == isCenter) return;
  ChangeScale(flag);
  isCenter = flag;
}

void UIContentGuildIcon::ChangeScale(bool center) {
  const float scale = center ? CenterScale : NormalScale;
  scaleTransform->SetLocalScale(Vec3(scale, scale, 1));
  sprGuildIcon->SetDepth(center ? CenterDepth : NormalDepth);
}

}  // namespace tambrel
