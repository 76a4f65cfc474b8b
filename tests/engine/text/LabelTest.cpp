#include "engine/text/Label.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLayout.h"
#include "tests/support/DrawingFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using LabelTest = DrawingFixture;

// From left to right.
std::vector<unsigned> glyphsOf(const std::string& text) {
  std::vector<unsigned> indices;
  for (const Glyph& glyph : TextLayout(text, {}).glyphs) indices.push_back(glyph.index);
  return indices;
}

TEST_F(LabelTest, EveryScriptIsDrawnInTheMiddleOfItsBox) {
  const auto label = stage->add(Label::create("", {.size = 60}), kWindowCentre);
  for (const char* text : {"HELLO 10", "МОЛОКО", "继续加油", "ボーナス", "잘했어요", "أحسنت", "शाबाश"}) {
    SCOPED_TRACE(text);
    label->setText(text);
    const Rect ink = drawnBox();
    EXPECT_NEAR(label->size().height, 72, 0.01);
    EXPECT_NEAR(ink.width, label->size().width, 14);
    EXPECT_GT(ink.height, 35);
    EXPECT_LT(distance(ink.centre(), kWindowCentre), 9);
  }
}

TEST_F(LabelTest, ArabicJoinsAndRunsRightToLeftAndDevanagariShapes) {
  const auto joined = glyphsOf("سس");
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_NE(joined[0], joined[1]);
  EXPECT_NE(joined[1], glyphsOf("س")[0]);
  EXPECT_THAT(glyphsOf("د 12 و"),
              ElementsAre(glyphsOf("و")[0], glyphsOf("1")[0], glyphsOf("2")[0], glyphsOf("د")[0]));

  // The vowel sign that is typed second stands first, and three characters make one conjunct.
  EXPECT_THAT(glyphsOf("कि"), ElementsAre(::testing::_, glyphsOf("क")[0]));
  EXPECT_EQ(glyphsOf("क्ष").size(), 1u);
}

TEST_F(LabelTest, WrapsOnlyBetweenWordsOrIdeographs) {
  const struct {
    const char* text;
    float width;
    const char* broken;
  } cases[] = {{"one two three", 130, "one two\nthree"},
               {"1234567", 20, "1234567"},
               {"win 1000 coins", 20, "win\n1000\ncoins"},
               {"a\n\nb c", 5, "a\n\nb\nc"},
               {"BRAVO !", 20, "BRAVO !"},
               {"继续加油", 70, "继续\n加油"},
               {"真棒！", 70, "真\n棒！"},
               {"金币100金币", 20, "金\n币\n100\n金\n币"},
               {"보너스 코인", 20, "보너스\n코인"},
               {"محاولة جيدة", 20, "محاولة\nجيدة"}};
  for (const auto& [text, width, broken] : cases) {
    const TextLayout wrapped(text, {.width = width, .align = Align::Left});
    const TextLayout expected(broken, {.align = Align::Left});
    EXPECT_TRUE(std::ranges::equal(wrapped.glyphs, expected.glyphs, {}, &Glyph::position, &Glyph::position))
        << text;
    EXPECT_EQ(wrapped.size, (Size{std::max(width, expected.size.width), expected.size.height})) << text;
  }
}

TEST_F(LabelTest, AlignsInItsWidthAndShrinksToFit) {
  stage->add(Label::create("H", {.width = 400, .align = Align::Right}), {300, 300});
  EXPECT_NEAR(drawnBox().right(), 500, 4);
  stage->removeAllChildren();

  stage->add(Label::create("Far too long for its panel", {.size = 60, .fit = {200, 0}}), kWindowCentre);
  EXPECT_NEAR(drawnBox().width, 195, 6);
  EXPECT_LE(Label::create("one two three four five", {.width = 100, .fit = {0, 60}})->size().height, 60);
  EXPECT_EQ(Label::create("ok", {.fit = {200, 200}})->size(), Label::create("ok", {})->size());

  // What reaches beyond the lines fits too, around the middle of the box.
  for (const char* tall : {"برتقالي", "बैंगनी", "Äpfel"}) {
    SCOPED_TRACE(tall);
    stage->removeAllChildren();
    stage->add(Label::create(tall, {.size = 80, .fit = {400, 96}, .outline = 2}), kWindowCentre);
    const Rect ink = drawnBox();
    EXPECT_GE(ink.y, 384 - 48);
    EXPECT_LE(ink.top(), 384 + 48);
    EXPECT_GT(ink.height, 60);
  }
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndIgnoresTheirColour) {
  const auto plain = stage->add(Label::create("H", {.size = 200, .colour = kPureBlue}), kWindowCentre);
  const Rect letter = drawnBox();
  const int x = static_cast<int>(letter.x);
  EXPECT_EQ(at(x + 10, 384), kPureBlue);
  plain->removeFromParent();

  const auto outlined = stage->add(Label::create("H", {.size = 200, .outline = 8}), kWindowCentre);
  EXPECT_NEAR(drawnBox().height, letter.height + 16, 1);
  outlined->setColour(kPureGreen);
  draw();
  EXPECT_EQ(at(x + 10, 384), kPureGreen);
  EXPECT_THAT(at(x - 3, 384), IsAbout(0x3b, 0x2a, 0x22));
}

TEST_F(LabelTest, OddTextIsHarmlessAndAMissingGlyphIsReportedEachTime) {
  for (const char* blank : {"", " ", "\n", "\xff\xc0\x80\xed\xa0\x80\xe4\xb8"}) {
    stage->add(Label::create(blank, {.width = 50}), kWindowCentre);
  }
  EXPECT_EQ(drawnBox(), Rect{});
  EXPECT_EQ(glyphsOf("\xe4x\x80y\r"), glyphsOf("xy"));
  EXPECT_EQ(glyphsOf("x\U0001F41E"), glyphsOf("x"));
  EXPECT_THAT(std::exchange(missing, {}), ::testing::Contains("glyph U+1F41E"));
  Label::create("x\U0001F41E", {});
  EXPECT_THAT(std::exchange(missing, {}), ::testing::Contains("glyph U+1F41E"));
}

// Our Latin face, to be altered. Its numbers are big-endian.
struct LatinFace {
  LatinFace() {
    std::stringstream file;
    file << std::ifstream(marrowpine::testing::builtAssetFolder() + "/face-latin.ttf", std::ios::binary)
                .rdbuf();
    bytes = file.str();
  }

  std::size_t number(std::size_t at, int size) const {
    std::size_t read = 0;
    for (int byte = 0; byte < size; ++byte) read = read << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return read;
  }
  // Where the file's directory tells the offset of a table (at 8 from there) and its length (at 12).
  std::size_t entry(const char* table) const {
    for (std::size_t entry = 12; entry < 12 + 16 * number(4, 2); entry += 16) {
      if (bytes.compare(entry, 4, table) == 0) return entry;
    }
    ADD_FAILURE() << "no " << table;
    return 0;
  }
  // The 16-bit number at `at` in a table, and with `every` above 0 each one so far after it.
  LatinFace& set(const char* table, std::size_t at, std::size_t every, std::uint16_t value) {
    const std::size_t start = number(entry(table) + 8, 4);
    const std::size_t end = start + (every > 0 ? number(entry(table) + 12, 4) : at + 2);
    for (std::size_t offset = start + at; offset + 2 <= end; offset += std::max<std::size_t>(every, 2)) {
      bytes[offset] = static_cast<char>(value >> 8);
      bytes[offset + 1] = static_cast<char>(value);
    }
    return *this;
  }
  // A table of the test's own in place of the face's, at the end of the file.
  LatinFace& replace(const char* table, const std::string& content) {
    bytes.resize((bytes.size() + 3) / 4 * 4);
    const auto put = [&](std::size_t at, std::size_t number) {
      for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
    };
    put(entry(table) + 8, bytes.size());
    put(entry(table) + 12, content.size());
    bytes += content;
    return *this;
  }

  // Glyphs of the test's own in place of the face's, by their numbers; with a `count` above the face's, so
  // many in all, the added ones empty. Our Latin face has short offsets.
  LatinFace& redraw(const std::map<int, std::string>& glyphs, std::size_t count = 0) {
    const std::size_t start = number(entry("glyf") + 8, 4);
    const std::size_t offsets = number(entry("loca") + 8, 4);
    const std::size_t own = number(entry("loca") + 12, 4) / 2 - 1;
    std::string table;
    std::string locations;
    const auto locate = [&] {
      locations += {static_cast<char>(table.size() >> 9), static_cast<char>(table.size() >> 1)};
    };
    for (std::size_t glyph = 0; glyph < std::max(count, own); ++glyph) {
      locate();
      const std::size_t from = glyph < own ? 2 * number(offsets + 2 * glyph, 2) : 0;
      const std::size_t to = glyph < own ? 2 * number(offsets + 2 * glyph + 2, 2) : 0;
      const auto found = glyphs.find(static_cast<int>(glyph));
      table += found != glyphs.end() ? found->second : bytes.substr(start + from, to - from);
      table.resize((table.size() + 1) / 2 * 2);
    }
    locate();
    return set("maxp", 4, 0, static_cast<std::uint16_t>(std::max(count, own)))
        .replace("glyf", table)
        .replace("loca", locations);
  }

  std::string bytes;
};

// Big-endian, as in a face.
std::string numbers(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
  return bytes;
}

// A glyph substitution or positioning table whose one feature, in every script, applies a lookup of that type
// and of that one subtable.
std::string layoutTable(const char* feature, int type, const std::string& subtable) {
  // The version, and where the scripts, the features and the lookups begin.
  return numbers({1, 0, 10, 30, 44}) + numbers({1}) + "DFLT" + numbers({8, 4, 0, 0, 0xffff, 1, 0}) +
         numbers({1}) + feature + numbers({8, 0, 1, 0}) + numbers({1, 4, type, 0, 1, 8}) + subtable;
}

// Makes `count` of glyph `index`.
std::string multiplying(int index, int count) {
  std::string sequence = numbers({1, 8, 1, 14, 1, 1, index, count});
  for (int copy = 0; copy < count; ++copy) sequence += numbers({index});
  return layoutTable("ccmp", 2, sequence);
}

// Moves glyph `index` so far right and up, in font units.
std::string moving(int index, int right, int up) {
  return layoutTable("kern", 1, numbers({1, 10, 3, right, up, 1, 1, index}));
}

// A glyph of one contour of so many points, all at its origin.
std::string contour(int points) {
  std::string glyph = numbers({1, 0, 0, 0, 0, points - 1, 0});
  for (int left = points; left > 0; left -= 256)
    glyph += {'\x39', static_cast<char>(std::min(left, 256) - 1)};
  return glyph;
}

// A glyph made of `count` copies of glyph `part`.
std::string composite(int part, int count) {
  std::string glyph = numbers({-1, 0, 0, 0, 0});
  for (int copy = 0; copy < count; ++copy) glyph += numbers({copy + 1 < count ? 0x22 : 0x02, part, 0});
  return glyph;
}

// Lays out a line with our Latin face altered, beside what it is with no Latin face at all.
class AlteredFaceTest : public LabelTest {
 protected:
  AlteredFaceTest() { EXPECT_THAT(std::exchange(missing, {}), ::testing::Contains("face-latin.ttf")); }

  // Expects "Hi" laid out with the face to have so many glyphs and, with `absent`, that to be reported
  // missing; a line left with no glyph is as it is with no face.
  void expectLaidOut(const LatinFace& face, std::size_t glyphs, const char* absent) {
    std::ofstream(ownAsset(kFaceFiles[0]), std::ios::binary) << face.bytes;
    const TextLayout altered("Hi", style);
    EXPECT_EQ(altered.glyphs.size(), glyphs);
    const std::vector<std::string> reported = std::exchange(missing, {});
    if (!absent) {
      EXPECT_THAT(reported, ::testing::IsEmpty());
      return;
    }
    EXPECT_THAT(reported, ::testing::Contains(absent));
    // A face beyond a bound is reported once, however many lines are shaped.
    EXPECT_LE(std::ranges::count(reported, "face-latin.ttf"), 1);
    if (glyphs == 0) {
      EXPECT_EQ(altered.size, none.size);
      EXPECT_EQ(altered.inkBox, none.inkBox);
    }
  }

  const TextStyle style{.size = 60, .width = 300, .fit = {300, 80}, .outline = 2};
  // Our H and i, glyphs of one part, of 24 and 30 points, 1460 and 1560 units tall at 2048 units to the em.
  const int h = static_cast<int>(TextLayout("H", {}).glyphs.at(0).index);
  const int i = static_cast<int>(TextLayout("i", {}).glyphs.at(0).index);
  // Glyphs of letters that no test writes and that are no part of another, to be made into others.
  const std::vector<unsigned> spare = glyphsOf("abdfgjklq");
  const TextLayout none = withNoLatinFace();

 private:
  TextLayout withNoLatinFace() {
    ownAsset(kFaceFiles[0]);
    return TextLayout("Hi", style);
  }
};

TEST_F(AlteredFaceTest, AFaceOfGlyphsFarBeyondAnyLetterIsLikeAMissingOne) {
  // A reach of 4 em is 8192 units.
  const struct {
    const char* what;
    LatinFace face;
    std::size_t glyphs;
    const char* missing;
  } cases[] = {
      {"letters and advances of hundreds of ems", LatinFace().set("head", 18, 0, 16), 0, "glyph U+0069"},
      {"advances of 32 ems", LatinFace().set("hmtx", 0, 4, 0xffff), 0, "glyph U+0069"},
      {"advances just short of 4 em", LatinFace().set("hmtx", 0, 4, 8191), 2, nullptr},
      {"advances just beyond", LatinFace().set("hmtx", 0, 4, 8193), 0, "glyph U+0069"},
      {"an i moved just short of 4 em both ways", LatinFace().replace("GPOS", moving(i, 8191, 8191)), 2,
       nullptr},
      {"moved just beyond, to the right", LatinFace().replace("GPOS", moving(i, 8193, 0)), 1, "glyph U+0069"},
      {"moved just beyond, up", LatinFace().replace("GPOS", moving(i, 0, 8193)), 1, "glyph U+0069"},
      // At 391 units to the em the i is 3.99 em tall, at 389 4.01 em. Both advance by nothing.
      {"letters just short of 4 em", LatinFace().set("hmtx", 0, 2, 0).set("head", 18, 0, 391), 2, nullptr},
      {"letters just beyond", LatinFace().set("hmtx", 0, 2, 0).set("head", 18, 0, 389), 1, "glyph U+0069"},
      {"4 glyphs for each character", LatinFace().replace("GSUB", multiplying(i, 7)), 8, nullptr},
      {"one more", LatinFace().replace("GSUB", multiplying(i, 8)), 0, "glyph U+0069"},
      {"a thousand glyphs for a letter", LatinFace().replace("GSUB", multiplying(i, 1000)), 0,
       "glyph U+0069"},
  };
  for (const auto& [what, face, glyphs, absent] : cases) {
    SCOPED_TRACE(what);
    expectLaidOut(face, glyphs, absent);
  }
  // The faces are opened again from the folder set last.
  setAssetFolder(marrowpine::testing::builtAssetFolder());
  EXPECT_EQ(TextLayout("Hi", style).glyphs.size(), 2u);
}

TEST_F(AlteredFaceTest, AFaceWithAGlyphOfFarMorePointsOrPartsThanOursIsMissing) {
  // The letter i made of a chain of so many composites, each of the next, the last of an H.
  const auto nested = [&](int depth) {
    std::vector<int> chain{i};
    chain.insert(chain.end(), spare.begin(), spare.begin() + depth - 1);
    chain.push_back(h);
    std::map<int, std::string> glyphs;
    for (std::size_t link = 0; link + 1 < chain.size(); ++link)
      glyphs[chain[link]] = composite(chain[link + 1], 1);
    return glyphs;
  };
  const struct {
    const char* what;
    LatinFace face;
    bool kept;
  } cases[] = {
      {"4096 glyphs", LatinFace().redraw({}, 4096), true},
      {"4097 glyphs", LatinFace().redraw({}, 4097), false},
      {"an i of 512 points", LatinFace().redraw({{i, contour(512)}}), true},
      {"of 513 points", LatinFace().redraw({{i, contour(513)}}), false},
      {"an i of 16 parts, each an H", LatinFace().redraw({{i, composite(h, 16)}}), true},
      {"of 17 parts", LatinFace().redraw({{i, composite(h, 17)}}), false},
      {"of 4 parts, each of 3 parts",
       LatinFace().redraw({{i, composite(spare.at(0), 4)}, {spare.at(0), composite(h, 3)}}), true},
      {"of 4 parts, each of 4 parts, 20 in all",
       LatinFace().redraw({{i, composite(spare.at(0), 4)}, {spare.at(0), composite(h, 4)}}), false},
      {"an i of parts nested 8 deep", LatinFace().redraw(nested(8)), true},
      {"nested 9 deep", LatinFace().redraw(nested(9)), false},
      {"an i made of itself", LatinFace().redraw({{i, composite(i, 1)}}), false},
  };
  for (const auto& [what, face, kept] : cases) {
    SCOPED_TRACE(what);
    expectLaidOut(face, kept ? 2 : 0, kept ? nullptr : "face-latin.ttf");
  }
}

TEST_F(LabelTest, ABitmapLabelPlacesTheLettersOfItsFont) {
  writePicture("two digits.png", {"r.", ".g"}, 10);
  writeAsset("digits.fnt",
             "common lineHeight=20 base=16\npage id=0 file=\"two digits.png\"\n"
             "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=14\n"
             "char id=50 x=10 y=10 width=10 height=10 xoffset=2 yoffset=6 xadvance=16\n");
  const auto label = stage->add(BitmapLabel::create("12", "digits.fnt"), {115, 110});
  EXPECT_EQ(label->size(), (Size{30, 20}));
  EXPECT_EQ(drawnBox(), (Rect{100, 104, 26, 16}));
  EXPECT_EQ(at(105, 115), kPureRed);
  EXPECT_EQ(at(120, 108), kPureGreen);

  label->setText("1\n22");
  EXPECT_EQ(drawnBox(), (Rect{101, 94, 26, 36}));  // the short line is centred over the long one

  label->setText("1\n23");
  EXPECT_EQ(label->size(), (Size{16, 40}));
  EXPECT_EQ(BitmapLabel::create("1", "absent.fnt")->size(), Size{});
  EXPECT_THAT(std::exchange(missing, {}), ElementsAre("glyph U+0033", "absent.fnt"));
}

TEST_F(LabelTest, AFontWithALetterBeyondUnicodeIsMissing) {
  writePicture("one digit.png", {"r"}, 10);
  for (const char* id : {"2147483647", "2147483648", "1114112", "-49"}) {
    const std::string font = std::string("beyond ") + id + ".fnt";
    writeAsset(font, std::string("common lineHeight=20\npage id=0 file=\"one digit.png\"\n") +
                         "char id=49 x=0 y=0 width=10 height=10 xadvance=14\nchar id=" + id +
                         " x=0 y=0 width=10 height=10 xadvance=14\n");
    EXPECT_EQ(BitmapLabel::create("1", font)->size(), Size{}) << id;
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre(font));
  }
}

}  // namespace
}  // namespace engine
