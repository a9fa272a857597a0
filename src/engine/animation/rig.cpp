#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig_reader.h"
#include "engine/assets/assets.h"

namespace tambrel {

glm::mat3 Placement::Matrix() const {
  const float sine = std::sin(rotation * kDegToRad);
  const float cosine = std::cos(rotation * kDegToRad);
  return {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(position, 1)};
}

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
  const std::string asset = std::string(name).append(kSuffix);
  return Assets::Current().Load<const Rig>(asset, [&](const std::string& text) {
    return std::make_shared<const Rig>(ReadRig(ParseXml(asset, text), &Rig::Load));
  });
}

int Rig::PartCount() const { return 1 + static_cast<int>(std::ranges::count(drawOrder, kSplit)); }

std::vector<std::string> Rig::SpriteCandidates(int sprite, const RigSkin& skin) const {
  const std::string& plain = spriteNames[sprite];
  const std::string skinned = skin.prefix + plain + skin.suffix;
  return {spritePrefix + skinned, skinned, spritePrefix + plain, plain};
}

bool ParseField(std::string_view name, std::shared_ptr<const Rig>& rig) {
  rig = Rig::Load(name);
  return rig != nullptr;
}

}  // namespace tambrel
