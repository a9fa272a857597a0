/*
 * Turns PNG and JPEG bytes into RGBA pixels, whole or in bands, and pixels back into PNG. The
 * first bytes choose the codec, and the size in the header is checked against the limits before
 * memory for pixels is taken. Reading reports failure as an empty optional or false, while
 * encoding throws. Both row-by-row readers return from library errors by a jump to the setjmp in
 * their Read. Such a jump runs no destructors, so what must be freed is kept in members or in the
 * caller's objects.
 */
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

// Rows of Pixel are handed to the codecs as r, g, b, a bytes, so padding would shift the colours.
static_assert(sizeof(Pixel) == 4, "the codecs and the graphics driver take pixels as rows of bytes");

std::optional<Picture> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::optional<Picture> picture;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
      Picture::IsAllowedSize(image.width, image.height)) {
    image.format = PNG_FORMAT_RGBA;
    picture.emplace(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 tells libpng that the rows follow each other without gaps, as they do in
    // Picture.
    if (!png_image_finish_read(&image, nullptr, picture->Data(), 0, nullptr)) picture.reset();
  }
  // Needed when the header was read but the size was refused. After a finished read nothing is
  // left to free, and the call does no harm.
  png_image_free(&image);
  return picture;
}

// The PNG library's own reading, row by row. It reports errors by jumping, so what outlives a jump lives here.
class PngBandReader {
 public:
  explicit PngBandReader(std::string_view bytes) : bytes(bytes) {
    // If either allocation fails, info stays null, which Read checks before it uses anything.
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &GiveUp, &Ignore);
    if (png) info = png_create_info_struct(png);
  }
  ~PngBandReader() { png_destroy_read_struct(&png, &info, nullptr); }
  PngBandReader(const PngBandReader&) = delete;
  PngBandReader& operator=(const PngBandReader&) = delete;

  // Nothing for a picture whose rows do not come in order (interlaced), which must be read whole.
  std::optional<bool> Read(int bandRows, const Picture::BandTaker& take) {
    if (!info) return false;
    // Every libpng error below lands here through GiveUp. The band is a member because a local one
    // would not be destroyed by the jump.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, this, &ReadBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!Picture::IsAllowedSize(width, height)) return false;
    // This is decided before any band is taken, so DecodeInBands can start afresh with the whole
    // picture.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return std::nullopt;
    // To eight-bit RGBA, whatever the file holds, as the simplified reading gives it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the file has none; transparency that the expansion has
    // already turned into alpha is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Without this call png_get_rowbytes would still describe the rows as stored in the file.
    png_read_update_info(png, info);
    // png_read_row writes a full row into the band, so a row of any other length would not fit it.
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) return false;
    // With 250 rows and bandRows 100, bands start at 0, 100 and 200 and hold 100, 100 and 50 rows.
    // The step reads the band's height after `take` has had it, so `take` may change the pixels
    // but must keep the height.
    for (png_uint_32 first = 0; first < height; first += static_cast<png_uint_32>(band.Height())) {
      band = Picture(static_cast<int>(width), static_cast<int>(std::min<png_uint_32>(bandRows, height - first)));
      for (int y = 0; y < band.Height(); ++y) png_read_row(png, reinterpret_cast<png_bytep>(&band.At(0, y)), nullptr);
      take(static_cast<int>(first), band);
    }
    return true;
  }

 private:
  // libpng requires that an error handler does not return.
  [[noreturn]] static void GiveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Ignore(png_structp, png_const_charp) {}
  static void ReadBytes(png_structp png, png_bytep into, size_t count) {
    auto* reader = static_cast<PngBandReader*>(png_get_io_ptr(png));
    // png_error does not return: a file that ends early makes Read give false.
    if (count > reader->bytes.size()) png_error(png, "cut off");
    std::copy_n(reader->bytes.data(), count, into);
    reader->bytes.remove_prefix(count);
  }

  std::string_view bytes;
  png_structp png = nullptr;
  png_infop info = nullptr;
  Picture band;
};

// The JPEG library reports errors by jumping, so all that needs cleaning up lives here, outside the jump.
class JpegReader {
 public:
  JpegReader() {
    info.err = jpeg_std_error(&errors);
    // jpeg_create_decompress clears the struct but keeps err and client_data, so both can be set
    // beforehand. They must be, as creating can itself fail and call GiveUp.
    info.client_data = this;
    errors.error_exit = &GiveUp;
    // A warning means damaged data, for which the library would make up grey pixels.
    errors.emit_message = [](j_common_ptr common, int level) {
      if (level < 0) GiveUp(common);
    };
  }
  // Also right when nothing was created, since info starts zeroed and the library then finds
  // nothing to free.
  ~JpegReader() { jpeg_destroy_decompress(&info); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  // The picture belongs to the caller, so its memory survives a jump. After false it may be partly
  // filled, and Decode drops it.
  bool Read(std::string_view bytes, Picture& picture) {
    if (setjmp(onError) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (!Picture::IsAllowedSize(info.image_width, info.image_height)) return false;
    // Must come after the header is read, which sets the default colour space, and before
    // decompression starts.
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
  // Replaces the library's default handler, which would end the process.
  [[noreturn]] static void GiveUp(j_common_ptr common) {
    std::longjmp(static_cast<JpegReader*>(common->client_data)->onError, 1);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf onError{};
};

}  // namespace

// The sides are checked before they are multiplied, so the product cannot overflow. 8192 x 2048 is
// exactly kMaxPixels and passes; 8192 x 2049 does not.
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

bool Picture::DecodeInBands(std::string_view bytes, int bandRows, const BandTaker& take) {
  // A band of no rows would keep the loop below from ever advancing.
  bandRows = std::max(bandRows, 1);
  if (bytes.starts_with("\x89PNG")) {
    // Only an interlaced PNG gives nothing here and goes on to the whole decoding. False is final,
    // as bands may already have been taken.
    if (const std::optional<bool> read = PngBandReader(bytes).Read(bandRows, take)) return *read;
  }
  std::optional<Picture> whole = Decode(bytes);
  if (!whole) return false;
  for (int first = 0; first < whole->height; first += bandRows) {
    Picture band(whole->width, std::min(bandRows, whole->height - first));
    // Rows lie one after another, so a single copy takes the whole band.
    std::copy_n(&whole->At(0, first), band.pixels.size(), band.Data());
    take(first, band);
  }
  return true;
}

std::optional<Picture::Size> Picture::Measure(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const bool isPng = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
  png_image_free(&image);
  if (isPng && IsAllowedSize(image.width, image.height)) {
    return Size{static_cast<int>(image.width), static_cast<int>(image.height)};
  }
  // A JPEG is decoded in full, so a damaged one has no size. A PNG over the limits also comes here
  // and is refused again.
  if (const std::optional<Picture> picture = Decode(bytes)) return Size{picture->width, picture->height};
  return std::nullopt;
}

// Offset(0, height) is the pixel count. It uses the member width, which must therefore stay
// declared before pixels.
Picture::Picture(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

// Swaps each row of the upper half with its mirror. With 5 rows, 0 and 4 then 1 and 3 change
// places, and row 2 stays.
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
  // This is an upper bound for the encoded size; writing replaces it with the real size, to which
  // the string is cut at the end.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
  }
  return bytes.substr(0, size);
}

}  // namespace tambrel
