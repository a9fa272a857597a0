#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/fault.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/textures.h"
#include "engine/render/pass.h"

namespace tambrel {
namespace {

// The shader reads a blur from the size whose texels are as wide as its radius: up to a texel, the whole size alone,
// at which the smaller sizes change nothing.
bool BlursAcrossLevels(const DrawState& state) { return state.blur > 1; }

struct Attribute {
  GLint count;
  GLenum type;
  size_t offset;
};

// In the order of the vertex shader's locations.
constexpr Attribute kAttributes[] = {{3, GL_FLOAT, offsetof(PackedVertex, world)},
                                     {2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, tone)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, mode)}};

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

constexpr size_t kUploadPieceBytes = 4096;

// Writes into the buffer's storage, which only grows: storage made anew for each pass, as a buffer of a new size
// would be, costs the driver an allocation and the revalidation of the vertex state each time.
template <class T>
void Upload(GLenum buffer, std::span<const T> data, size_t& capacity) {
  const size_t bytes = data.size_bytes();
  if (bytes > capacity) {
    capacity = std::max(bytes, 2 * capacity);
    glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  // In pieces: a driver that queues its calls for a thread of its own copies a small piece into its queue, but for a
  // large one first waits until the queue is empty and then does the queued work itself, on the game's thread.
  const auto* bytesOf = reinterpret_cast<const std::byte*>(data.data());
  for (size_t offset = 0; offset < bytes; offset += kUploadPieceBytes) {
    glBufferSubData(buffer, static_cast<GLintptr>(offset),
                    static_cast<GLsizeiptr>(std::min(kUploadPieceBytes, bytes - offset)), bytesOf + offset);
  }
}

ShaderVariant VariantOf(const Batch& batch) {
  const DrawState& state = batch.state;
  return {.content = state.shader.shader,
          .switches = state.shader.SwitchesOn(),
          .distanceField = state.texture && state.texture->GetFormat() == Texture::Format::Distance,
          .tone = batch.toned,
          .blur = state.blur > 0,
          .dissolve = state.dissolve > 0,
          .clips = state.clipCount};
}

ShaderVariant EffectVariant(const ShaderUse& effect) {
  return {.content = effect.shader, .switches = effect.SwitchesOn(), .effect = true};
}

using Triangle = std::array<Vec2, 3>;

float Area(const Triangle& corners) {
  const Vec2 a = corners[1] - corners[0];
  const Vec2 b = corners[2] - corners[0];
  return std::abs(a.x * b.y - a.y * b.x) * 0.5f;
}

// Copies of the screen for full-screen effects are given back once no effect has been drawn for this many frames. Made
// again, they cost no decoding, only their memory, which is that of the screen twice over.
constexpr int kFramesToKeepCopies = 60;

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class GlDevice::Context {
 public:
  Context();
  ~Context();

  void BeginFrame(glm::ivec2 size, float frameTime);
  void Draw(const Pass& pass, const DrawList& list);
  Picture Capture() const;
  void HoldStill();
  bool DrawStill();
  void ReleaseStill() { still.reset(); }

 private:
  void EnterPass(const Pass& pass);
  void DrawBatch(const Batch& batch, const Texture* target);
  // How the triangles of a batch show its picture: whether some shows it at less than half its size, and the largest
  // of its whole, half and quarter sizes that any needs (0, 1 or 2). It is read with a bias of half a level, so a
  // smaller size is needed only where the picture is shown at less than half the next larger one.
  struct Reading {
    bool shrinks = false;
    int finestLevel = 0;
  };
  Reading ReadingOf(const Batch& batch, const DrawList& list) const;
  // What all the batches of a pass that read one texture need of it together, so that a page is decoded once for
  // the pass rather than again for each batch that needs more of it than the last.
  struct Needs {
    const Texture* texture = nullptr;
    Reading reading;
  };
  void GatherNeeds(const DrawList& list);
  const Reading& NeedsOf(const Texture* texture) const;
  void DrawEffect(const ShaderUse& effect, bool flipped);
  void SetBlending(bool on);
  void CopyViewport(TexturePtr& copy);
  // Null for a variant that does not compile, which is reported once.
  const GlProgram* FindProgram(const ShaderVariant& variant);
  void Use(const GlProgram& program, const ShaderUse& values);

  // The vertices and indices of one pass, with the vertex state that reads them.
  struct ShapeBuffers {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    size_t vertexCapacity = 0;
    size_t indexCapacity = 0;
  };
  static ShapeBuffers MakeShapeBuffers();

  GLuint effectVertexArray = 0;
  // One set for each pass of a frame. Writing into storage that an earlier pass of the same frame still reads makes a
  // driver that draws later, as one in software does, first finish drawing that pass; each pass having its own, the
  // storage is written again only in the next frame, after the last has been shown.
  std::vector<ShapeBuffers> passBuffers;
  size_t passesDrawn = 0;
  GlTextures textures;
  // Of the pass being drawn: the reading of each batch, and the needs of each texture.
  std::vector<Reading> readings;
  std::vector<Needs> needs;
  std::map<ShaderVariant, std::unique_ptr<GlProgram>> programs;
  TexturePtr frameCopy;
  TexturePtr behindCopy;
  TexturePtr still;
  int framesWithoutCopies = 0;

  glm::ivec2 screenSize;
  float time = 0;

  // Of the pass being drawn.
  GLuint framebuffer = 0;
  glm::ivec2 viewCorner;
  glm::ivec2 viewSize;
  Mat4 viewProjection;
  const GlProgram* programInUse = nullptr;
  Reading currentReading;
  bool blending = false;
};

GlDevice::Context::Context() {
  glGenVertexArrays(1, &effectVertexArray);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

GlDevice::Context::~Context() {
  for (const ShapeBuffers& buffers : passBuffers) {
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
    glDeleteVertexArrays(1, &buffers.vertexArray);
  }
  glDeleteVertexArrays(1, &effectVertexArray);
}

GlDevice::Context::ShapeBuffers GlDevice::Context::MakeShapeBuffers() {
  ShapeBuffers buffers;
  glGenVertexArrays(1, &buffers.vertexArray);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.indices);
  glBindVertexArray(buffers.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
  }
  return buffers;
}

void GlDevice::Context::BeginFrame(glm::ivec2 size, float frameTime) {
  screenSize = size;
  time = frameTime;
  passesDrawn = 0;
  textures.BeginFrame();
  if (++framesWithoutCopies > kFramesToKeepCopies) {
    frameCopy.reset();
    behindCopy.reset();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Clear(Color::Black());
}

void GlDevice::Context::Draw(const Pass& pass, const DrawList& list) {
  EnterPass(pass);
  if (viewSize.x <= 0 || viewSize.y <= 0) return;

  const auto readsBehind = [this](const ShaderUse& effect) {
    const GlProgram* program = FindProgram(EffectVariant(effect));
    return program && program->At().behind >= 0;
  };
  if (std::ranges::any_of(pass.effects, readsBehind)) CopyViewport(behindCopy);

  if (pass.clearColor) {
    glScissor(viewCorner.x, viewCorner.y, viewSize.x, viewSize.y);
    glEnable(GL_SCISSOR_TEST);
    Clear(*pass.clearColor);
    glDisable(GL_SCISSOR_TEST);
  }
  if (!list.Batches().empty()) {
    SetBlending(true);
    if (passesDrawn == passBuffers.size()) passBuffers.push_back(MakeShapeBuffers());
    ShapeBuffers& buffers = passBuffers[passesDrawn++];
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    Upload(GL_ARRAY_BUFFER, list.Vertices(), buffers.vertexCapacity);
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices(), buffers.indexCapacity);
    GatherNeeds(list);
    for (size_t index = 0; const Batch& batch : list.Batches()) {
      currentReading = readings[index++];
      DrawBatch(batch, pass.target);
    }
  }
  for (const ShaderUse& effect : pass.effects) DrawEffect(effect, pass.target != nullptr);
}

void GlDevice::Context::EnterPass(const Pass& pass) {
  viewCorner = glm::round(pass.viewport.min);
  viewSize = glm::ivec2(glm::round(pass.viewport.max)) - viewCorner;
  viewProjection = pass.viewProjection;
  framebuffer = 0;
  if (pass.target) {
    // Drawn upside down, so that its top row comes first like any other texture's.
    framebuffer = textures.Framebuffer(*pass.target);
    viewCorner.y = pass.target->Height() - viewCorner.y - viewSize.y;
    for (int column = 0; column < Mat4::length(); ++column) viewProjection[column].y *= -1;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewCorner.x, viewCorner.y, std::max(viewSize.x, 0), std::max(viewSize.y, 0));
  programInUse = nullptr;
}

void GlDevice::Context::DrawBatch(const Batch& batch, const Texture* target) {
  const DrawState& state = batch.state;
  // A texture cannot be read while it is drawn into.
  if (target && state.texture == target) return;
  const GlProgram* program = FindProgram(VariantOf(batch));
  if (!program) return;

  Use(*program, state.shader);
  const Reading& reading = currentReading;
  const bool needsLevels = BlursAcrossLevels(state) || reading.shrinks;
  const Reading& together = NeedsOf(state.texture);
  // A blur reaches by the texels of the whole size.
  const bool opaqueTexture = textures.Bind(
      state.texture, GlProgram::kMainUnit, needsLevels ? GlTextures::Levels::All : GlTextures::Levels::Largest,
      together.finestLevel, together.shrinks ? GlTextures::Levels::All : GlTextures::Levels::Largest);
  // Opaque pixels replace what is behind them, which in software is much cheaper than blending over it. A blur of an
  // opaque picture is opaque too: it only averages its texels.
  SetBlending(!(opaqueTexture && batch.solid && (!state.shader.shader || state.shader.shader->KeepsOpaque()) &&
                state.clipCount == 0 && state.dissolve == 0));
  const GlProgram::Locations& at = program->At();
  if (state.clipCount > 0) glUniformMatrix4fv(at.clips, state.clipCount, GL_FALSE, &state.clips[0].edges[0].x);
  if (state.blur > 0) glUniform1f(at.blur, state.blur);
  if (state.dissolve > 0) {
    const Rect& area = state.dissolveArea;
    glUniform1f(at.dissolve, state.dissolve);
    glUniform4f(at.dissolveArea, area.min.x, area.min.y, area.Width(), area.Height());
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 BufferOffset(batch.firstIndex * sizeof(uint32_t)));
}

GlDevice::Context::Reading GlDevice::Context::ReadingOf(const Batch& batch, const DrawList& list) const {
  const Texture* texture = batch.state.texture;
  if (!texture || texture->GetKind() != Texture::Kind::Fixed) return {};
  Reading reading{.finestLevel = GlTextures::kSmallestLevel};
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  for (size_t first = 0; first < indices.size(); first += 3) {
    Triangle texels;
    Triangle pixels;
    for (size_t corner = 0; corner < 3; ++corner) {
      const PackedVertex& vertex = list.Vertices()[indices[first + corner]];
      const Vec4 projected = viewProjection * Vec4(vertex.world, 1.0f);
      texels[corner] = vertex.uv * texture->Size();
      pixels[corner] = Vec2(projected) / projected.w * Vec2(viewSize) * 0.5f;
    }
    const float texelArea = Area(texels);
    const float pixelArea = Area(pixels);
    const bool shrinks = texelArea > 4 * pixelArea;
    reading.shrinks = reading.shrinks || shrinks;
    reading.finestLevel = std::min(reading.finestLevel, texelArea > 16 * pixelArea ? 2 : shrinks ? 1 : 0);
    if (reading.shrinks && reading.finestLevel == 0) break;
  }
  return reading;
}

void GlDevice::Context::GatherNeeds(const DrawList& list) {
  readings.clear();
  needs.clear();
  for (const Batch& batch : list.Batches()) {
    Reading reading = ReadingOf(batch, list);
    // A blur reaches by the texels of the whole size, and by those of the smaller sizes when it is wider than a texel;
    // one that is not reads only the whole size, as an unblurred draw that is not shown small.
    if (batch.state.blur > 0)
      reading = {.shrinks = reading.shrinks || BlursAcrossLevels(batch.state), .finestLevel = 0};
    readings.push_back(reading);
    const auto same = std::ranges::find(needs, batch.state.texture, &Needs::texture);
    if (same == needs.end()) {
      needs.push_back({batch.state.texture, reading});
      textures.WillDraw(batch.state.texture);
    } else {
      same->reading.shrinks = same->reading.shrinks || reading.shrinks;
      same->reading.finestLevel = std::min(same->reading.finestLevel, reading.finestLevel);
    }
  }
}

const GlDevice::Context::Reading& GlDevice::Context::NeedsOf(const Texture* texture) const {
  return std::ranges::find(needs, texture, &Needs::texture)->reading;
}

void GlDevice::Context::DrawEffect(const ShaderUse& effect, bool flipped) {
  const GlProgram* program = FindProgram(EffectVariant(effect));
  if (!program) return;
  CopyViewport(frameCopy);
  Use(*program, effect);
  glUniform1f(program->At().flipped, flipped ? 1.0f : 0.0f);
  textures.Bind(behindCopy.get(), GlProgram::kBehindUnit);
  textures.Bind(frameCopy.get(), GlProgram::kMainUnit);
  SetBlending(false);
  glBindVertexArray(effectVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlDevice::Context::SetBlending(bool on) {
  if (std::exchange(blending, on) == on) return;
  on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void GlDevice::Context::CopyViewport(TexturePtr& copy) {
  framesWithoutCopies = 0;
  if (!copy || copy->Size() != Vec2(viewSize)) copy = Texture::Target(viewSize.x, viewSize.y);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textures.Framebuffer(*copy));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  const glm::ivec2 viewEnd = viewCorner + viewSize;
  glBlitFramebuffer(viewCorner.x, viewCorner.y, viewEnd.x, viewEnd.y, 0, 0, viewSize.x, viewSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

const GlProgram* GlDevice::Context::FindProgram(const ShaderVariant& variant) {
  const auto [entry, isNew] = programs.try_emplace(variant);
  if (isNew) {
    Guarded("compiling a shader", [&] { entry->second = std::make_unique<GlProgram>(variant); });
    programInUse = nullptr;
  }
  return entry->second.get();
}

void GlDevice::Context::Use(const GlProgram& program, const ShaderUse& values) {
  if (programInUse != &program) {
    programInUse = &program;
    program.Use();
    glUniformMatrix4fv(program.At().viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    glUniform1f(program.At().time, time);
    glUniform2f(program.At().viewSize, static_cast<float>(viewSize.x), static_cast<float>(viewSize.y));
  }
  program.SetValues(values, textures);
}

void GlDevice::Context::HoldStill() {
  if (!still || still->Size() != Vec2(screenSize)) still = Texture::Target(screenSize.x, screenSize.y);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textures.Framebuffer(*still));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, screenSize.x, screenSize.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlDevice::Context::DrawStill() {
  if (!still || still->Size() != Vec2(screenSize)) return false;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, textures.Framebuffer(*still));
  glBlitFramebuffer(0, 0, screenSize.x, screenSize.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

Picture GlDevice::Context::Capture() const {
  Picture picture(screenSize.x, screenSize.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, screenSize.x, screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  for (Pixel& pixel : std::span(picture.Data(), static_cast<size_t>(screenSize.x) * screenSize.y)) pixel.a = 255;
  picture.FlipVertically();
  return picture;
}

GlDevice::GlDevice() : context(std::make_unique<Context>()) {}

GlDevice::~GlDevice() = default;

void GlDevice::BeginFrame(int screenWidth, int screenHeight, float time) {
  context->BeginFrame({screenWidth, screenHeight}, time);
}

void GlDevice::Draw(const Pass& pass, const DrawList& list) { context->Draw(pass, list); }

Picture GlDevice::Capture() const { return context->Capture(); }

void GlDevice::HoldStill() { context->HoldStill(); }

bool GlDevice::DrawStill() { return context->DrawStill(); }

void GlDevice::ReleaseStill() { context->ReleaseStill(); }

void GlDevice::Finish() const { glFinish(); }

}  // namespace tambrel
