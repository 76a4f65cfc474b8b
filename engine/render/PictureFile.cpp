#include "engine/render/PictureFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which jpeglib.h needs but does not include.
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// The game's widest and tallest pictures are 2048 pixels, and its largest, 2048 x 1536, has 3.1 million.
// Twice the side, and 8.4 million pixels (32 MiB decoded), leave room for more; a header that claims more is
// damaged.
constexpr unsigned kLongestSide = 4096;
constexpr std::size_t kMostPixels = 4096 * 2048;
// Besides pixels, the game's PNGs hold a palette of at most 768 bytes, its transparency and a background
// colour, and none of the text and other chunks that libpng keeps a list of. A chunk of more than 64 KiB, or
// more than 30 kept chunks (libpng counts two more), make the file damaged.
constexpr png_alloc_size_t kLargestChunk = 64 * 1024;
constexpr png_uint_32 kMostKeptChunks = 32;
constexpr int kFirstByteOfJpeg = 0xff;

enum class Reading { Header, Everything };

bool takeSize(Pixels& pixels, unsigned width, unsigned height) {
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return false;
  if (std::size_t{width} * height > kMostPixels) return false;
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  return true;
}

// Gives room for the rows up to this one. The room grows as rows are decoded, so that a header claiming a
// large picture over a few bytes of data costs only what those bytes make.
std::uint8_t* reachRow(Pixels& pixels, std::size_t row) {
  std::vector<std::uint8_t>& rgba = pixels.rgba;
  const std::size_t rowBytes = std::size_t{4} * pixels.width;
  const std::size_t reached = (row + 1) * rowBytes;
  if (reached > rgba.capacity())
    rgba.reserve(std::min(rowBytes * pixels.height, std::max(reached, 2 * rgba.capacity())));
  if (reached > rgba.size()) rgba.resize(reached);
  return &rgba[row * rowBytes];
}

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
  if (!takeSize(pixels, png_get_image_width(png, info), png_get_image_height(png, info))) return false;
  if (reading == Reading::Header) return true;

  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  for (int pass = 0; pass < passes; ++pass) {
    for (int row = 0; row < pixels.height; ++row) png_read_row(png, reachRow(pixels, row), nullptr);
  }
  premultiply(pixels);
  return true;
}

bool readPng(std::FILE* file, Reading reading, Pixels& pixels) {
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  png_set_chunk_malloc_max(png, kLargestChunk);
  png_set_chunk_cache_max(png, kMostKeptChunks);
  // Left to itself, libpng only warns of a chunk beyond these limits, or of a damaged one, and then still
  // sizes a buffer for all that a text chunk claims. Any such chunk makes the file count as damaged.
  png_set_benign_errors(png, 0);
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
  // The game's JPEGs are baseline, of one scan each. For a file of several, progressive or not, libjpeg keeps
  // the coefficients of the whole picture before any scan's data is read, and passes over all of them once a
  // scan: thousands of scans take minutes.
  if (jpeg_has_multiple_scans(&jpeg)) return false;
  if (!takeSize(pixels, jpeg.image_width, jpeg.image_height)) return false;
  if (reading == Reading::Header) return true;

  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = reachRow(pixels, jpeg.output_scanline);
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  pixels.opaque = true;
  return true;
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
  // libjpeg only warns of damaged data, or of a file cut short, and goes on with pixels of its own making.
  // Either is an error here, and ends the reading at once.
  errors.emit_message = [](j_common_ptr failed, int level) {
    if (level < 0) failed->err->error_exit(failed);
  };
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
