// Measures what a frame costs, and prints the figures as "name value" lines. Times are medians, in milliseconds.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/boss_pico_wave.h"
#include "bench/camp.h"
#include "bench/card_table.h"
#include "bench/cube_stage.h"
#include "bench/friends_popup.h"
#include "bench/game.h"
#include "bench/ghost_jackpot.h"
#include "bench/guild_chat.h"
#include "bench/modes.h"
#include "bench/race.h"
#include "bench/relay.h"
#include "bench/server.h"
#include "bench/server_mix.h"
#include "bench/session.h"
#include "bench/starfish_bonus.h"
#include "bench/tutorial_overlay.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

// The count is spelled out in the figures' names, sprites_5000 and, for two groups, sprites_10000,
// so a change here needs those strings changed as well.
constexpr int kSprites = 5000;
constexpr int kInactiveNodes = 50000;
constexpr int kSpriteKinds = 8;
constexpr int kSpritePixels = 64;
constexpr int kLayers = 8;
// Frames timed for each median. At the bench's fixed step of 1/60 s they cover one second of game
// time.
constexpr int kFrames = 60;
constexpr int kRounds = 20;
constexpr glm::ivec2 kScreen{1280, 720};
// Half the view in world units. The width follows from the screen's shape: 15 * 1280 / 720 is
// about 26.67, cut here to 26.6.
constexpr Vec2 kHalfView{26.6f, 15.0f};

// Flies across the view and turns back at its edges.
class Drifter final : public Component {
  COMPONENT(Drifter, Component);

 public:
  void Update() override {
    const Vec3 position = GetNode().LocalPosition() + velocity * Time::Delta();
    for (const int axis : {0, 1}) {
      // The sign is set towards the centre rather than flipped. At x = 26.7 a velocity of 8
      // becomes -8, and if the next step still ends outside, it stays -8; a plain negation would
      // send the node out again and could leave it trembling at the edge.
      if (std::abs(position[axis]) > kHalfView[axis]) velocity[axis] = std::copysign(velocity[axis], -position[axis]);
    }
    GetNode().SetLocalPosition(position);
  }

  Vec3 velocity;
};

DEFINE_COMPONENT(Drifter) { FIELDS(velocity); }

TexturePtr MakeTexture(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // The casts wrap at 256, so a 1024 pixel wide picture repeats its gradient four times across.
    for (int x = 0; x < width; ++x) picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200, 160};
  }
  return Texture::FromPicture("bench", std::move(picture));
}

SpriteCollectionPtr MakeCollection() {
  Atlas atlas{.pageCount = 1, .artUnitsPerUnit = 20};
  // The index is a float so that the divisions below keep their fractions: kind 3 gets the strip
  // from u = 0.375 to 0.5. With an int both ends would be cut to whole numbers.
  for (float i = 0; i < kSpriteKinds; ++i) {
    atlas.sprites.push_back({.name = fmt::format("{}", i),
                             .uv = {{i / kSpriteKinds, 0}, {(i + 1) / kSpriteKinds, 1}},
                             .size = Vec2(kSpritePixels / 2.0f)});
  }
  const auto collection = std::make_shared<SpriteCollection>("bench", std::move(atlas));
  // All kinds lie side by side on this one page, 8 * 64 = 512 pixels wide and 64 high.
  collection->SetPage(0, MakeTexture(kSpriteKinds * kSpritePixels, kSpritePixels));
  return collection;
}

// A world with the stage's camera, to be filled and then timed.
class Scene {
 public:
  Scene() {
    // The same seed for each scene gives the same places and speeds on every run, so that figures
    // can be compared between runs.
    Random::Seed(1);
    Screen::SetSize(kScreen.x, kScreen.y);
    camera = Node::Create("camera")->AddComponent<Camera>();
    camera->orthographicSize = kHalfView.y;
  }

  // Returns the parent of the new nodes, so that a caller can switch them on and off together or
  // go through them one by one.
  Ref<Node> AddSprites(int count) {
    const Ref<Node> group = Node::Create("sprites");
    const auto within = [](float limit) { return Random::Range(-limit, limit); };
    for (int i = 0; i < count; ++i) {
      const Ref<Node> node = Node::Create("sprite", group);
      node->SetLocalPosition(within(kHalfView.x), within(kHalfView.y), within(1));
      // No speed in z: each sprite keeps the depth it was given, and the order in depth does not
      // change between frames.
      node->AddComponent<Drifter>()->velocity = {within(10), within(10), 0};
      node->AddComponent<Sprite>()->SetSprite(collection, collection->Sprites()[i % kSpriteKinds].name);
    }
    return group;
  }

  void AddLayers(int count) {
    // One texture serves all the layers, so adding layers adds area to fill and no further
    // pictures.
    const TexturePtr texture = MakeTexture(1024, 1024);
    for (int i = 0; i < count; ++i) {
      const Ref<Quad> quad = Node::Create("layer")->AddComponent<Quad>();
      quad->texture = texture;
      // The camera's orthographicSize is half the view's height, hence the doubling: a layer
      // measures 53.2 by 30 units.
      quad->size = kHalfView * 2.0f;
    }
  }

  void AddEffect() {
    camera->GetNode().AddComponent<CameraEffect>()->shader =
        std::make_shared<Shader>("bench", "vec4 Shade(vec2 uv) { return Frame(uv).bgra; }");
  }

  // Update and batching alone without a device; with one, until the pixels have been read back.
  double FrameMilliseconds(GlDevice* device = nullptr) {
    std::vector<double> times(kFrames);
    for (double& time : times) {
      const auto start = std::chrono::steady_clock::now();
      // A fixed step, whatever the frame really took: the drifters move equally far on a slow
      // machine and a fast one.
      world.BeginFrame(1.0f / 60.0f);
      world.Simulate();
      stats = DrawFrame(device);
      // This belongs inside the timed span. GL may queue its commands and return early, and
      // reading the pixels back makes the frame wait until they are drawn.
      if (device) device->Capture();
      world.EndFrame();
      time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // With 60 sorted times this is index 30, the upper of the two middle ones; they are not
    // averaged.
    return times[times.size() / 2];
  }

  // Overwritten by each frame, so it describes the last frame of the latest FrameMilliseconds
  // call.
  FrameStats stats;

 private:
  // Declared ahead of the collection and the camera, so it is constructed before them and
  // destroyed after them.
  World world;
  SpriteCollectionPtr collection = MakeCollection();
  Ref<Camera> camera;
};

// Four significant digits: 12.3456 is printed as 12.35.
void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

void MeasureSprites() {
  Scene scene;
  scene.AddSprites(kSprites);
  const Ref<Node> secondHalf = scene.AddSprites(kSprites);
  // The two sizes take turns and each keeps its best round, so that other work on the machine does not skew the ratio.
  double once = std::numeric_limits<double>::max();
  double twice = once;
  for (int round = 0; round < kRounds; ++round) {
    secondHalf->SetActive(true);
    twice = std::min(twice, scene.FrameMilliseconds());
    // The smaller size goes second in each round. The stats printed below come from the last frame
    // drawn, so they describe 5000 sprites and not 10000.
    secondHalf->SetActive(false);
    once = std::min(once, scene.FrameMilliseconds());
  }
  Print("sprites_5000_drawn", scene.stats.renderers);
  Print("sprites_5000_draw_calls", scene.stats.drawCalls);
  Print("sprites_5000_ms", once);
  Print("sprites_10000_ms", twice);
  // About 2 means that the cost grows in line with the count: 2 ms and 4.4 ms would give 2.2, a
  // little worse than that.
  Print("sprites_doubling_ratio", twice / once);
}

void MeasureInactiveNodes() {
  Scene scene;
  // Taken before any sprite is added, as the figure to hold the inactive nodes' time against.
  Print("empty_frame_ms", scene.FrameMilliseconds());
  const Ref<Node> group = scene.AddSprites(kInactiveNodes);
  // Each node is switched off by itself while the group stays active, so it is not one inactive
  // parent that hides them all.
  for (const Ref<Node>& node : group->Children()) node->SetActive(false);
  Print("inactive_50000_ms", scene.FrameMilliseconds());
}

// What the additions cost to rasterise at 1280 by 720, over an empty frame.
template <class Fill>
double RasterMilliseconds(Fill fill) {
  Scene scene;
  const Window window({.title = "tambrel-bench", .size = kScreen, .offscreen = true});
  // Made after the window and therefore destroyed before it, while the window still exists.
  GlDevice device;
  const double empty = scene.FrameMilliseconds(&device);
  fill(scene);
  // Both times are whole frames, so the difference also holds the updating and batching of what
  // was added. For a very cheap addition, noise can bring it below zero.
  return scene.FrameMilliseconds(&device) - empty;
}

void MeasureRasterising() {
  Print("raster_sprites_5000_ms", RasterMilliseconds([](Scene& scene) { scene.AddSprites(kSprites); }));
  // The time of eight layers is shared out to give that of one: 24 ms together would be printed as
  // 3.
  Print("raster_full_layer_ms", RasterMilliseconds([](Scene& scene) { scene.AddLayers(kLayers); }) / kLayers);
  Print("raster_effect_ms", RasterMilliseconds([](Scene& scene) { scene.AddEffect(); }));
}

// Each part by the name that its lines begin with. With names given, only those parts are measured.
struct Part {
  std::string_view name;
  // Returns false if the part failed, which makes the exit code 1.
  bool (*measure)();
};

// Parts run in this order, whatever the order of the arguments. Those that run in a process of
// their own come first, because MeasureModesApart has to be called before this process has started
// anything; a new part of that kind belongs above "sprites". The lambdas return true in any case,
// so a fault in their parts reaches the exit code through TakeFaults alone.
const Part kParts[] = {
    {"session", MeasureSessionApart},
    {"modes", MeasureModesApart},
    {"camp", MeasureCampApart},
    {"friends", MeasureFriendsPopupApart},
    {"guild_chat", MeasureGuildChatApart},
    {"tutorial_overlay", MeasureTutorialOverlayApart},
    {"boss_pico_wave", MeasureBossPicoWaveApart},
    {"ghost_jackpot", MeasureGhostJackpotApart},
    {"card_table", MeasureCardTableApart},
    {"starfish_bonus", MeasureStarfishBonusApart},
    {"cube", MeasureCubeStageApart},
    {"race", MeasureRaceApart},
    {"sprites", [] { return MeasureSprites(), true; }},
    {"inactive", [] { return MeasureInactiveNodes(), true; }},
    {"raster", [] { return Guarded("rasterising", MeasureRasterising), true; }},
    {"game", [] { return Guarded("playing", MeasureGame), true; }},
    {"server", [] { return Guarded("serving", MeasureServer), true; }},
    {"server_mix", [] { return Guarded("serving many", MeasureServerMix), true; }},
    {"relay", [] { return Guarded("relaying", MeasureRelayUnderChat), true; }},
};

}  // namespace
}  // namespace tambrel

int main(int argc, char** argv) {
  using namespace tambrel;
  const std::vector<std::string_view> asked(argv + 1, argv + argc);
  // Looked for among all the arguments, so it wins over part names given beside it and nothing is
  // measured.
  if (std::ranges::find(asked, "--help") != asked.end()) {
    fmt::print("tambrel-bench [PART...]: measures every part, or only those named:");
    for (const Part& part : kParts) fmt::print(" {}", part.name);
    fmt::print("\n");
    return 0;
  }
  bool isSound = true;
  for (const Part& part : kParts) {
    // Names are compared whole: "server" does not also run "server_mix".
    if (!asked.empty() && std::ranges::find(asked, part.name) == asked.end()) continue;
    // The call stands to the left of &&, so that a part that failed does not keep the later ones
    // from running.
    isSound = part.measure() && isSound;
  }
  return TakeFaults().empty() && isSound ? 0 : 1;
}
