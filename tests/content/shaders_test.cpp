#include <string>

#include "engine/render/camera_effect.h"
#include "engine/render/pixel_fixture.h"
#include "engine/render/quad.h"

namespace tambrel {
namespace {

using ContentShaders = PixelTest;

// Otherwise a mistake would show only in the one scene that wakes the shader. One that does not compile is a fault.
TEST_F(ContentShaders, AllBuiltInOnesCompile) {
  const Ref<Quad> quad = Show(R"(<quad size="8"/>)")->GetComponentInChildren<Quad>();
  const Ref<CameraEffect> effect = camera->GetNode().AddComponent<CameraEffect>();
  const std::vector<std::string> names = Assets::Current().List("Shaders/", ".glsl");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto shader = std::make_shared<Shader>(name, *Assets::Current().Read(name));
    const std::string& source = shader->Source();
    const bool isEffect = source.find("Frame(") != source.npos || source.find("Behind(") != source.npos;
    effect->shader = isEffect ? shader : nullptr;
    quad->shader = isEffect ? nullptr : shader;
    ShaderValues& values = isEffect ? effect->shaderValues : quad->shaderValues;
    values.Clear();
    for (const ShaderValues::Entry& idle : shader->IdleValues().Entries()) {
      values.SetVector(idle.Name(), idle.value + 1.0f);
    }
    // With every switch on, and then off, so that each part that they leave out is compiled too.
    for (const float on : {1.0f, 0.0f}) {
      for (const std::string& name : shader->Switches()) values.SetFloat(name, on);
      Draw();
    }
  }
}

}  // namespace
}  // namespace tambrel
