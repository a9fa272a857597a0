/*
 * Holds the two root nodes and carries out scene-wide and postponed destruction.
 */
#include "engine/scene/scene_tree.h"

namespace tambrel {

SceneTree::SceneTree() : top(Node::Key{}, ""), shelf(Node::Key{}, "") { top.activeInHierarchy = true; }

void SceneTree::DestroyScene() {
  for (const Ref<Node>& node : top.Children()) {
    if (node && !node->keptAcrossScenes) node->DestroyNow();
  }
}

void SceneTree::DestroyEverything() {
  DestroyScene();
  for (Node* root : {&top, &shelf}) {
    while (root->ChildCount() > 0) root->children.back()->DestroyNow();
  }
}

void SceneTree::RunDeferredDestroys() {
  // Hooks run by DestroyNow may doom further nodes; the index loop takes those in the same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (Node* node = doomed[i].Get()) node->DestroyNow();
  }
  doomed.clear();
}

void SceneTree::FreeDestroyed() { destroyed.clear(); }

}  // namespace tambrel
