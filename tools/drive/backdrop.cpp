/*
 * Paints a sky and a ground band behind the scene, on a layer and camera of their own. Create sets
 * both up, and Draw works in heights from 0 to 1, so that `horizon` is a share of the screen.
 */
#include "drive/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/screen.h"

namespace tambrel {
namespace {

// Middle tones, against which both white text and dark outlines can be judged.
constexpr Color kSkyTop = Color::FromRgb(0x6FA8DC);
constexpr Color kSkyBottom = Color::FromRgb(0xC4E2F2);
constexpr Color kGroundTop = Color::FromRgb(0xA9D3A0);
constexpr Color kGroundBottom = Color::FromRgb(0x86B98A);

// The corners go round from the bottom left, and the colours blend from `below` to `above`.
void AddBand(DrawList& list, float bottom, float top, Color below, Color above) {
  const float half = Screen::Aspect() / 2;
  const Vertex corners[] = {{{-half, bottom, 0}, {}, below},
                            {{half, bottom, 0}, {}, below},
                            {{half, top, 0}, {}, above},
                            {{-half, top, 0}, {}, above}};
  list.AddQuads(corners);
}

}  // namespace

DEFINE_COMPONENT(Backdrop) {}

Ref<Backdrop> Backdrop::Create(Ref<Node> parent) {
  const Ref<Node> node = Node::Create("Backdrop", parent);
  node->SetLayer(OwnLayer());
  const Ref<Camera> camera = Node::Create("Camera", node)->AddComponent<Camera>();
  // Centred on 0.5 and reaching 0.5 each way, the view spans exactly the 0 to 1 that Draw fills.
  camera->GetNode().SetLocalY(0.5f);
  camera->orthographicSize = 0.5f;
  camera->depth = -1000;
  camera->layers = LayerMask::Of(OwnLayer());
  return node->AddComponent<Backdrop>();
}

std::optional<Bounds> Backdrop::WorldBounds() { return Bounds{{0, 0.5f, 0}, {Screen::Aspect() / 2, 0.5f, 0}}; }

void Backdrop::Draw(DrawList& list) {
  // Both bands meet at `horizon`. At its default of 0 the ground has no height, and the sky fills
  // the screen.
  AddBand(list, horizon, 1, kSkyBottom, kSkyTop);
  AddBand(list, 0, horizon, kGroundBottom, kGroundTop);
}

}  // namespace tambrel
