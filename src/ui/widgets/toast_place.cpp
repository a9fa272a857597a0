/*
 * Lists the enabled places in the order of their enabling, so that when the newest is disabled,
 * Current falls back to the one enabled before it.
 */
#include "ui/widgets/toast_place.h"

#include <algorithm>
#include <vector>

namespace tambrel {
namespace {

std::vector<const ToastPlace*>& Enabled() {
  static std::vector<const ToastPlace*> places;
  return places;
}

}  // namespace

DEFINE_COMPONENT(ToastPlace, "toastPlace") { FIELDS(side, area, offset, width); }

const ToastPlace* ToastPlace::Current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void ToastPlace::OnEnable() {
  // Erased first, so that a place enabled again moves to the end and is never listed twice.
  OnDisable();
  Enabled().push_back(this);
}

void ToastPlace::OnDisable() { std::erase(Enabled(), this); }

}  // namespace tambrel
