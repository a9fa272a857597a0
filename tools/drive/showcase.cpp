/*
 * Puts one template on show under a root of its own, with the scene's drawing trees switched off.
 * The constructor's order matters: essentials start, the scene is hidden, root and backdrop are
 * made, and the subject is staged before it is switched on. Stage decides whether there is a stage
 * camera, and FitCamera does nothing without one. PlayAnimation needs no showcase and works on the
 * tree it is given.
 */
#include "drive/showcase.h"

#include <algorithm>

#include "core/app/essential_object_manager.h"
#include "drive/backdrop.h"
#include "drive/essentials.h"
#include "drive/sight.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/templates/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

// Room around the subject for its animations to move in.
constexpr float kMargin = 1.5f;
// For a subject that shows nothing yet, such as an emitter: half of what the stage's camera takes in.
constexpr float kUsualHalfHeight = 7.5f;

// Managers that show nothing are left running, for the subject may call on them.
void HideScene() {
  for (const Ref<Node>& tree : Scenes::TopNodes()) {
    if (tree && tree->FindComponent<EssentialObjectManager>()) continue;
    if (tree && (tree->GetComponentInChildren<Renderer>() || tree->GetComponentInChildren<Camera>()))
      tree->SetActive(false);
  }
}

// Judged by what comes first: a popup may hold a skeleton, and a runner a name tag.
bool IsMadeOfWidgets(Node& tree) {
  // Stage asks this while the subject is still switched off, so the search has to include inactive
  // nodes. A tree with no renderer, and no panel on its top node, counts as no widgets and goes on
  // the stage.
  const Ref<Renderer> first = tree.GetComponentInChildren<Renderer>(Search::IncludeInactive);
  return tree.FindComponent<Panel>() || (first && first->GetComponent<Widget>());
}

bool Has(const Skeleton& skeleton, std::string_view name) { return skeleton.HasAnimation(name); }
bool Has(const Animator& animator, std::string_view name) { return animator.HasClip(name); }
bool Has(const Sprite& sprite, std::string_view name) {
  return sprite.Collection() && sprite.Collection()->FindClip(name);
}

template <class Player>
int PlayOnEach(Node& tree, std::string_view name) {
  std::vector<Ref<Player>> players = tree.GetComponentsInChildren<Player>();
  std::erase_if(players, [&](const Ref<Player>& player) { return !Has(*player, name); });
  for (const Ref<Player>& player : players) player->Play(name);
  return std::ssize(players);
}

}  // namespace

Showcase::Showcase(std::string_view templatePath) {
  StartEssentials();
  // Has to come before the root is made, or the showcase's own tree could be among the top nodes
  // that get switched off.
  HideScene();
  root = Node::Create("Showcase");
  backdrop = Backdrop::Create(root);
  subject = Templates::Instantiate(templatePath, root, false);
  if (!subject) return;

  if (!subject->GetComponentInChildren<Camera>()) Stage();
  subject->SetActive(true);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->GetNode().IsWithin(backdrop->GetNode())) camera->layers = camera->layers.Without(Backdrop::OwnLayer());
  }
}

Showcase::~Showcase() {
  if (subject) subject->DestroyNow();
  if (root) root->DestroyNow();
}

void Showcase::Stage() {
  const Ref<Camera> camera = Node::Create("Camera", root)->AddComponent<Camera>();
  // For widgets stageCamera stays empty, so FitCamera leaves their camera alone.
  if (!IsMadeOfWidgets(*subject)) {
    stageCamera = camera;
    stageCamera->orthographicSize = kUsualHalfHeight;
  } else if (!subject->GetComponentInChildren<UiRoot>()) {
    const Ref<Node> space = Node::Create("UI", root);
    space->AddComponent<UiRoot>();
    space->AddComponent<Panel>();
    subject->SetParent(space);
  }
}

void Showcase::FitCamera() {
  if (!stageCamera || !subject) return;
  if (const std::optional<Rect> area = DrawnArea(*subject); area && area->Height() > 0) {
    stageCamera->GetNode().SetLocalPosition(Vec3(area->Center(), 0));
    // Half the height that takes in both sides: at an aspect of 2, an area 8 wide and 2 high gives
    // max(2, 4) / 2 * 1.5 = 3, a view 12 wide and 6 high.
    stageCamera->orthographicSize = std::max(area->Height(), area->Width() / Screen::Aspect()) / 2 * kMargin;
  }
  backdrop->horizon = Clamp01(stageCamera->WorldToViewport({}).y);
}

bool PlayAnimation(Node& tree, std::string_view name) {
  // Added up rather than joined with ||, which would stop at the first kind that plays and leave
  // the others still.
  return PlayOnEach<Skeleton>(tree, name) + PlayOnEach<Animator>(tree, name) + PlayOnEach<AnimatedSprite>(tree, name) >
         0;
}

}  // namespace tambrel
