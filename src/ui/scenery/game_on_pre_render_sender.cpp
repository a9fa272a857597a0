/*
 * Calls a list of listeners from the camera's pre-render event. Add and Remove are static and work
 * on the list of the scene's one instance, so a listener added before there is an instance is
 * dropped. Remove only empties an entry's target, and OnPreRender erases the emptied entries once
 * its walk is over.
 */
#include "ui/scenery/game_on_pre_render_sender.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace tambrel {

DEFINE_COMPONENT(GameOnPreRenderSender) {}

void GameOnPreRenderSender::OnCreate() {
  if (!ClaimInstance(*this)) return;
  if (const Ref<Camera> camera = GetComponent<Camera>()) {
    camera->onPreRender.Add({this, &GameOnPreRenderSender::OnPreRender});
  }
}

void GameOnPreRenderSender::Add(const Listener& listener) {
  if (!Instance()) return;
  std::vector<Listener>& listeners = Instance()->onRefreshPreRenders;
  if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void GameOnPreRenderSender::Remove(const Listener& listener) {
  if (!Instance()) return;
  // Only emptied, since the list may be in the middle of its walk.
  for (Listener& listed : Instance()->onRefreshPreRenders) {
    if (listed == listener) listed.target = nullptr;
  }
}

void GameOnPreRenderSender::OnPreRender() {
  // Goes by index and copies each entry, because a listener may add another and so move the
  // vector's storage. One added that way is still called in this walk.
  for (size_t i = 0; i < onRefreshPreRenders.size(); ++i) {
    const Listener listener = onRefreshPreRenders[i];
    if (listener.target) (listener.target.Get()->*listener.operation)();
  }
  std::erase_if(onRefreshPreRenders, [](const Listener& listener) { return !listener.target; });
}

}  // namespace tambrel
