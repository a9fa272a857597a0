#pragma once

namespace tambrel {

// The kinds of the runner's shots.
enum class BulletType {
  None,
  AutoFireball,
  AutoBubble,
  AutoR007Bullet,
  AutoBoomerang_1,
  AutoBoomerang_2,
  AutoBoomerang_3,
  AutoBoomerang_4,
  AutoBoomerang_5,
  AutoBoomerang_6,
};

}  // namespace tambrel
