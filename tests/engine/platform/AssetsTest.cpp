/*
 * Checks which names open an asset and which count as missing, against a real folder, a link and
 * pipes on disk, and then the state that threads share: the asset folder, its change count and the
 * reports of missing files. The fixture builds the folder and makes it the asset folder before
 * each test. Reads that could wait for ever run through a helper that ends the wait. Reports
 * gather in a list that tests empty with std::exchange, so the next comparison starts afresh.
 */
#include "engine/platform/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/audio/VorbisReader.h"
#include "engine/render/Picture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenContext.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// An asset folder inside a folder that holds a picture of its own: what reaches that picture reached out.
class AssetsTest : public EngineFixture {
 protected:
  AssetsTest() {
    std::filesystem::create_directories(folder + "/sub");
    marrowpine::testing::writePng(outside + "/outside.png", {2, 2, std::vector<std::uint8_t>(16, 255)});
    std::filesystem::copy_file(outside + "/outside.png", folder + "/sub/inner.png");
    std::filesystem::create_symlink("../outside.png", folder + "/link.png");
    setAssetFolder(folder);
  }

  void makePipe(const std::string& name) {
    pipes.push_back(folder + "/" + name);
    ASSERT_EQ(mkfifo(pipes.back().c_str(), 0600), 0);
  }

  // Runs `read` on a thread of its own and tells whether it was done within two seconds. One that waits for
  // a pipe is then let go, so that the test fails rather than hangs.
  bool promptly(const std::function<void()>& read) {
    // The future that std::async returns waits in its destructor, so the loop below has to free a
    // stuck reader before this function can return.
    auto done = std::async(std::launch::async, read);
    const bool prompt = done.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
      for (const std::string& pipe : pipes) {
        // Opening for writing without waiting succeeds only while a reader holds or awaits the
        // pipe. Closing at once then gives that reader the end of the file.
        if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) ::close(writer);
      }
      // Exchanged for -1, so that later rounds do not close a descriptor number that may have been
      // given out again.
      if (input[1] >= 0) ::close(std::exchange(input[1], -1));
    }
    return prompt;
  }

  marrowpine::testing::TemporaryFolder root;
  const std::string outside = root.path();
  const std::string folder = outside + "/assets";
  std::vector<std::string> pipes;
  // A pipe in place of the standard input, which nothing writes to.
  int input[2] = {-1, -1};
};

TEST_F(AssetsTest, ANameThatLeavesTheFolderOrIsNoPlainFileNameOpensNothing) {
  const int standardInput = dup(0);
  ASSERT_EQ(pipe(input), 0);
  dup2(input[0], 0);
  // At the root of the file system a further .. stays there, so surplus steps do no harm. The two
  // paths built on this lead to a pipe that stays silent and to a device that never ends.
  const std::string climb = "../../../../../../../../../../../../../../../..";
  using namespace std::string_literals;
  // The s suffix keeps the name with a zero byte at its full length; as a C string it would end at
  // link.png. sub/inner.png does lie in the folder, but a name with a slash is refused too.
  for (const std::string& name :
       {"../outside.png"s, "sub/../../outside.png"s, outside + "/outside.png", "sub/inner.png"s, "link.png"s,
        climb + "/proc/self/fd/0", climb + "/dev/zero", "link.png\0.ogg"s, ""s, "."s, ".."s, "sub"s,
        "sub\\inner.png"s}) {
    EXPECT_TRUE(promptly([&] {
      EXPECT_FALSE(openAsset(name)) << name;
      EXPECT_FALSE(readAsset(name)) << name;
      EXPECT_EQ(Picture::load(name)->size(), Size{}) << name;
    })) << name;
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre(name, name));
  }
  dup2(standardInput, 0);
  for (const int end : {standardInput, input[0], input[1]}) ::close(end);
}

// The font and the particle file themselves open; only the names written inside them climb out, so
// the reports hold just those names.
TEST_F(AssetsTest, AFontPageOrAParticlePictureOutsideTheFolderIsMissing) {
  std::ofstream(folder + "/climbing.fnt") << "common lineHeight=2\npage id=0 file=\"../outside.png\"\n"
                                             "char id=49 x=0 y=0 width=2 height=2 xadvance=2\n";
  std::ofstream(folder + "/climbing.plist")
      << "<plist><dict><key>picture</key><string>../outside.png</string></dict></plist>";
  stage->add(BitmapLabel::create("1", "climbing.fnt"));
  stage->add(ParticleSystem::create("climbing.plist"));
  EXPECT_THAT(std::exchange(missing, {}), ElementsAre("../outside.png", "../outside.png"));
}

TEST_F(AssetsTest, APipeInTheFolderIsMissingAndNoReaderWaitsForIt) {
  for (const char* name : {"pipe.png", "pipe.ogg", "pipe.plist", kFaceFiles[0]}) makePipe(name);
  EXPECT_TRUE(promptly([] {
    EXPECT_EQ(Picture::load("pipe.png")->size(), Size{});
    EXPECT_FALSE(VorbisReader::open(openAsset("pipe.ogg")));
    EXPECT_TRUE(PropertyList::load("pipe.plist").empty());
    EXPECT_TRUE(TextLayout("Hi", {.size = 20}).glyphs.empty());
  }));
  const std::vector<std::string> seen = std::exchange(missing, {});
  EXPECT_THAT(seen, Contains("pipe.png"));
  EXPECT_THAT(seen, Contains("pipe.plist"));
  EXPECT_THAT(seen, Contains(kFaceFiles[0]));
}

TEST_F(AssetsTest, EveryFileThatTheGameShipsIsAnAssetThatOpens) {
  const std::string built = marrowpine::testing::builtAssetFolder();
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(built)) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(isAssetName(name)) << name;
    EXPECT_TRUE(openAsset(built, name)) << name;
    ++files;
  }
  // Without a lower bound an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(files, 900u);
  EXPECT_TRUE(isAssetName("Good job.ogg"));
}

TEST_F(AssetsTest, TheFolderCanChangeWhileOtherThreadsReadIt) {
  // Only the string is read back, so neither folder has to exist. The lengths differ, so a mixture
  // of the two would match neither.
  const std::string first = folder + "/a folder of a name too long to be kept in the string itself";
  const std::string second = outside + "/another of another length";
  setAssetFolder(first);
  std::atomic<int> reads = 0;
  std::thread reader([&] {
    for (unsigned last = 0; reads < 100000; ++reads) {
      const unsigned changes = assetFolderChanges();
      const std::string now = assetFolder();
      EXPECT_GE(changes, last);
      last = changes;
      if (now != first && now != second) {
        ADD_FAILURE() << now;
        // Ends both loops after the first failure: the reader's increment takes the count past the
        // limit, and the writer sees it.
        reads = 100000;
      }
    }
  });
  for (int change = 0; reads < 100000; ++change) setAssetFolder(change % 2 ? first : second);
  reader.join();
}

TEST_F(AssetsTest, ThreadsThatReportAtOnceAreEachHeard) {
  constexpr int kThreads = 4;
  constexpr int kReports = 20000;
  std::vector<std::thread> reporters;
  for (int thread = 0; thread < kThreads; ++thread) {
    reporters.emplace_back([] {
      for (int report = 0; report < kReports; ++report) reportMissing("glyph U+0030");
    });
  }
  for (std::thread& reporter : reporters) reporter.join();
  // 4 x 20000 = 80000 reports, so a lost one shows in the size. The list is read once all threads
  // are joined.
  EXPECT_EQ(std::exchange(missing, {}).size(), std::size_t{kThreads * kReports});
}

}  // namespace
}  // namespace engine
