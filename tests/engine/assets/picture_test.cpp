/*
 * Encodes small pictures as PNG or JPEG in memory and checks that Decode and DecodeInBands give
 * the expected pixels and refuse cut or foreign data. GreyJpeg supplies the JPEG bytes through
 * libjpeg, and the PNG bytes come from Picture itself.
 */
#include "engine/assets/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace tambrel {
namespace {

std::string GreyJpeg(int width, int height, unsigned char grey) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer and a size of 0 the library allocates the memory itself. The final address
  // and size are set by jpeg_finish_compress, and the caller must release the memory with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  // Must follow the colour space and component count, from which the defaults are derived.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> pixels(width, grey);
  unsigned char* row = pixels.data();
  for (int y = 0; y < height; ++y) jpeg_write_scanlines(&info, &row, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

TEST(Picture, PngKeepsEveryPixel) {
  Picture picture(2, 3);
  picture.At(1, 0) = {200, 100, 50, 25};
  picture.FlipVertically();
  const std::optional<Picture> decoded = Picture::Decode(picture.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 2);
  // The flip moves the pixel from row 0 of 3 to row 2, and its colour survives the low alpha of
  // 25.
  EXPECT_EQ(decoded->At(1, 2), (Pixel{200, 100, 50, 25}));
  EXPECT_EQ(decoded->At(1, 0), Pixel{});
}

TEST(Picture, ReadsJpeg) {
  const std::optional<Picture> decoded = Picture::Decode(GreyJpeg(20, 9, 128));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Height(), 9);
  // The last corner lies in an 8 by 8 block that a picture of 20 by 9 only partly fills.
  EXPECT_EQ(decoded->At(19, 8), (Pixel{128, 128, 128, 255}));
}

// Every row once, in order, in bands no taller than asked, as Decode gives them.
TEST(Picture, DecodesInBandsWhatDecodeGivesWhole) {
  Picture stripes(5, 11);
  // The green value and the marked column change with the row, so a row lost, doubled or moved
  // would show.
  for (int y = 0; y < stripes.Height(); ++y) stripes.At(y % 5, y) = {255, static_cast<uint8_t>(y), 9, 128};
  for (const std::string& bytes : {stripes.EncodePng(), GreyJpeg(3, 7, 60)}) {
    const std::optional<Picture> whole = Picture::Decode(bytes);
    ASSERT_TRUE(whole);
    // Neither 11 nor 7 rows divide by 4, so the last band is shorter, and 100 is taller than
    // either picture.
    for (const int bandRows : {1, 4, 100}) {
      int nextRow = 0;
      const bool read = Picture::DecodeInBands(bytes, bandRows, [&](int firstRow, Picture& band) {
        ASSERT_EQ(firstRow, nextRow);
        ASSERT_EQ(band.Width(), whole->Width());
        ASSERT_LE(band.Height(), bandRows);
        for (int y = 0; y < band.Height(); ++y) {
          for (int x = 0; x < band.Width(); ++x) ASSERT_EQ(band.At(x, y), whole->At(x, firstRow + y)) << x << " " << y;
        }
        nextRow += band.Height();
      });
      EXPECT_TRUE(read);
      EXPECT_EQ(nextRow, whole->Height()) << bandRows;
    }
  }
  const std::string png = stripes.EncodePng();
  EXPECT_FALSE(Picture::DecodeInBands(png.substr(0, png.size() / 2), 4, [](int, Picture&) {}));
  EXPECT_FALSE(Picture::DecodeInBands("GIF89a", 4, [](int, Picture&) {}));
}

TEST(Picture, RefusesCutOffOversizedAndForeignFiles) {
  for (const std::string& whole : {Picture(40, 40).EncodePng(), GreyJpeg(40, 40, 1)}) {
    constexpr size_t kTrailer = 20;  // No pixel depends on the last bytes.
    for (size_t length = 0; length < whole.size() - kTrailer; ++length)
      EXPECT_FALSE(Picture::Decode(whole.substr(0, length))) << length;
  }
  // One side over the limit is enough, however small the area.
  EXPECT_FALSE(Picture::Decode(Picture(Picture::kMaxSide + 1, 1).EncodePng()));
  EXPECT_FALSE(Picture::Decode(GreyJpeg(Picture::kMaxSide + 1, 1, 0)));
  EXPECT_FALSE(Picture::Decode("GIF89a"));
}

}  // namespace
}  // namespace tambrel
