#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/atlas.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"

namespace tambrel {

// A world in which templates, rigs and clips are written in the test itself.
class AnimationFixture : public testing::Test {
 protected:
  static void Mount(std::string name, std::string text) {
    Assets::Current().MountFiles({{std::move(name), std::move(text)}});
  }

  // Square sprites with the pivot in the middle, each given by its name and its side.
  static void MountCollection(const std::string& name, std::initializer_list<std::pair<std::string, float>> sprites) {
    Atlas atlas;
    atlas.pageCount = 1;
    for (const auto& [spriteName, side] : sprites) {
      SpriteFrame& sprite = atlas.sprites.emplace_back();
      sprite.name = spriteName;
      sprite.size = Vec2(side);
    }
    Mount(name + ".atlas", WriteAtlas(atlas));
  }

  static Ref<Node> Load(std::string xml) {
    Mount("Sample.prefab", std::move(xml));
    return Templates::Instantiate("Sample");
  }

  World world;
};

}  // namespace tambrel
