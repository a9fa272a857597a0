#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/field.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace tambrel {

class Component;
class ComponentType;

enum class KeepPose { Local, World };
enum class Search { ActiveOnly, IncludeInactive };

// A named place in the scene's tree, with a pose and components. A parent owns its children.
class Node final : public Object {
 public:
  // An active, empty node; at the top of the scene when no parent is given.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // The names from the top of the scene down to this node, with '/' between them.
  std::string FullName() const;

  // --- Life ---

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }

  // At the end of the frame.
  void Destroy();
  // At once. The memory still outlives the running call, so code may destroy its own node.
  void DestroyNow();
  // Moves the node to the top of the scene, where it stays when the scene is replaced.
  void KeepAcrossScenes();

  // A copy of the subtree with the same local pose, as the last child of `parent` or at the top of the scene.
  // References inside the subtree point at the copies. It is as active as the original unless `active` says otherwise.
  Ref<Node> Clone(Ref<Node> parent = {}, std::optional<bool> active = {}) const;

  // --- Tree ---

  // Empty at the top of the scene.
  Ref<Node> Parent() const;
  // Makes the node the last child of the parent; an empty parent is the top of the scene.
  void SetParent(Ref<Node> newParent, KeepPose keep = KeepPose::Local);
  // True for the ancestor itself too.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy of the list, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // A child by its name, or a deeper node by a path such as "body/head".
  Ref<Node> FindChild(std::string_view path) const;
  // The nearest node of that name below this one.
  Ref<Node> FindDescendant(std::string_view descendantName) const;

  // Visits this node and all below it, parents first. The visitor must leave the tree's shape alone.
  template <class Visitor>
  void Walk(Search search, Visitor&& visit) {
    visit(*this);
    for (const auto& child : children) {
      if (child->activeSelf || search == Search::IncludeInactive) child->Walk(search, visit);
    }
  }

  // --- Layer: a node that was given none has its parent's ---

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer);
  // Also makes every node below forget a layer of its own.
  void SetLayerRecursively(Layer newLayer);

  // --- Pose ---

  const Vec3& LocalPosition() const { return position; }
  const Vec3& LocalScale() const { return scale; }
  // Degrees, exactly as they were set.
  const Vec3& LocalEuler() const { return euler; }
  Quat LocalRotation() const { return EulerToQuat(euler); }
  void SetLocalPosition(Vec3 value) { SetPose(position, value); }
  void SetLocalPosition(float x, float y, float z = 0.0f) { SetPose(position, {x, y, z}); }
  void SetLocalX(float x) { SetPose(position, {x, position.y, position.z}); }
  void SetLocalY(float y) { SetPose(position, {position.x, y, position.z}); }
  void SetLocalZ(float z) { SetPose(position, {position.x, position.y, z}); }
  void SetLocalScale(Vec3 value) { SetPose(scale, value); }
  void SetLocalScale(float x, float y, float z = 1.0f) { SetPose(scale, {x, y, z}); }
  void SetLocalEuler(Vec3 degrees) { SetPose(euler, degrees); }
  // A turn about z alone.
  void SetLocalAngle(float degrees) { SetPose(euler, {0.0f, 0.0f, degrees}); }
  void SetLocalRotation(const Quat& rotation) { SetPose(euler, QuatToEuler(rotation)); }
  // No offset, no turn, scale 1.
  void ResetLocalPose();

  const Mat4& WorldMatrix() const {
    if (worldMatrixIsStale) RefreshWorldMatrix();
    return worldMatrix;
  }
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  Quat WorldRotation() const;
  // The product of the scales from the top down. Exact unless a turned node sits under an uneven scale.
  Vec3 WorldScale() const;
  void SetWorldPosition(Vec3 value);
  Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
  // An axis whose scale is 0 gives 0.
  Vec3 WorldToLocal(Vec3 point) const;

  // --- Components ---

  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::same_as<typename T::Self, T>, "the class lacks its COMPONENT line");
    return static_cast<T&>(AddComponent(T::kComponentType));
  }
  Component& AddComponent(const ComponentType& type);

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // The first component that is a T, where T may also be an interface. Prefer GetComponent for keeping it.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  // On this node or the nearest above it.
  template <class T>
  Ref<T> GetComponentInParents() const {
    for (const Node* node = this; node; node = node->parent) {
      if (T* match = node->FindComponent<T>()) return match;
    }
    return {};
  }
  // On this node or below it, parents first.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
    T* match = nullptr;
    Walk(search, [&](Node& node) { match = match ? match : node.FindComponent<T>(); });
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> matches;
    Walk(search, [&](Node& node) {
      for (const auto& component : node.components) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }

 private:
  friend class SceneTree;

  // Only nodes and the tree may make nodes, yet make_unique must be able to.
  struct Key {};

 public:
  Node(Key, std::string name);

 private:
  Node& AddChild(std::string childName, bool active);
  std::unique_ptr<Node> Detach();
  Node& CopyShape(Node& newParent, CloneMap& copies) const;
  void CopyFields(const CloneMap& copies) const;

  // After every change to the list of children.
  void NoteChildren() { firstChild = children.empty() ? nullptr : children.front().get(); }

  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void RefreshLayer();
  void TellHierarchyChanged();

  void SetPose(Vec3& part, Vec3 value) {
    if (part == value) return;
    part = value;
    if (!worldMatrixIsStale) OutdateWorldMatrix();
  }
  void OutdateWorldMatrix();
  void RefreshWorldMatrix() const;

  // What the walks over the tree read of each node comes first, so that it mostly shares one cache line: marking a
  // subtree stale reads the flag and the children, activity and walks the flags, the parent and the children, and
  // the climb to the top the parent and the turn. The matrix, read only when drawn, comes after.
  // A stale node has only stale nodes below it.
  mutable bool worldMatrixIsStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
  bool keptAcrossScenes = false;
  Layer layer;
  std::optional<Layer> ownLayer;
  // The first of the children, kept beside the list so that marking a node with one child stale need not read the
  // list's own memory: most moved nodes head a chain of single children.
  Node* firstChild = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;
  Vec3 position;
  Vec3 euler;
  Vec3 scale{1.0f};
  mutable Mat4 worldMatrix{1.0f};
  std::vector<std::unique_ptr<Component>> components;
  std::string name;
};

}  // namespace tambrel
