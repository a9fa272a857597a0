#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/rig_reader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_collection.h"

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

const SpriteFrame* Rig::FindSprite(int sprite, const RigSkin& skin, const SpriteCollection& sprites) const {
  if (sprite == kNoSprite) return nullptr;
  for (const std::string& name : SpriteCandidates(sprite, skin)) {
    if (const SpriteFrame* frame = sprites.FindSprite(name)) return frame;
  }
  return nullptr;
}

void Rig::CheckSprites(const SpriteCollection& sprites) const {
  const auto check = [&](const RigSkin& inSkin, int slot, int sprite) {
    if (sprite == kNoSprite || slots[slot].optional || FindSprite(sprite, inSkin, sprites)) return;
    throw std::invalid_argument(fmt::format("the collection '{}' has no sprite '{}' for the slot '{}'", collection,
                                            spriteNames[sprite], slots[slot].name));
  };
  const RigSkin& plain = skins.front();
  for (int slot = 0; slot < std::ssize(slots); ++slot) check(plain, slot, slots[slot].sprite);
  for (const RigSkin& each : skins) {
    for (const RigSkin::Slot& change : each.slots) check(each, change.slot, change.sprite.value_or(kNoSprite));
  }
  for (const RigAnimation& each : animations) {
    for (const RigTimeline& timeline : each.timelines) {
      if (timeline.property != RigTimeline::Property::Sprite) continue;
      for (const Keys::Key& key : timeline.keys.All()) check(plain, timeline.target, ToInt(key.value.x));
    }
  }
}

bool ParseField(std::string_view name, std::shared_ptr<const Rig>& rig) {
  rig = Rig::Load(name);
  return rig != nullptr;
}

}  // namespace tambrel
