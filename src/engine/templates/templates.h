#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

// Node trees written as data; docs/content/templates.md gives the format. "UIPopup/Coupon" is the asset
// "UIPopup/Coupon.prefab". A template is read once and then cloned.
namespace tambrel::Templates {

bool Exists(std::string_view path);

// A new copy, named for the path's last part and as active as its template unless `active` says otherwise.
// A missing or broken template is reported as a fault and gives an empty reference.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {}, std::optional<bool> active = {});

// The same, answering the component on the copy's root.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Node> parent = {}, std::optional<bool> active = {}) {
  const Ref<Node> copy = Instantiate(path, parent, active);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Lets go of the templates read so far. Copies are not affected.
void ForgetLoaded();

}  // namespace tambrel::Templates
