#include "engine/assets/picture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace tambrel {
namespace {

static_assert(sizeof(Pixel) == 4, "the codecs and the graphics driver take pixels as rows of bytes");

std::optional<Picture> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::optional<Picture> picture;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
      Picture::IsAllowedSize(image.width, image.height)) {
    image.format = PNG_FORMAT_RGBA;
    picture.emplace(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture->Data(), 0, nullptr)) picture.reset();
  }
  png_image_free(&image);
  return picture;
}

// The JPEG library reports errors by jumping, so all that needs cleaning up lives here, outside the jump.
class JpegReader {
 public:
  JpegReader() {
    info.err = jpeg_std_error(&errors);
    info.client_data = this;
    errors.error_exit = &GiveUp;
    // A warning means damaged data, for which the library would make up grey pixels.
    errors.emit_message = [](j_common_ptr common, int level) {
      if (level < 0) GiveUp(common);
    };
  }
  ~JpegReader() { jpeg_destroy_decompress(&info); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  bool Read(std::string_view bytes, Picture& picture) {
    if (setjmp(onError) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (!Picture::IsAllowedSize(info.image_width, info.image_height)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    picture = Picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    for (int y = 0; y < picture.Height(); ++y) {
      auto* row = reinterpret_cast<JSAMPLE*>(&picture.At(0, y));
      jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
  }

 private:
  [[noreturn]] static void GiveUp(j_common_ptr common) {
    std::longjmp(static_cast<JpegReader*>(common->client_data)->onError, 1);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf onError{};
};

}  // namespace

bool Picture::IsAllowedSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         static_cast<std::size_t>(width * height) <= kMaxPixels;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  Picture picture;
  if (bytes.starts_with("\xFF\xD8") && JpegReader().Read(bytes, picture)) return picture;
  return std::nullopt;
}

std::optional<Picture::Size> Picture::Measure(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const bool isPng = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
  png_image_free(&image);
  if (isPng && IsAllowedSize(image.width, image.height)) {
    return Size{static_cast<int>(image.width), static_cast<int>(image.height)};
  }
  if (const std::optional<Picture> picture = Decode(bytes)) return Size{picture->width, picture->height};
  return std::nullopt;
}

Picture::Picture(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

void Picture::FlipVertically() {
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(Data() + Offset(0, y), Data() + Offset(0, y + 1), Data() + Offset(0, height - 1 - y));
  }
}

std::string Picture::EncodePng() const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
  }
  return bytes.substr(0, size);
}

}  // namespace tambrel
