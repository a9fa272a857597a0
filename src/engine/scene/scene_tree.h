#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace tambrel {

// Owns every node of the world. The game reaches it through Node and Scenes.
class SceneTree {
 public:
  SceneTree();

  // The unnamed node whose children are the top of the scene.
  Node& Top() { return top; }
  // Never active: the home of the nodes that templates are cloned from.
  Node& Shelf() { return shelf; }

  void DestroyScene();
  void DestroyEverything();
  void RunDeferredDestroys();
  // Frees the memory of destroyed nodes. Nothing of theirs may be running.
  void FreeDestroyed();

 private:
  friend class Node;

  Node top;
  Node shelf;
  std::vector<Ref<Node>> doomed;
  std::vector<std::unique_ptr<Node>> destroyed;
  // Components waiting for their hooks. Hooks cause more of the same, so it is used as a stack.
  std::vector<Component*> notifying;
};

}  // namespace tambrel
