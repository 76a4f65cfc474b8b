#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/FaultyFiles.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Fault = marrowpine::testing::FaultyFiles::Fault;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

std::string contentOf(const fs::path& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

class SettingsTest : public ::testing::Test {
 protected:
  void saveCoins(int coins) {
    Settings settings(folder);
    settings.setInt("TotalCoins", coins);
    settings.flush();
  }
  int savedCoins() const { return Settings(folder).getInt("TotalCoins"); }
  // Seven coins on the disk and eight in memory, flushed with `fault` at the nth file operation: the store,
  // and what the flush logged.
  std::pair<Settings, std::string> flushEightCoinsOverSeven(int nth, Fault fault, int error = EIO) {
    saveCoins(7);
    Settings settings(folder, files);
    settings.setInt("TotalCoins", 8);
    files->arm(nth, fault, error);
    CaptureStderr();
    settings.flush();
    return {std::move(settings), GetCapturedStderr()};
  }

  marrowpine::testing::TemporaryFolder home;
  const fs::path folder = fs::path(home.path()) / "not" / "yet there";
  const fs::path file = folder / "settings.xml";
  const fs::path temporary = folder / "settings.xml.new";
  const std::shared_ptr<marrowpine::testing::FaultyFiles> files =
      std::make_shared<marrowpine::testing::FaultyFiles>();
};

TEST_F(SettingsTest, ValuesAreSeenAtOnceButSavedOnlyByAFlush) {
  Settings settings(folder);
  EXPECT_EQ(settings.getInt("Score"), 0);
  EXPECT_FALSE(settings.getBool("Seen"));
  settings.setInt("Score", INT_MIN);
  settings.setInt("score", INT_MAX);
  settings.setBool("1 <odd> & \"key\"", true);
  EXPECT_EQ(settings.getInt("Score"), INT_MIN);
  EXPECT_FALSE(fs::exists(file));

  settings.flush();
  settings.setInt("Late", 1);

  const Settings reopened(folder);
  EXPECT_EQ(reopened.getInt("Score"), INT_MIN);
  EXPECT_EQ(reopened.getInt("score"), INT_MAX);
  EXPECT_TRUE(reopened.getBool("1 <odd> & \"key\""));
  EXPECT_EQ(reopened.text("Late"), std::nullopt);
}

TEST_F(SettingsTest, AnIntReadsAsTheNumberTheFileSpellsAndOneTooLargeForAnIntAsItsLimit) {
  const std::pair<const char*, int> kReadings[] = {
      {"12", 12},
      {"-70", -70},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-2147483649", INT_MIN},
      {"12 coins", 12},
      {"", 0},
      {" 250", 0},
      {"coins", 0},
      {"+5", 0},
  };
  fs::create_directories(folder);
  std::ofstream xml(file);
  xml << "<settings>";
  for (const auto& [text, value] : kReadings) xml << "<value key=\"" << text << "\">" << text << "</value>";
  xml << "</settings>";
  xml.close();
  const Settings settings(folder);
  for (const auto& [text, value] : kReadings) EXPECT_EQ(settings.getInt(text), value) << '"' << text << '"';
}

TEST_F(SettingsTest, AFlushWithNothingNewWritesNothing) {
  saveCoins(7);
  Settings settings(folder);
  fs::remove(file);
  settings.setInt("TotalCoins", 7);
  settings.flush();
  EXPECT_FALSE(fs::exists(file));

  settings.setInt("Zero is news too", 0);
  settings.flush();
  EXPECT_EQ(savedCoins(), 7);
}

TEST_F(SettingsTest, EachFailedFileOperationOfAFlushIsLoggedLeavesAWholeFileAndIsTriedAgain) {
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    auto [settings, log] = flushEightCoinsOverSeven(nth, Fault::Lasting, ENOSPC);
    if (!files->struck()) {
      EXPECT_EQ(log, "");
      break;
    }
    EXPECT_THAT(log, HasSubstr("Cannot save"));
    EXPECT_THAT(savedCoins(), AnyOf(7, 8));
    EXPECT_FALSE(fs::exists(temporary));

    CaptureStderr();
    settings.flush();
    EXPECT_EQ(GetCapturedStderr(), "") << "a run of failures is logged once";
    files->disarm();
    CaptureStderr();
    settings.flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("Saved"));
    EXPECT_EQ(savedCoins(), 8);
  }
  // The new name lasts through a power loss only once the folder has been synced.
  EXPECT_THAT(files->trace(), ElementsAre("open settings.xml.new", "write", "sync", "close",
                                          "rename settings.xml", "sync folder"));
}

// The app may be ended without a word once it is in the background, which is where this is asked.
TEST_F(SettingsTest, ARetryWritesAFlushThatFailedAtAnyOperationAndOtherwiseTouchesNoFile) {
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    auto [settings, log] = flushEightCoinsOverSeven(nth, Fault::Fail);
    const bool struck = files->struck();
    files->disarm();
    CaptureStderr();
    settings.retryFailedFlush();
    GetCapturedStderr();
    EXPECT_EQ(savedCoins(), 8);
    EXPECT_EQ(files->trace().empty(), !struck) << "only a failed flush is owed";

    files->disarm();
    settings.setInt("Unasked", 1);
    settings.retryFailedFlush();
    EXPECT_THAT(files->trace(), IsEmpty()) << "a value that nobody asked to save waits";
    if (!struck) break;
  }
}

TEST_F(SettingsTest, AStopAtAnyFileOperationOfABatchLeavesAllOfItOrNone) {
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    saveCoins(200);
    Settings settings(folder, files);
    files->arm(nth, Fault::Stop);
    CaptureStderr();
    settings.batch([&] {
      settings.setBool("Tool1", true);
      settings.flush();
      settings.setInt("TotalCoins", 100);
      settings.flush();
    });
    GetCapturedStderr();
    const bool stopped = files->struck();
    const std::vector<std::string> trace = files->trace();
    files->disarm();

    const Settings relaunched(folder, files);
    EXPECT_EQ(relaunched.getBool("Tool1"), relaunched.getInt("TotalCoins") == 100);
    EXPECT_THAT(relaunched.getInt("TotalCoins"), AnyOf(100, 200));
    if (!stopped) {
      EXPECT_EQ(std::ranges::count(trace, "rename settings.xml"), 1);
      break;
    }
    saveCoins(9);
    EXPECT_EQ(savedCoins(), 9) << "what a stop leaves behind is no hindrance";
  }
}

TEST_F(SettingsTest, NestedBatchesWriteOnceAtTheEndOfTheOutermostAndOnlyIfAFlushWasAsked) {
  Settings settings(folder);
  settings.batch([&] {
    settings.setInt("TotalCoins", 1);
    settings.batch([&] {
      settings.setInt("StarOfLavel_2", 40);
      settings.flush();
    });
    EXPECT_FALSE(fs::exists(file));
  });
  EXPECT_EQ(Settings(folder).getInt("StarOfLavel_2"), 40);
  EXPECT_EQ(savedCoins(), 1);

  settings.batch([&] { settings.setInt("TotalCoins", 2); });
  EXPECT_EQ(savedCoins(), 1);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsTriedAgainThenLeftAsItIs) {
  saveCoins(7);
  for (const auto& [nth, operation] : {std::pair{1, "open"}, {2, "read"}}) {
    for (const int error : {EIO, EMFILE, ENOMEM, EACCES}) {
      SCOPED_TRACE(std::string(operation) + " " + std::strerror(error));
      files->arm(nth, Fault::Fail, error);
      CaptureStderr();
      EXPECT_EQ(Settings(folder, files).getInt("TotalCoins"), 7);
      EXPECT_THAT(GetCapturedStderr(), HasSubstr("trying once more"));

      files->arm(nth, Fault::Lasting, error);
      CaptureStderr();
      Settings settings(folder, files);
      EXPECT_THAT(GetCapturedStderr(), HasSubstr("playing on from the defaults"));
      EXPECT_EQ(settings.getInt("TotalCoins"), 0);
      settings.setInt("TotalCoins", 1);
      settings.flush();
      EXPECT_EQ(settings.getInt("TotalCoins"), 1);

      EXPECT_EQ(savedCoins(), 7);
      EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    }
  }
}

TEST_F(SettingsTest, AKillInTheMiddleOfAFlushLeavesTheOldFile) {
  saveCoins(7);
  const auto dieAfterTwentyBytes = [this] {
    constexpr rlimit kNone{0, 0}, kTwentyBytes{20, 20};
    setrlimit(RLIMIT_CORE, &kNone);
    setrlimit(RLIMIT_FSIZE, &kTwentyBytes);
    std::signal(SIGXFSZ, SIG_DFL);
    saveCoins(8);
  };
  EXPECT_EXIT(dieAfterTwentyBytes(), ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(savedCoins(), 7);
  saveCoins(9);
  EXPECT_EQ(savedCoins(), 9);
}

TEST_F(SettingsTest, ADamagedFileReadsAsEmptyAndIsSetAside) {
  saveCoins(7);
  const std::string whole = contentOf(file);
  const std::string kDamage[] = {
      whole.substr(0, whole.size() - 5),
      "",
      std::string(64, '\0'),
      "<other/>",
      // Well formed, but far larger than the game ever writes.
      whole + std::string(2 << 20, ' '),
  };
  for (const std::string& content : kDamage) {
    SCOPED_TRACE(content.substr(0, 20));
    std::ofstream(file) << content;
    EXPECT_EQ(savedCoins(), 0);
    EXPECT_TRUE(contentOf(file.string() + ".damaged") == content) << "kept as it was";
    saveCoins(1);
    EXPECT_EQ(savedCoins(), 1);
  }
  EXPECT_TRUE(contentOf(file.string() + ".damaged-2") == kDamage[3]);
  EXPECT_TRUE(contentOf(file.string() + ".damaged-3") == kDamage[2]);
}

TEST_F(SettingsTest, OnlyTheNewestThreeDamagedFilesAreKept) {
  const auto copiesKept = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != "settings.xml") names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  };
  fs::create_directories(folder);
  // As a game that kept every one of them left its folder.
  for (int copy = 2; copy <= 6; ++copy)
    std::ofstream(file.string() + ".damaged-" + std::to_string(copy)) << "old";

  for (int start = 1; start <= 25; ++start) {
    std::ofstream(file) << "<settings>" << start;
    EXPECT_EQ(Settings(folder).getInt("TotalCoins"), 0);
  }
  EXPECT_THAT(copiesKept(),
              ElementsAre("settings.xml.damaged", "settings.xml.damaged-2", "settings.xml.damaged-3"));
  EXPECT_EQ(contentOf(file.string() + ".damaged"), "<settings>25");
  EXPECT_EQ(contentOf(file.string() + ".damaged-2"), "<settings>24");
  EXPECT_EQ(contentOf(file.string() + ".damaged-3"), "<settings>23");
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
  // So deep that the path has room for the temporary file's suffix, but not for the damaged one's.
  const std::size_t length = PATH_MAX - sizeof "/settings.xml.new";
  std::string deep = home.path();
  while (deep.size() + 200 < length) deep += "/" + std::string(100, 'x');
  deep += "/";
  deep.resize(length, 'x');
  fs::create_directories(deep);
  std::ofstream(deep + "/settings.xml") << "<damaged";

  CaptureStderr();
  Settings settings(deep);
  settings.setInt("TotalCoins", 1);
  settings.flush();
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("nor set it aside"));
  EXPECT_EQ(contentOf(deep + "/settings.xml"), "<damaged");
}

}  // namespace
}  // namespace engine
