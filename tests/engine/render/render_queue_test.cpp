/*
 * Tests how renderers are ordered and how their shapes are gathered into batches, without a
 * graphics device. Two tests change a scene at random for many frames and hold the result of each
 * frame against a second source: a sorted list of depths, or the same sprites drawn by their own
 * Draw. The other two feed a DrawList by hand and compare its batches and indices with values
 * worked out in advance. The random tests name the frame when they fail, since a fault may depend
 * on the changes made in earlier frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/look.h"
#include "engine/render/quad.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Notes its z whenever it is drawn.
class DepthProbe final : public Renderer {
  COMPONENT(DepthProbe, Renderer);

 public:
  std::optional<Bounds> WorldBounds() override { return Bounds{GetNode().WorldPosition(), Vec3(0)}; }
  // The pointer is followed unchecked, so drawn must be set before the first frame. Nothing goes
  // into the list; the order of the calls is the whole result.
  void Draw(DrawList&) override { drawn->push_back(GetNode().WorldPosition().z); }

  std::vector<float>* drawn = nullptr;
};

DEFINE_COMPONENT(DepthProbe) {}

// Counts the times it is asked to draw.
class CountedSprite final : public Sprite {
  COMPONENT(CountedSprite, Sprite);

 public:
  // The output stays that of a plain Sprite. Only sprites that the queue does not draw from its
  // own copy come through here, so the count tells which way was taken.
  void Draw(DrawList& list) override {
    ++draws;
    Sprite::Draw(list);
  }

  // Shared by all the sprites, so it has to be zeroed before the pass that is to be counted.
  static inline int draws = 0;
};

DEFINE_COMPONENT(CountedSprite) {}

// What one camera's list holds once finished.
struct Shapes {
  // Copies, because the DrawList they come from ends with DrawForCamera.
  std::vector<PackedVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<std::pair<Texture*, uint32_t>> batches;  // Texture and index count.
};

// Runs the queue for one camera without stepping the world, so two calls in a row see the same
// scene apart from what the caller changes between them. The queue belongs to the world and
// outlives the call, while the list is new each time. Finish has to come before the vertices,
// indices and batches are read.
Shapes DrawForCamera(const Camera& camera) {
  RenderQueue& queue = WorldState<RenderQueue>();
  queue.Refresh();
  DrawList list;
  list.SetView(camera.ViewProjection());
  queue.Submit(camera, list.View(), list);
  list.Finish();
  Shapes shapes{{list.Vertices().begin(), list.Vertices().end()}, {list.Indices().begin(), list.Indices().end()}};
  for (const Batch& batch : list.Batches()) shapes.batches.emplace_back(batch.state.texture, batch.indexCount);
  return shapes;
}

// Values are compared exactly, with no tolerance. The sizes are asserted first because the loop
// indexes both lists by the length of one. A failed ASSERT leaves only this function, so the
// calling test goes on to its next frame.
void ExpectSameShapes(const Shapes& plain, const Shapes& full, int frame) {
  ASSERT_EQ(plain.vertices.size(), full.vertices.size()) << "frame " << frame;
  for (size_t i = 0; i < plain.vertices.size(); ++i) {
    const PackedVertex& a = plain.vertices[i];
    const PackedVertex& b = full.vertices[i];
    ASSERT_TRUE(a.world == b.world && a.uv == b.uv && a.color == b.color && a.tone == b.tone && a.mode == b.mode)
        << "frame " << frame << ", vertex " << i;
  }
  EXPECT_EQ(plain.indices, full.indices) << "frame " << frame;
  EXPECT_EQ(plain.batches, full.batches) << "frame " << frame;
}

TEST(RenderQueue, DrawsEachLiveRendererOnceFarToNearHoweverTheSceneChurns) {
  World world;
  Node::Create("camera")->AddComponent<Camera>();
  std::vector<float> drawn;
  std::vector<Ref<Node>> nodes(60);
  for (int frame = 0; frame < 200; ++frame) {
    for (int changes = Random::Range(0, 30); changes > 0; --changes) {
      Ref<Node>& node = nodes[Random::Range(0, 60)];
      // A slot is empty at the start and after DestroyNow. Its new probe goes straight on to the
      // switch, so it may be hidden or destroyed before it was ever drawn.
      if (!node) {
        node = Node::Create("probe");
        node->AddComponent<DepthProbe>()->drawn = &drawn;
      }
      switch (Random::Range(0, 6)) {
        case 0: node->DestroyNow(); break;
        // Falls through to switch the node off and, two times in three, on again within one frame,
        // which must neither lose the probe nor draw it twice.
        case 1: node->SetActive(false); [[fallthrough]];
        case 2: node->SetActive(Random::Range(0, 3) > 0); break;
        default: node->SetLocalZ(Random::Range(-9.0f, 9.0f));
      }
    }
    std::vector<float> expected;
    for (const Ref<Node>& node : nodes) {
      if (node && node->IsActiveSelf()) expected.push_back(node->LocalPosition().z);
    }
    // Larger z is farther and comes first: depths 5, -3 and 0 are expected as 5, 0, -3. Probes of
    // equal depth may swap unnoticed, as only z is noted.
    std::ranges::sort(expected, std::greater{});
    world.Step();
    drawn.clear();
    // Probes are asked to draw even with no device.
    DrawFrame(nullptr);
    ASSERT_EQ(drawn, expected) << "frame " << frame;
  }
}

// A plain sprite is drawn from the queue's copy of its quad. It must come out as the same sprite does when a neutral
// shader value sends it down the full way, among other kinds, in any pose, and while sprites come, go and move.
TEST(RenderQueue, PlainSpritesDrawWhatTheFullWayDrawsHoweverTheSceneChurns) {
  World world;
  const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
  camera->orthographicSize = 10;
  // With 20 art units to the unit, each 40 by 20 sprite measures 2 by 1 units. Sprites alternate
  // between the two pages, so neighbours in depth often differ in texture.
  Atlas atlas{.pageCount = 2, .artUnitsPerUnit = 20};
  for (int i = 0; i < 4; ++i) {
    atlas.sprites.push_back({.name = std::to_string(i),
                             .page = i % 2,
                             .uv = {{i * 0.25f, 0}, {(i + 1) * 0.25f, 1}},
                             .size = {40, 20},
                             .pivot = {0.25f * i, 0.5f}});
  }
  const auto collection = std::make_shared<SpriteCollection>("plain", std::move(atlas));
  for (int page = 0; page < 2; ++page) collection->SetPage(page, Texture::FromPicture("page", Picture(8, 8)));

  const auto within = [](float limit) { return Random::Range(-limit, limit); };
  std::vector<Ref<CountedSprite>> sprites(50);
  const auto make = [&](Ref<CountedSprite>& sprite) {
    const Ref<Node> node = Node::Create("sprite");
    // Positions reach 12 while the view reaches 10 up and down, so some sprites can lie outside
    // it. Negative scales below add mirrored ones.
    node->SetLocalPosition(within(12), within(12), within(3));
    node->SetLocalAngle(within(180));
    node->SetLocalScale(within(2), within(2));
    sprite = node->AddComponent<CountedSprite>();
    sprite->SetSprite(collection, std::to_string(Random::Range(0, 4)));
    sprite->color = Color(Random::Range(0.0f, 1.0f), 0.5f, 1, Random::Range(0.2f, 1.0f));
    sprite->alpha = Random::Range(0.5f, 1.0f);
    sprite->blend = Random::Range(0, 4) == 0 ? Blend::Add : Blend::Normal;
    sprite->flipX = Random::Range(0, 2) == 0;
    sprite->flipY = Random::Range(0, 3) == 0;
    if (Random::Range(0, 3) == 0) sprite->size = {Random::Range(0.5f, 4.0f), 0};
    if (Random::Range(0, 6) == 0) sprite->fill = Sprite::Fill::Sliced;
    if (Random::Range(0, 8) == 0) sprite->sortingOrder = 1;
  };
  for (Ref<CountedSprite>& sprite : sprites) make(sprite);
  // Another kind of renderer, in the same range of depth, so that quads fall between sprites in
  // the order.
  for (int i = 0; i < 5; ++i) {
    const Ref<Quad> quad = Node::Create("quad")->AddComponent<Quad>();
    quad->GetNode().SetLocalPosition(within(8), within(8), within(3));
    quad->size = {3, 2};
  }

  for (int frame = 0; frame < 40; ++frame) {
    for (int changes = Random::Range(0, 10); changes > 0; --changes) {
      Ref<CountedSprite>& sprite = sprites[Random::Range(0, 50)];
      if (!sprite) {
        make(sprite);
        continue;
      }
      switch (Random::Range(0, 5)) {
        case 0: sprite->GetNode().DestroyNow(); break;
        case 1: sprite->GetNode().SetActive(!sprite->GetNode().IsActiveSelf()); break;
        case 2: sprite->SetEnabled(!sprite->IsEnabled()); break;
        default: sprite->GetNode().SetLocalPosition(within(12), within(12), within(3));
      }
    }
    world.Step();
    for (const Ref<CountedSprite>& sprite : sprites) {
      // The last frame left _Alpha set on the sprites. Without this reset, the first pass would
      // take the full way too and compare it with itself.
      if (sprite) sprite->shaderValues = {};
    }
    CountedSprite::draws = 0;
    const Shapes plain = DrawForCamera(*camera);
    int sliced = 0;
    for (const Ref<CountedSprite>& sprite : sprites) {
      if (!sprite) continue;
      // Sliced sprites may call Draw even without shader values, so those that are live set the
      // limit for the first pass.
      sliced += sprite->fill == Sprite::Fill::Sliced && sprite->IsActiveAndEnabled();
      sprite->shaderValues.SetFloat("_Alpha", 1);
    }
    // An upper limit, as a sliced sprite may go undrawn. With none live, Draw must not have been
    // called at all. The second pass comes after this check and so is not counted.
    EXPECT_LE(CountedSprite::draws, sliced) << "frame " << frame;
    ExpectSameShapes(plain, DrawForCamera(*camera), frame);
  }
}

// A shape joins the batch of its state, or starts one; every change of state between two shapes counts, however it is
// made, and a state that holds a NaN joins nothing, not even the batch it has just made.
TEST(DrawListBatches, EachChangeOfStateBetweenShapesIsSeen) {
  const TexturePtr a = Texture::FromPicture("a", Picture(2, 2));
  const TexturePtr b = Texture::FromPicture("b", Picture(2, 2));
  const Rect left{{-0.9f, -0.5f}, {-0.1f, 0.5f}};
  const Rect right{{0.1f, -0.5f}, {0.9f, 0.5f}};
  DrawList list;
  std::vector<size_t> batchOfShape;
  // Adds a quad and notes the batch that took it, found as the first whose index count changed.
  // From counts 18, 6 to 18, 12 that is batch 1; if none changed, the result is the old number of
  // batches, which is the index of the new one.
  const auto add = [&](const Rect& area) {
    std::vector<uint32_t> before;
    for (const Batch& batch : list.Batches()) before.push_back(batch.indexCount);
    list.AddQuad(area, kWholeTexture, Color::White());
    size_t grown = 0;
    while (grown < before.size() && list.Batches()[grown].indexCount == before[grown]) ++grown;
    batchOfShape.push_back(grown);
  };
  Look nan;
  // NaN is not equal even to itself, so a state that holds it never matches another.
  nan.blur = std::numeric_limits<float>::quiet_NaN();

  list.BeginRenderer(Mat4(1));
  list.SetTexture(a.get());
  add(left);
  add(left);
  // Setting the texture already in use is no change, so the next shape still joins batch 0.
  list.SetTexture(a.get());
  add(left);
  list.SetTexture(b.get());
  add(left);
  list.SetTexture(a.get());
  add(left);  // Over the b shape, so not back into the first batch.
  add(left);
  list.AddClip(ClipArea::FromRect(left, Mat4(1)));
  add(left);
  add(left);
  list.BeginRenderer(Mat4(1));
  add(left);  // No texture and no clip any more.
  list.SetTexture(b.get());
  add(right);  // Clear of the batches since the b one, so back into it.
  add(right);
  list.SetTexture(a.get());
  // A default look leaves the state equal to that of batch 2, and batches 3 and 4 cover only the
  // left, so the right shapes can go back into it.
  list.ApplyLook(Look{}, Bounds{});
  add(right);
  add(right);
  list.ApplyLook(nan, Bounds{});
  add(right);
  add(right);
  add(left);
  EXPECT_EQ(batchOfShape, (std::vector<size_t>{0, 0, 0, 1, 2, 2, 3, 3, 4, 1, 1, 2, 2, 5, 6, 7}));
  std::vector<uint32_t> indexCounts;
  for (const Batch& batch : list.Batches()) indexCounts.push_back(batch.indexCount);
  // Six indices to a quad: batch 2 took four shapes, hence 24.
  EXPECT_EQ(indexCounts, (std::vector<uint32_t>{18, 18, 24, 12, 6, 6, 6, 6}));
}

// A shape that joins an earlier batch puts the list's indices out of the order of its shapes, in one frame and not the
// next.
TEST(DrawListBatches, IndicesFollowTheBatchesInEachFrame) {
  const TexturePtr a = Texture::FromPicture("a", Picture(2, 2));
  const TexturePtr b = Texture::FromPicture("b", Picture(2, 2));
  const Rect left{{-0.9f, -0.5f}, {-0.1f, 0.5f}};
  const Rect right{{0.1f, -0.5f}, {0.9f, 0.5f}};
  struct Shape {
    Texture* texture;
    Rect area;
  };
  // The indices of one quad as two triangles over four vertices; quad(8) gives 8, 9, 10, 10, 11,
  // 8.
  const auto quad = [](uint32_t first) {
    return std::vector<uint32_t>{first, first + 1, first + 2, first + 2, first + 3, first};
  };
  const auto join = [](std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> all;
    for (const std::vector<uint32_t>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::vector<Shape> rejoining{{a.get(), left}, {b.get(), right}, {a.get(), left}};
  const std::vector<Shape> inTurn{{a.get(), left}, {b.get(), right}};
  const struct {
    // Vertices keep the order of the shapes, while indices follow the batches. In rejoining, the
    // third shape starts at vertex 8 but joins the first batch, so its indices come before those
    // of the second shape, which starts at 4.
    std::vector<Shape> shapes;
    std::vector<uint32_t> indices;
  } frames[] = {{rejoining, join({quad(0), quad(8), quad(4)})},
                {inTurn, join({quad(0), quad(4)})},
                {rejoining, join({quad(0), quad(8), quad(4)})},
                {{{b.get(), right}, {a.get(), left}, {b.get(), right}, {a.get(), left}},
                 join({quad(0), quad(8), quad(4), quad(12)})},
                {inTurn, join({quad(0), quad(4)})}};
  // One list serves all the frames, so an order left over from a rejoining frame would show in the
  // next one.
  DrawList list;
  for (size_t frame = 0; frame < std::size(frames); ++frame) {
    list.Clear();
    for (const Shape& shape : frames[frame].shapes) {
      list.BeginRenderer(Mat4(1));
      list.SetTexture(shape.texture);
      list.AddQuad(shape.area, kWholeTexture, Color::White());
    }
    list.Finish();
    EXPECT_THAT(list.Indices(), testing::ElementsAreArray(frames[frame].indices)) << "frame " << frame;
    uint32_t first = 0;
    for (const Batch& batch : list.Batches()) {
      // Batches must lie end to end: in the first frame they start at 0 and 12, with 12 and 6
      // indices.
      EXPECT_EQ(batch.firstIndex, first) << "frame " << frame;
      first += batch.indexCount;
    }
  }
}

}  // namespace
}  // namespace tambrel
