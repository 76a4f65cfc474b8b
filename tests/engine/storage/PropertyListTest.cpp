/*
 * Checks that PropertyList turns plist XML into a tree read by key and by position, and that input
 * it cannot take gives an empty list. Texts go straight to parse and files through load, which
 * looks in the asset folder. A file that fails is named in `missing`, which the tests take and
 * empty with std::exchange.
 */
#include "engine/storage/PropertyList.h"

#include <fstream>

#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using PropertyListTest = EngineFixture;

TEST_F(PropertyListTest, ReadsNestedValuesInTheirOrder) {
  const PropertyList root = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
    <!DOCTYPE plist>
    <plist version="1.0"><dict>
      <key>words</key> <array><string>Käfer &amp; 虫</string><string/><string>third</string></array>
      <!-- a remark -->
      <key>body</key> <dict>
        <key>mass</key><real>-2.5e1</real> <key>sensor</key><true/> <key>fixed</key><false/>
      </dict>
      <key>count</key> <integer>0</integer>
    </dict></plist>)");

  ASSERT_EQ(root.items().size(), 3);
  EXPECT_EQ(root.items()[1].key(), "body");
  ASSERT_EQ(root["words"].items().size(), 3);
  EXPECT_EQ(root["words"].items()[0].text(), "Käfer & 虫");
  EXPECT_EQ(root["words"].items()[2].text(), "third");
  EXPECT_EQ(root["body"]["mass"].number(), -25);
  EXPECT_TRUE(root["body"]["sensor"].flag());
  EXPECT_FALSE(root["body"]["fixed"].flag());
  // The 9 is what an absent key reads as, so a 0 here shows that a stored zero is not mistaken for
  // a missing one.
  EXPECT_EQ(root["count"].number(9), 0);
  EXPECT_EQ(root["no"]["such"]["key"].number(9), 9);
}

// Builds arrays inside one another, each with the string x first and the next array second:
// nested(2) is x and an array that holds x alone.
std::string nested(int arrays) {
  std::string xml = "<plist>";
  for (int level = 0; level < arrays; ++level) xml += "<array><string>x</string>";
  for (int level = 0; level < arrays; ++level) xml += "</array>";
  return xml + "</plist>";
}

TEST_F(PropertyListTest, WhatIsNoPropertyListIsEmptyAndReported) {
  for (const char* text : {"", "words", "<plist/>", "<html><p>x</p></html>", "<plist><array><true/>"}) {
    EXPECT_TRUE(PropertyList::parse(text).empty()) << text;
  }
  EXPECT_FALSE(PropertyList::load("MultiLanguage.plist").empty());
  EXPECT_TRUE(PropertyList::load("absent.plist").empty());
  EXPECT_TRUE(PropertyList::load("desktop_Finger.png").empty());
  EXPECT_THAT(std::exchange(missing, {}), ::testing::ElementsAre("absent.plist", "desktop_Finger.png"));
}

TEST_F(PropertyListTest, AFileNestedTooDeeplyForTheReaderIsEmptyAndReported) {
  const PropertyList deepest = PropertyList::parse(nested(63));
  const PropertyList* inner = &deepest;
  // Sixty-two steps through the second item lead from the outermost array to the 63rd, which holds
  // just its string.
  for (int level = 1; level < 63; ++level) inner = &inner->items().at(1);
  EXPECT_THAT(inner->items(), ::testing::SizeIs(1));
  EXPECT_EQ(inner->items().at(0).text(), "x");

  setAssetFolder(dataFolder.path());
  std::ofstream(dataFolder.path() + "/nested.plist") << nested(20000);
  EXPECT_TRUE(PropertyList::parse(nested(64)).empty());
  EXPECT_TRUE(PropertyList::load("nested.plist").empty());
  EXPECT_THAT(std::exchange(missing, {}), ::testing::ElementsAre("nested.plist"));
}

TEST_F(PropertyListTest, AFileFarLargerThanAnyTheGameShipsIsEmptyAndReported) {
  setAssetFolder(dataFolder.path());
  const std::string words = "<plist><array><string>x</string></array>";
  // Both files hold the same list and differ in their blanks alone: 1 MiB of them is accepted and
  // 5 MiB are not, so the limit lies in between.
  std::ofstream(dataFolder.path() + "/small.plist") << words << std::string(1 << 20, ' ') << "</plist>";
  std::ofstream(dataFolder.path() + "/huge.plist") << words << std::string(5 << 20, ' ') << "</plist>";
  EXPECT_FALSE(PropertyList::load("small.plist").empty());
  EXPECT_TRUE(PropertyList::load("huge.plist").empty());
  EXPECT_THAT(std::exchange(missing, {}), ::testing::ElementsAre("huge.plist"));
}

}  // namespace
}  // namespace engine
