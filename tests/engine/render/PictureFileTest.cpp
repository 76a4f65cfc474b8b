/*
 * Writes pictures into a temporary folder and checks which of them the two readers, one for the
 * size and one for the pixels, accept. reads() puts both to the same file and fails the test if
 * they disagree, so a test can simply compare its answer with the one expected. Limits are tried
 * on both sides: longest side, area, chunk size and chunk count. Files cut short are read in a
 * child process whose memory is capped.
 */
#include "engine/render/PictureFile.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/Harness.h"
#include "tests/support/OffscreenContext.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using marrowpine::testing::TemporaryFolder;

// A PNG of grey or RGBA pixels, all zero unless given, with the text chunks given.
struct PngFile {
  // The defaults make a picture of one clear pixel, so a test names only what it is about.
  unsigned width = 1;
  unsigned height = 1;
  bool grey = false;
  bool interlaced = false;
  // Uncompressed, so that the file's length tells how many pixels it holds.
  bool stored = false;
  std::vector<std::uint8_t> pixels{};
  std::vector<std::string> texts{};
  bool textsPacked = false;
};

void write(const std::string& path, const PngFile& made) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  if (made.stored) png_set_compression_level(png, 0);
  png_set_IHDR(png, info, made.width, made.height, 8, made.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA,
               made.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_text> texts;
  for (const std::string& words : made.texts) {
    png_text& text = texts.emplace_back();
    text.compression = made.textsPacked ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>(words.c_str());
  }
  png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
  const std::size_t rowBytes = std::size_t{made.grey ? 1u : 4u} * made.width;
  std::vector<std::uint8_t> pixels = made.pixels;
  // Pads with zeros what the caller left out. It has to come before the row pointers are taken,
  // since growing the vector could move the pixels they point to.
  pixels.resize(rowBytes * made.height);
  std::vector<png_bytep> rows;
  for (std::size_t row = 0; row < made.height; ++row) rows.push_back(&pixels[row * rowBytes]);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

void writeJpeg(const std::string& path, unsigned width, unsigned height, bool progressive = false) {
  marrowpine::testing::writeJpeg(
      path, width, height,
      [](unsigned) {
        return Colour{128, 128, 128};
      },
      progressive);
}

AssetFile opened(const std::string& path) {
  const fs::path file(path);
  return openAsset(file.parent_path().string(), file.filename().string());
}

bool reads(const std::string& path) {
  // Each reader gets a freshly opened file, so neither depends on where the other stopped.
  const Size size = readPictureSize(opened(path));
  const Pixels pixels = readPicturePixels(opened(path));
  // A refused file gives 0 x 0 and no pixels, for which this is true as 0 == 0. That is why the
  // check below also asks that there are pixels.
  const bool whole = pixels.rgba.size() == std::size_t{4} * pixels.width * pixels.height;
  EXPECT_EQ(size, (Size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)})) << path;
  EXPECT_EQ(size != Size{}, whole && !pixels.rgba.empty()) << path;
  return size != Size{};
}

TEST(PictureFileTest, EveryPictureOfTheGameReadsWhole) {
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(marrowpine::testing::builtAssetFolder())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".png" && path.extension() != ".jpg") continue;
    EXPECT_TRUE(reads(path.string())) << path.filename();
    ++pictures;
  }
  EXPECT_GT(pictures, 700);
}

// 4096 x 2048 is 8,388,608 pixels, or 32 MiB at four bytes each, and still fits. 4096 x 2049 has
// both sides in range and fails by its area alone.
TEST(PictureFileTest, APictureBeyondTheLongestSideOrTheLargestAreaCountsAsMissing) {
  const struct {
    unsigned width, height;
    bool reads;
  } kSizes[] = {
      {4096, 1, true},    {4097, 1, false},   {1, 4096, true},     {1, 4097, false},
      {4096, 2048, true}, {2048, 4096, true}, {4096, 2049, false}, {2049, 4096, false},
  };
  const TemporaryFolder folder;
  for (const auto& [width, height, fits] : kSizes) {
    const std::string png = folder.path() + "/grey.png";
    const std::string jpeg = folder.path() + "/grey.jpg";
    write(png, {.width = width, .height = height, .grey = true});
    writeJpeg(jpeg, width, height);
    EXPECT_EQ(reads(png), fits) << width << " x " << height;
    EXPECT_EQ(reads(jpeg), fits) << width << " x " << height;
  }
}

TEST(PictureFileTest, APngOfMoreOrLargerChunksThanAPictureNeedsCountsAsMissing) {
  // A text chunk holds its key, a zero and the text. Inflated, a packed one holds a byte more for its method,
  // and libpng ends the text with a zero of its own.
  constexpr std::size_t kLargestChunk = 64 * 1024;
  // Seven letters and the closing zero make 8, so the largest plain text is 65536 - 8 = 65528
  // characters. A packed one loses two more and ends at 65526.
  constexpr std::size_t kKey = sizeof "Comment";
  const struct {
    const char* what;
    std::vector<std::string> texts;
    bool packed;
    bool reads;
  } kFiles[] = {
      {"the largest text", {std::string(kLargestChunk - kKey, 'a')}, false, true},
      {"a text a byte larger", {std::string(kLargestChunk - kKey + 1, 'a')}, false, false},
      {"the largest packed text", {std::string(kLargestChunk - kKey - 2, 'a')}, true, true},
      {"packed text a byte larger", {std::string(kLargestChunk - kKey - 1, 'a')}, true, false},
      {"the most texts", std::vector<std::string>(30, "a"), false, true},
      {"a text more", std::vector<std::string>(31, "a"), false, false},
  };
  const TemporaryFolder folder;
  for (const auto& [what, texts, packed, fits] : kFiles) {
    const std::string path = folder.path() + "/texts.png";
    write(path, {.texts = texts, .textsPacked = packed});
    EXPECT_EQ(reads(path), fits) << what;
  }
}

TEST(PictureFileTest, AJpegOfSeveralScansOrWhoseHeaderLibjpegWarnsOfCountsAsMissing) {
  const TemporaryFolder folder;
  const std::string progressive = folder.path() + "/progressive.jpg";
  writeJpeg(progressive, 64, 48, true);
  EXPECT_FALSE(reads(progressive));

  const std::string baseline = folder.path() + "/baseline.jpg";
  writeJpeg(baseline, 64, 48);
  EXPECT_TRUE(reads(baseline));
  // Bytes between two markers of the header, which libjpeg skips with a warning.
  std::ifstream in(baseline, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // ff db marks a quantisation table, so the three bytes land just before that segment and not
  // inside it.
  bytes.insert(bytes.find("\xff\xdb"), "\x01\x02\x03");
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the file is read again.
  std::ofstream(baseline, std::ios::binary) << bytes;
  EXPECT_FALSE(reads(baseline));
}

// In a child process with room for only half of the 32 MiB that the picture's pixels would take.
void readWithLittleRoom(const std::string& path) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line) && !line.starts_with("VmSize:")) continue;
  // The kernel gives the figure in kB. The limit covers address space already in use too, hence
  // the sum on the next line.
  const rlim_t used = std::stoul(line.substr(line.find_first_of("0123456789"))) * 1024;
  const rlimit room{used + (16 << 20), used + (16 << 20)};
  setrlimit(RLIMIT_AS, &room);
  // Exit code 0 says that no pixels came back. Should the reader reserve the full 32 MiB, the
  // allocation fails under the limit, and a child that dies of it does not exit with 0.
  std::_Exit(readPicturePixels(opened(path)).rgba.empty() ? 0 : 1);
}

TEST(PictureFileTest, AFileCutShortCostsOnlyWhatItHolds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves far more address space than the test leaves";
#endif
  const TemporaryFolder folder;
  const std::string plain = folder.path() + "/plain.png";
  const std::string interlaced = folder.path() + "/interlaced.png";
  const std::string jpeg = folder.path() + "/baseline.jpg";
  write(plain, {.width = 4096, .height = 2048, .stored = true});
  // Cut within its first pass, which reaches every eighth row.
  write(interlaced, {.width = 4096, .height = 2048, .interlaced = true, .stored = true});
  writeJpeg(jpeg, 4096, 2048);
  // Stored, a plain row takes 4 x 4096 + 1 = 16,385 bytes, so 20,000 bytes hold one whole row of
  // 2048. A row of the interlaced first pass has 512 pixels in 2,049 bytes, so about nine of its
  // 256 rows remain.
  for (const auto& [path, kept] : {std::pair{plain, 20'000}, {interlaced, 20'000}, {jpeg, 2'000}}) {
    EXPECT_TRUE(reads(path)) << path;
    fs::resize_file(path, kept);
    EXPECT_EXIT(readWithLittleRoom(path), ::testing::ExitedWithCode(0), "") << path;
  }
}

TEST(PictureFileTest, AnInterlacedPngReadsAsAPlainOne) {
  const TemporaryFolder folder;
  // No side is a multiple of eight, so passes end in partial blocks. With a width or height of 1,
  // some of the seven passes hold no pixel at all.
  for (const auto& [width, height] : {std::pair{13u, 11u}, {1u, 9u}, {9u, 1u}}) {
    PngFile made{.width = width, .height = height};
    for (unsigned at = 0; at < width * height; ++at) {
      // There are at most 143 pixels, so the green value differs in each of them and a pixel put
      // in the wrong place shows.
      made.pixels.insert(made.pixels.end(), {static_cast<std::uint8_t>(at * 7), static_cast<std::uint8_t>(at),
                                             200, static_cast<std::uint8_t>(255 - at * 3)});
    }
    write(folder.path() + "/plain.png", made);
    made.interlaced = true;
    write(folder.path() + "/interlaced.png", made);
    const Pixels plain = readPicturePixels(openAsset(folder.path(), "plain.png"));
    const Pixels interlaced = readPicturePixels(openAsset(folder.path(), "interlaced.png"));
    EXPECT_EQ(plain.rgba.size(), std::size_t{4} * width * height);
    EXPECT_TRUE(interlaced.rgba == plain.rgba) << width << " x " << height;
  }
}

}  // namespace
}  // namespace engine
