#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

// Notes its z whenever it is drawn.
class DepthProbe final : public Renderer {
  COMPONENT(DepthProbe, Renderer);

 public:
  std::optional<Bounds> WorldBounds() override { return Bounds{GetNode().WorldPosition(), Vec3(0)}; }
  void Draw(DrawList&) override { drawn->push_back(GetNode().WorldPosition().z); }

  std::vector<float>* drawn = nullptr;
};

DEFINE_COMPONENT(DepthProbe) {}

TEST(RenderQueue, DrawsEachLiveRendererOnceFarToNearHoweverTheSceneChurns) {
  World world;
  Node::Create("camera")->AddComponent<Camera>();
  std::vector<float> drawn;
  std::vector<Ref<Node>> nodes(60);
  for (int frame = 0; frame < 200; ++frame) {
    for (int changes = Random::Range(0, 30); changes > 0; --changes) {
      Ref<Node>& node = nodes[Random::Range(0, 60)];
      if (!node) {
        node = Node::Create("probe");
        node->AddComponent<DepthProbe>()->drawn = &drawn;
      }
      switch (Random::Range(0, 6)) {
        case 0: node->DestroyNow(); break;
        case 1: node->SetActive(false); [[fallthrough]];
        case 2: node->SetActive(Random::Range(0, 3) > 0); break;
        default: node->SetLocalZ(Random::Range(-9.0f, 9.0f));
      }
    }
    std::vector<float> expected;
    for (const Ref<Node>& node : nodes) {
      if (node && node->IsActiveSelf()) expected.push_back(node->LocalPosition().z);
    }
    std::ranges::sort(expected, std::greater{});
    world.Step();
    drawn.clear();
    DrawFrame(nullptr);
    ASSERT_EQ(drawn, expected) << "frame " << frame;
  }
}

}  // namespace
}  // namespace tambrel
