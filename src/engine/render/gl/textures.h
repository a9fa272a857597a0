#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tambrel {

// The copies of textures in one GL context. A texture may outlive the context, and is then uploaded anew to the next.
class GlTextures {
 public:
  // Whether the half and quarter sizes of a picture may be read. In software that makes each pixel two fifths dearer.
  enum class Levels { Largest, All };
  // The quarter size: the smallest that is kept of a picture.
  static constexpr int kSmallestLevel = 2;

  // Binds the texture to the unit, uploading what the context does not have yet. Null is plain white. A fixed picture
  // is held from the size of finestLevel (0 whole, 1 half, 2 quarter) down, and only once some draw needs a larger
  // size, or one held whole is first shown small, is it decoded again from its file with those sizes, before that draw.
  // Says whether every texel is known to be opaque.
  // `held` says what storage the texture needs for all the draws to come that read it, if that is more than these.
  bool Bind(Texture* texture, int unit, Levels levels = Levels::Largest, int finestLevel = 0,
            Levels held = Levels::Largest);
  // Says that the texture is about to be drawn in this frame, so that what is decoded before that draw leaves it be.
  void WillDraw(const Texture* texture);
  // The framebuffer that draws into a target texture.
  uint32_t Framebuffer(Texture& target);
  // Before each frame: at a scene change, gives back the pictures that the scene which ended did not draw; then hands
  // the driver one picture that waits to be prepared.
  void BeginFrame();

  // A texture that some context holds, as the driver was asked to store it.
  struct Held {
    std::string name;
    int width = 0;
    int height = 0;
    Texture::Kind kind = Texture::Kind::Fixed;
    Texture::Format format = Texture::Format::Rgba;
    // The largest size held (0 whole, 1 half, 2 quarter) and how many sizes from it down.
    int firstLevel = 0;
    int levels = 1;
    size_t bytes = 0;
  };
  // Everything held by every context, in the order it was stored; and the sum of their bytes.
  static std::vector<Held> AllHeld();
  static size_t HeldBytes();

  // A picture decoded from its file into some context, and how long that took.
  struct Decoded {
    Held held;
    double milliseconds = 0;
  };
  // Once asked for, every decode is kept until it is taken, oldest first.
  static void KeepDecodes();
  static std::vector<Decoded> TakeDecodes();

 private:
  struct Copy;

  Copy& BindCopy(Texture& texture, Levels levels = Levels::Largest, int finestLevel = 0);
  // Says whether every texel is opaque; an updatable texture may change, so it never is.
  static bool Allocate(const Texture& texture, int levelCount, int firstLevel);
  static void ApplyWrap(const Texture& texture, Copy& copy);
  static void UploadChanges(Texture& texture);
  void GiveBackUndrawn();
  void GiveBackIdle();

  std::shared_ptr<const bool> contextLife = std::make_shared<bool>();
  TexturePtr white;
  // Counts the frames of this context, and the ones on which the current scene and the one before it began.
  uint64_t frame = 0;
  uint64_t sceneStart = 0;
  uint64_t lastSceneStart = 0;
  int sceneLoads = 0;
  // While a picture is handed over before anything draws it.
  bool isPreparing = false;
};

}  // namespace tambrel
