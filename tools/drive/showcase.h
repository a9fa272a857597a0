#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tambrel {

class Backdrop;
class Camera;

// One template alone on a backdrop, with the scene hidden and the essentials, bundles and tables at hand. Widgets stand
// in UI space, anything else on the stage; a template that has cameras is seen through those.
class Showcase {
 public:
  // A missing or broken template is reported as a fault.
  explicit Showcase(std::string_view templatePath);
  Showcase(const Showcase&) = delete;
  ~Showcase();

  Ref<Node> Subject() const { return subject; }
  // On the stage, frames the subject as it stands now.
  void FitCamera();

 private:
  // Gives the subject a camera, and the space that it is made for.
  void Stage();

  Ref<Node> root;
  Ref<Node> subject;
  Ref<Backdrop> backdrop;
  Ref<Camera> stageCamera;
};

// Plays it on every skeleton, animator and animated sprite in the tree that has it. False when none has.
bool PlayAnimation(Node& tree, std::string_view name);

}  // namespace tambrel
