/*
 * Keeps one built original for each template path in the world's state and hands out clones of it.
 * Instantiate asks FindOriginal, which loads the XML and calls Build only when the source is new
 * or has been replaced. ForgetLoaded empties the store.
 */
#include "engine/templates/templates.h"

#include "engine/base/fault.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/world_state.h"
#include "engine/templates/blueprint.h"

namespace tambrel::Templates {
namespace {

struct Original {
  // Tells when the asset has been replaced.
  std::shared_ptr<const XmlElement> source;
  Ref<Node> node;
};

using Originals = StringMap<Original>;

Ref<Node> Build(std::string_view path, const XmlElement& source) {
  const Blueprint blueprint = ExpandTemplate(path, source);
  const Ref<Node> node = Node::Create("", WorldState<SceneTree>().Shelf());
  try {
    BuildNodes(blueprint, *node);
  } catch (...) {
    // The half-built tree already hangs on the shelf and would stay there if the error simply
    // passed through.
    node->DestroyNow();
    throw;
  }
  return node;
}

Ref<Node> FindOriginal(std::string_view path) {
  auto source = LoadTemplateXml(path);
  if (!source) {
    ReportMissing("template", path);
    return {};
  }
  Original& original = WorldState<Originals>()[std::string(path)];
  // Compares pointers, not content. Holding the old source keeps its address from being used again
  // for a new one.
  if (original.source != source) {
    if (original.node) original.node->DestroyNow();
    original.node = Build(path, *source);
    // Stored only after Build has succeeded, so a template that failed is tried again at the next
    // call.
    original.source = std::move(source);
  }
  return original.node;
}

}  // namespace

bool Exists(std::string_view path) { return Assets::Current().Has(std::string(path) + ".prefab"); }

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent, std::optional<bool> active) {
  Ref<Node> original;
  Guarded(path, [&] { original = FindOriginal(path); });
  return original ? original->Clone(parent, active) : nullptr;
}

void ForgetLoaded() {
  for (const auto& [path, original] : std::exchange(WorldState<Originals>(), {})) {
    if (original.node) original.node->DestroyNow();
  }
}

}  // namespace tambrel::Templates
