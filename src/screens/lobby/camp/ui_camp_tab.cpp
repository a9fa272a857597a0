/*
 * Draws one camp tab in its chosen or unchosen look and decides whether its badge shows. Refresh
 * sets position, scale and visibility afresh from its arguments and asks GameData again about the
 * badge, so it has to run again whenever the choice or the player's objects change.
 */
#include "screens/lobby/camp/ui_camp_tab.h"

#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {
namespace {

constexpr float kIconOffScale = 0.8f;
constexpr float kBadgeOnScale = 0.9f;
constexpr float kBadgeOffScale = 0.8f;

bool HasOpenable(int state) {
  const GameData& data = GameData::Get();
  switch (state) {
    case 1: return data.IsExistOpenableCharacter();
    case 2: return data.IsExistOpenableRide();
    case 3: return data.IsExistOpenablePet();
    case 4: return data.IsExistOpenableCapsule();
    default: return false;
  }
}

}  // namespace

DEFINE_COMPONENT(UICampTab) { FIELDS(goIcon, textureIcon, goOn, goOff, objBadge); }

void UICampTab::OnDestroy() {
  Base::OnDestroy();
  goIcon = nullptr;
  textureIcon = nullptr;
  goOn = nullptr;
  goOff = nullptr;
  objBadge = nullptr;
}

void UICampTab::Refresh(int state, const std::string& id, bool isOn) {
  // An empty id leaves the previous picture in place.
  if (!id.empty()) textureIcon->texture = ResourceManager::GetFaceImage(id);
  goOn->SetActive(isOn);
  goOff->SetActive(!isOn);
  // Unchosen, the icon returns to its parent's origin; both places are absolute, so repeated
  // switching adds up no offset.
  goIcon->SetLocalPosition(isOn ? goIconOnVec : Vec3(0));
  goIcon->SetLocalScale(Vec3(isOn ? 1.0f : kIconOffScale));
  objBadge->SetLocalScale(Vec3(isOn ? kBadgeOnScale : kBadgeOffScale));
  objBadge->SetLocalPosition(isOn ? badgeOnVec : badgeOffVec);
  objBadge->SetActive(HasOpenable(state));
}

}  // namespace tambrel
