#include "engine/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <raqm.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

// All faces are set at one size, unhinted, and scaled from there. FreeType counts in 64ths of a pixel.
constexpr int kPixelsPerEm = 256;
constexpr float kUnitsPerPixel = 64;
constexpr float kUnitsPerEm = kPixelsPerEm * kUnitsPerPixel;
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// The CJK face comes in a regular weight only, and would look faint beside the bold ones.
constexpr float kCjkThickening = 0.025f;
constexpr std::size_t kMostRememberedLines = 512;
// No glyph of our faces reaches farther from its origin than 1.88 em (one of the Arabic face) or advances
// farther than 1.80 em, and the game's texts move none by more than 0.25 em. A glyph that reaches, moves or
// is moved 4 em, over twice as far, was not made for a label; letters that reach 15 em make a screen of
// labels take seconds to paint.
constexpr FT_Pos kFarthestReach = 4 * static_cast<FT_Pos>(kUnitsPerEm);
// Our faces hold at most 803 glyphs (the CJK face); a glyph takes at most 132 points (Devanagari) and, in the
// Arabic face, 5 parts in all, nested 3 deep. Loading a glyph costs in proportion to the points and parts
// that it gathers, each part as often as it is used, so a face with any glyph far beyond these would make
// every label slow to shape and to paint; it counts as missing.
constexpr FT_Long kMostGlyphs = 4096;
constexpr unsigned kMostPoints = 512;
constexpr unsigned kMostParts = 16;
constexpr unsigned kDeepestParts = 8;
// No script needs more, and a face that makes more would make a label slow and its remembered lines large.
constexpr std::size_t kMostGlyphsPerCharacter = 4;

// Spaces, combining accents and joiners belong to the character before them.
bool followsItsNeighbour(char32_t character) {
  return character == ' ' || (character >= 0x0300 && character <= 0x036f) ||
         (character >= 0x200b && character <= 0x200f);
}

float toEms(FT_Pos units) { return static_cast<float>(units) / kUnitsPerEm; }

void paintSpans(int y, int count, const FT_Span* spans, void* target) {
  Coverage& coverage = *static_cast<Coverage*>(target);
  for (const FT_Span* span = spans; span != spans + count; ++span) {
    std::uint8_t* first = &coverage.values[static_cast<std::size_t>(y) * coverage.width + span->x];
    // Added up, so that no hairline shows where two joined letters share a pixel.
    for (auto* value = first; value != first + span->len; ++value)
      *value = std::min(*value + span->coverage, 255);
  }
}

// What loading a glyph whole gathers.
struct GlyphLoad {
  unsigned points = 0;
  unsigned parts = 0;
  unsigned depth = 0;
};

// Reads each glyph of a face once without its parts, so that none is loaded whole before it is known to be
// within the bounds. What the face claims of its largest glyphs is not taken on trust.
class GlyphCensus {
 public:
  explicit GlyphCensus(FT_Face face) : face_(face) {}

  bool allWithinBounds() {
    if (face_->num_glyphs > kMostGlyphs) return false;
    loads_.resize(static_cast<std::size_t>(face_->num_glyphs));
    for (FT_UInt index = 0; index < loads_.size(); ++index) {
      if (!loadOf(index, 0)) return false;
    }
    return true;
  }

 private:
  // Null beyond the bounds. `nesting` counts the composites that hold this one as a part, and ends a loop.
  std::optional<GlyphLoad> loadOf(FT_UInt index, unsigned nesting) {
    if (nesting > kDeepestParts) return std::nullopt;
    // A glyph that cannot be read, such as a part beyond the face's glyphs, costs nothing: it fails whole
    // too.
    if (index >= loads_.size()) return GlyphLoad{};
    if (loads_[index]) return loads_[index];
    if (FT_Load_Glyph(face_, index, kLoadFlags | FT_LOAD_NO_RECURSE)) return loads_[index] = GlyphLoad{};

    const FT_GlyphSlot slot = face_->glyph;
    GlyphLoad load{.points = static_cast<unsigned>(slot->outline.n_points)};
    if (slot->format == FT_GLYPH_FORMAT_COMPOSITE) {
      if (slot->num_subglyphs > kMostParts) return std::nullopt;
      // Taken first, since reading a part reuses the slot.
      std::vector<FT_UInt> parts;
      for (FT_UInt part = 0; part < slot->num_subglyphs; ++part) {
        FT_Int glyph = 0;
        FT_UInt flags = 0;
        FT_Int x = 0;
        FT_Int y = 0;
        FT_Matrix transform;
        if (!FT_Get_SubGlyph_Info(slot, part, &glyph, &flags, &x, &y, &transform))
          parts.push_back(static_cast<FT_UInt>(glyph));
      }
      for (const FT_UInt part : parts) {
        const std::optional<GlyphLoad> loaded = loadOf(part, nesting + 1);
        if (!loaded) return std::nullopt;
        load.points += loaded->points;
        load.parts += 1 + loaded->parts;
        load.depth = std::max(load.depth, 1 + loaded->depth);
        if (load.parts > kMostParts || load.points > kMostPoints) return std::nullopt;
      }
    }
    if (load.points > kMostPoints || load.depth > kDeepestParts) return std::nullopt;
    return loads_[index] = load;
  }

  FT_Face face_;
  std::vector<std::optional<GlyphLoad>> loads_;
};

class Faces {
 public:
  Faces() { FT_Init_FreeType(&library_); }
  ~Faces() { FT_Done_FreeType(library_); }

  // Shaping is slow beside a step, and clocks and scores show the same few texts again and again.
  ShapedLine shape(const std::u32string& text, bool rightToLeft) {
    const std::scoped_lock lock(mutex_);
    followAssetFolder();
    const std::pair key{text, rightToLeft};
    if (const auto found = remembered_.find(key); found != remembered_.end()) return found->second;

    ShapedLine line{.glyphs = {}, .advances = std::vector<float>(text.size())};
    if (!text.empty() && shapeInto(line, text, rightToLeft)) {
      if (remembered_.size() >= kMostRememberedLines) remembered_.clear();
      remembered_.emplace(key, line);
    }
    return line;
  }

  void paint(const Glyph& glyph, Point origin, float em, float stroke, Coverage& coverage) {
    const std::scoped_lock lock(mutex_);
    FT_Glyph shape = nullptr;
    if (!loadOutline(glyph) || FT_Get_Glyph(open(glyph.face)->glyph, &shape)) return;
    const FT_Fixed scale = std::lround(em / kPixelsPerEm * 0x10000);
    FT_Matrix scaling{scale, 0, 0, scale};
    FT_Vector shift{std::lround(origin.x * kUnitsPerPixel), std::lround(origin.y * kUnitsPerPixel)};
    FT_Glyph_Transform(shape, &scaling, &shift);

    if (FT_Stroker stroker = nullptr; stroke > 0 && !FT_Stroker_New(library_, &stroker)) {
      FT_Stroker_Set(stroker, std::lround(stroke * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&shape, stroker, true);
      FT_Stroker_Done(stroker);
    }
    FT_Raster_Params raster{};
    raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    raster.gray_spans = paintSpans;
    raster.user = &coverage;
    raster.clip_box = {0, 0, coverage.width, coverage.height};
    FT_Outline_Render(library_, &reinterpret_cast<FT_OutlineGlyph>(shape)->outline, &raster);
    FT_Done_Glyph(shape);
  }

 private:
  // The faces of the folder before are closed, and what was shaped with them is forgotten. Painting does not
  // follow the folder: a label laid out before it was set is painted with the faces that it was shaped with
  // until the next line is shaped, and from then on with the same glyph numbers in the faces of the folder
  // set last, which may be other letters or none. Those faces are within the bounds too.
  void followAssetFolder() {
    if (const unsigned changes = assetFolderChanges(); changes != folderChanges_) {
      folderChanges_ = changes;
      for (FT_Face& face : faces_) {
        if (face) FT_Done_Face(std::exchange(face, nullptr));
      }
      refused_ = {};
      remembered_.clear();
    }
  }

  // Null if the file is missing, or beyond the bounds; the latter is found and reported once for each folder.
  FT_Face open(Script script) {
    const auto index = static_cast<std::size_t>(script);
    if (refused_[index]) return nullptr;
    FT_Face& face = faces_[index];
    if (face) return face;
    // Read whole, since no face is large, and kept as long as the face is open.
    std::optional<std::string>& file = faceFiles_[index];
    if (file = readAsset(kFaceFiles[index]); !file) return nullptr;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file->data()),
                           static_cast<FT_Long>(file->size()), 0, &face)) {
      reportMissing(kFaceFiles[index]);
      return face = nullptr;
    }
    if (!GlyphCensus(face).allWithinBounds()) {
      FT_Done_Face(std::exchange(face, nullptr));
      faceFiles_[index].reset();
      refused_[index] = true;
      reportMissing(kFaceFiles[index]);
      return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    return face;
  }

  Script faceFor(char32_t character, Script previous) {
    const Script own = followsItsNeighbour(character) ? previous : scriptOf(character);
    for (const Script script : {own, Script::Latin, Script::Cjk, Script::Arabic, Script::Devanagari}) {
      if (const FT_Face face = open(script); face && FT_Get_Char_Index(face, character)) return script;
    }
    return own;
  }

  // Valid until the face's next glyph is loaded.
  FT_Outline* loadOutline(const Glyph& glyph) {
    const FT_Face face = open(glyph.face);
    if (FT_Load_Glyph(face, glyph.index, kLoadFlags)) return nullptr;
    FT_Outline* outline = &face->glyph->outline;
    if (glyph.face == Script::Cjk) FT_Outline_Embolden(outline, std::lround(kCjkThickening * kUnitsPerEm));
    return outline;
  }

  // Tells whether the glyph stays near its origin; one that reaches farther than any letter would make its
  // label as costly as the largest picture, so it counts as missing.
  bool addGlyph(ShapedLine& line, const raqm_glyph_t& shaped) {
    const auto far = [](FT_Pos units) { return std::abs(units) > kFarthestReach; };
    if (far(shaped.x_advance) || far(shaped.x_offset) || far(shaped.y_offset)) return false;
    const Point position{line.width + toEms(shaped.x_offset), toEms(shaped.y_offset)};
    const auto face = static_cast<Script>(std::ranges::find(faces_, shaped.ftface) - faces_.begin());
    Glyph glyph{face, shaped.index, position, {}};
    const FT_Outline* outline = loadOutline(glyph);
    if (outline && outline->n_points > 0) {
      FT_BBox box;
      FT_Outline_Get_CBox(outline, &box);
      if (far(box.xMin) || far(box.yMin) || far(box.xMax) || far(box.yMax)) return false;
      glyph.ink = {toEms(box.xMin), toEms(box.yMin), toEms(box.xMax - box.xMin), toEms(box.yMax - box.yMin)};
      line.glyphs.push_back(glyph);
    }
    line.advances[shaped.cluster] += toEms(shaped.x_advance);
    line.width += toEms(shaped.x_advance);
    return true;
  }

  // Tells whether nothing was missing.
  bool shapeInto(ShapedLine& line, const std::u32string& text, bool rightToLeft) {
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> characters(text.begin(), text.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    Script script = Script::Latin;
    for (std::size_t index = 0; index < text.size(); ++index) {
      script = faceFor(text[index], script);
      const FT_Face face = open(script);
      if (!face) return false;
      raqm_set_freetype_face_range(shaper.get(), face, index, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    if (!raqm_layout(shaper.get())) return false;

    bool complete = true;
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    if (count > kMostGlyphsPerCharacter * text.size()) {
      reportMissingGlyph(text[glyphs[kMostGlyphsPerCharacter * text.size()].cluster]);
      return false;
    }
    for (std::size_t index = 0; index < count; ++index) {
      if (glyphs[index].index == 0 || !addGlyph(line, glyphs[index])) {
        reportMissingGlyph(text[glyphs[index].cluster]);
        complete = false;
      }
    }
    return complete;
  }

  std::mutex mutex_;
  FT_Library library_ = nullptr;
  std::array<FT_Face, kFaceFiles.size()> faces_{};
  std::array<std::optional<std::string>, kFaceFiles.size()> faceFiles_;
  std::array<bool, kFaceFiles.size()> refused_{};
  unsigned folderChanges_ = 0;
  std::map<std::pair<std::u32string, bool>, ShapedLine> remembered_;
};

Faces& faces() {
  static Faces instance;
  return instance;
}

}  // namespace

ShapedLine shapeLine(const std::u32string& text, bool rightToLeft) {
  return faces().shape(text, rightToLeft);
}

void paintGlyph(const Glyph& glyph, Point origin, float em, float stroke, Coverage& coverage) {
  faces().paint(glyph, origin, em, stroke, coverage);
}

}  // namespace engine
