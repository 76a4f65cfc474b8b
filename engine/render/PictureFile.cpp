#include "engine/render/PictureFile.h"

#include <csetjmp>
#include <cstdio>

// After <cstdio>, which jpeglib.h needs but does not include.
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// A header that claims more than this is damaged.
constexpr unsigned kLongestSide = 8192;
constexpr int kFirstByteOfJpeg = 0xff;

enum class Reading { Header, Everything };

bool takeSize(Pixels& pixels, unsigned width, unsigned height, Reading reading) {
  if (width > kLongestSide || height > kLongestSide) return false;
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  if (reading == Reading::Everything) pixels.rgba.resize(std::size_t{4} * width * height);
  return true;
}

std::uint8_t* rowOf(Pixels& pixels, std::size_t row) { return &pixels.rgba[row * pixels.width * 4]; }

void premultiply(Pixels& pixels) {
  bool opaque = true;
  std::uint8_t* const end = pixels.rgba.data() + pixels.rgba.size();
  for (std::uint8_t* pixel = pixels.rgba.data(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    opaque = false;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
  pixels.opaque = opaque;
}

// Both libraries report errors by longjmp, so the functions that they leave hold nothing with a destructor.
bool decodePng(png_structp png, png_infop info, Reading reading, Pixels& pixels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  if (!takeSize(pixels, png_get_image_width(png, info), png_get_image_height(png, info), reading))
    return false;
  if (reading == Reading::Header) return true;

  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  for (int pass = 0; pass < passes; ++pass) {
    for (int row = 0; row < pixels.height; ++row) png_read_row(png, rowOf(pixels, row), nullptr);
  }
  premultiply(pixels);
  return true;
}

bool readPng(std::FILE* file, Reading reading, Pixels& pixels) {
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  const bool read = info && decodePng(png, info, reading, pixels);
  png_destroy_read_struct(&png, &info, nullptr);
  return read;
}

bool decodeJpeg(jpeg_decompress_struct& jpeg, std::FILE* file, Reading reading, Pixels& pixels) {
  if (setjmp(*static_cast<std::jmp_buf*>(jpeg.client_data))) return false;
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, file);
  jpeg_read_header(&jpeg, TRUE);
  if (!takeSize(pixels, jpeg.image_width, jpeg.image_height, reading)) return false;
  if (reading == Reading::Header) return true;

  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = rowOf(pixels, jpeg.output_scanline);
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  pixels.opaque = true;
  // A file that is cut short earns only a warning.
  return jpeg.err->num_warnings == 0;
}

bool readJpeg(std::FILE* file, Reading reading, Pixels& pixels) {
  std::jmp_buf onError;
  jpeg_error_mgr errors;
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg.client_data = &onError;
  errors.error_exit = [](j_common_ptr failed) {
    std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
  };
  errors.output_message = [](j_common_ptr) {};
  const bool read = decodeJpeg(jpeg, file, reading, pixels);
  jpeg_destroy_decompress(&jpeg);
  return read;
}

Pixels readFile(const AssetFile file, Reading reading) {
  if (!file) return {};
  const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == kFirstByteOfJpeg;
  Pixels pixels;
  if (!(isJpeg ? readJpeg : readPng)(file.get(), reading, pixels)) return {};
  return pixels;
}

}  // namespace

Size readPictureSize(AssetFile file) {
  const Pixels header = readFile(std::move(file), Reading::Header);
  return {static_cast<float>(header.width), static_cast<float>(header.height)};
}

Pixels readPicturePixels(AssetFile file) { return readFile(std::move(file), Reading::Everything); }

}  // namespace engine
