#include "engine/render/Textures.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <future>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

// Pictures are decoded side by side, within limits that keep the peak of memory down.
constexpr std::size_t kMostDecodersAtOnce = 8;
constexpr float kMostPixelsAtOnce = 2 * 2048 * 1536 + 1024 * 768;

struct Decoded {
  Pixels pixels;
  Rect part = DrawList::kWholePicture;
  bool blank = false;
};

float areaOf(const Picture* picture) { return picture->size().width * picture->size().height; }

// Cuts off the clear borders but for one pixel, which keeps the edge smooth and is what GL repeats beyond it.
Decoded trimmed(Pixels pixels) {
  if (pixels.opaque) return {std::move(pixels)};
  const int width = pixels.width;
  const int height = pixels.height;
  std::uint8_t* const rgba = pixels.rgba.data();
  const auto at = [&](int x, int y) { return rgba + (static_cast<std::size_t>(y) * width + x) * 4; };

  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    int first = 0;
    while (first < width && at(first, y)[3] == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (at(last, y)[3] == 0) --last;
    left = std::min(left, std::max(first - 1, 0));
    right = std::max(right, std::min(last + 2, width));
    top = std::min(top, std::max(y - 1, 0));
    bottom = std::min(y + 2, height);
  }
  if (left >= right) return {.pixels = std::move(pixels), .blank = true};

  pixels.width = right - left;
  pixels.height = bottom - top;
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 4;
  for (int y = top; y < bottom; ++y) std::memmove(rgba + (y - top) * rowBytes, at(left, y), rowBytes);
  const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  const Rect part{share(left, width), share(height - bottom, height), share(pixels.width, width),
                  share(pixels.height, height)};
  return {std::move(pixels), part};
}

// Clamped and without mipmaps, as OpenGL ES 2 demands of sizes that are no power of two. Clamping also keeps
// the far edge from bleeding into a seam between tiles.
Texture upload(const Decoded& decoded) {
  if (decoded.blank) return {};
  Texture texture{.opaque = decoded.pixels.opaque, .part = decoded.part};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, decoded.pixels.width, decoded.pixels.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, decoded.pixels.rgba.data());
  return texture;
}

}  // namespace

Textures::Textures() {
#ifdef __GLIBC__
  // Left to itself, this allocator keeps the freed pixels of every decoding thread: tens of MiB a screen.
  constexpr int kSmallestBlockToGiveBack = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kSmallestBlockToGiveBack);
#endif
}

Textures::~Textures() {
  for (const auto& [picture, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
}

void Textures::prepare(const DrawList& list) {
  std::erase_if(entries_, [](const auto& item) {
    const bool gone = item.second.picture.expired();
    if (gone) glDeleteTextures(1, &item.second.texture.id);
    return gone;
  });

  std::vector<const Picture*> lacking;
  for (const auto& batch : list.batches()) {
    const Picture* picture = batch.picture ? batch.picture : white_.get();
    if (entries_.contains(picture)) continue;
    entries_.emplace(picture, Entry{picture->weak_from_this()});
    lacking.push_back(picture);
  }
  if (!lacking.empty()) load(std::move(lacking));
}

void Textures::load(std::vector<const Picture*> pictures) {
  std::ranges::sort(pictures, std::greater{}, areaOf);
  const auto policy =
      pictures.size() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
  struct Job {
    const Picture* picture;
    std::future<Decoded> result;

    bool done() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  };
  std::vector<Job> jobs;
  float pixelsAtOnce = 0;
  auto next = pictures.begin();
  const auto roomForNext = [&] {
    return jobs.size() < kMostDecodersAtOnce && pixelsAtOnce + areaOf(*next) <= kMostPixelsAtOnce;
  };

  while (next != pictures.end() || !jobs.empty()) {
    for (; next != pictures.end() && (jobs.empty() || roomForNext()); ++next) {
      pixelsAtOnce += areaOf(*next);
      jobs.push_back({*next, std::async(policy, [wanted = *next] { return trimmed(wanted->pixels()); })});
    }
    // One that is done, or else the smallest, so that a large picture holds up no other.
    const auto job = std::find_if(jobs.begin(), jobs.end() - 1, std::mem_fn(&Job::done));
    const Decoded decoded = job->result.get();
    if (decoded.pixels.rgba.empty()) reportMissing(job->picture->name());
    entries_.at(job->picture).texture = upload(decoded);
    pixelsAtOnce -= areaOf(job->picture);
    jobs.erase(job);
  }
}

}  // namespace engine
