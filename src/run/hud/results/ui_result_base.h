#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Camera;

// What all screens that end a run share. Its template starts hidden.
class UIResultBase : public Component {
  COMPONENT(UIResultBase, Component);

 public:
  virtual void Open();
  void Close();

  // The cameras that draw models inside the screen. They are switched off while a popup lies over it.
  // At this field of view for the reference screen, widened as the UI is scaled.
  void Refresh3DCamearasFOV(float fieldOfView = 60);
  void CameraOff3D() { Set3DCamerasEnabled(false); }
  void CameraOn3D() { Set3DCamerasEnabled(true); }

 private:
  void Set3DCamerasEnabled(bool enabled);

  std::vector<Ref<Camera>> result3DCameras;
};

}  // namespace tambrel
