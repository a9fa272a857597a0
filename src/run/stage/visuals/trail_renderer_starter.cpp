/*
 * Empties the node's trail at start, dropping points gathered before then.
 */
#include "run/stage/visuals/trail_renderer_starter.h"

#include "engine/effects/trail.h"

namespace tambrel {

DEFINE_COMPONENT(TrailRendererStarter) {}

void TrailRendererStarter::OnStart() { GetComponent<Trail>()->Clear(); }

}  // namespace tambrel
