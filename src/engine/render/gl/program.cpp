/*
 * Builds one linked OpenGL ES program from a shader variant and sets the values of its content
 * uniforms. The constructor compiles and links both stages, reports failure of either kind as one
 * exception after linking, and then records the uniform locations. SetValues walks the recorded
 * content uniforms in a fixed order. The glUniform calls write to the program in use, so Use has
 * to come before SetValues.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/render/gl/textures.h"

namespace tambrel {
namespace {

using Message = std::array<char, 1024>;

// Returns the compiler's complaint, if it has one. The stage is only marked for deletion: it goes once it is detached.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  Message message{};
  // The array starts zeroed, so a stage that compiled returns an empty string, which the
  // constructor takes as no complaint. A log too long for the array is cut short.
  if (!compiled) glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
  glAttachShader(program, stage);
  glDeleteShader(stage);
  return message.data();
}

// A linked program needs its stages no more, and the driver keeps each one's compiled form while it is attached.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(program, stages.size(), &count, stages.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

}  // namespace

GlProgram::GlProgram(const ShaderVariant& variant)
    : content(variant.content ? variant.content->shared_from_this() : nullptr), name(glCreateProgram()) {
  std::string complaint = AttachStage(name, GL_VERTEX_SHADER, VertexSource(variant));
  complaint += AttachStage(name, GL_FRAGMENT_SHADER, FragmentSource(variant));
  glLinkProgram(name);
  // The link status and the link log belong to the program, so both can still be read once the
  // stages are gone.
  DetachStages(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    Message message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    // A constructor that throws never reaches the destructor, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(name);
    // A stage that failed to compile also fails the link, so its own message is preferred; the
    // link log serves when both stages compiled.
    throw ContentError(content ? Assets::Current().Locate(content->AssetName()).file : "the built-in shader", 0,
                       complaint.empty() ? message.data() : complaint);
  }
  FindUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(name); }

void GlProgram::Use() const { glUseProgram(name); }

void GlProgram::FindUniforms() {
  const auto find = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
  locations = {.viewProjection = find("u_viewProjection"),
               .clips = find("u_clips"),
               .blur = find("u_blur"),
               .dissolve = find("u_dissolve"),
               .dissolveArea = find("u_dissolveArea"),
               .time = find("u_time"),
               .viewSize = find("u_viewSize"),
               .flipped = find("u_flipped"),
               .behind = find("u_behind")};
  // The sampler's unit is written to the program in use, which keeps it, so once is enough. A
  // location of -1 is ignored. `_MainTex` needs no such call: samplers start at unit 0, which is
  // kMainUnit.
  Use();
  glUniform1i(locations.behind, kBehindUnit);

  GLint count = 0;
  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    Message buffer{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name, i, buffer.size(), nullptr, &size, &type, buffer.data());
    const std::string_view uniform = buffer.data();
    if (uniform.starts_with("u_") || uniform == "_MainTex") continue;
    contentUniforms.push_back({std::string(uniform), find(buffer.data()), type});
  }
}

void GlProgram::SetValues(const ShaderUse& use, GlTextures& textures) const {
  // Raised before each bind, so the first content texture takes unit 2 and the next unit 3, clear
  // of the main and behind units.
  int unit = kBehindUnit;
  for (const ContentUniform& uniform : contentUniforms) {
    const ShaderValues::Entry* entry = use.Find(uniform.name);
    // A missing value is written as 0 rather than skipped, since the program would otherwise keep
    // the one from an earlier draw.
    const Vec4 value = entry ? entry->value : Vec4(0);
    switch (uniform.type) {
      case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
      case GL_SAMPLER_2D:
        textures.Bind(entry ? entry->texture.get() : nullptr, ++unit);
        glUniform1i(uniform.location, unit);
        break;
      default: break;  // A uniform of any other type stays 0.
    }
  }
}

}  // namespace tambrel
