#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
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

  marrowpine::testing::TemporaryFolder home;
  const fs::path folder = fs::path(home.path()) / "not" / "yet there";
  const fs::path file = folder / "settings.xml";
  const fs::path temporary = folder / "settings.xml.new";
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

TEST_F(SettingsTest, EachFailedFileOperationIsLoggedKeepsTheOldFileAndIsTriedAgain) {
  const fs::path parked = folder / "parked";
  const struct {
    const char* operation;
    std::function<void()> breakIt;
    std::function<void()> mendIt = [] {};
  } kFailures[] = {
      {"open", [&] { fs::create_directory(temporary); }, [&] { fs::remove(temporary); }},
      {"write", [&] { fs::create_symlink("/dev/full", temporary); }},
      {"sync", [&] { fs::create_symlink("/dev/null", temporary); }},
      {"rename", [&] { fs::rename(file, parked), fs::create_directory(file); },
       [&] { fs::remove(file), fs::rename(parked, file); }},
  };
  for (const auto& failure : kFailures) {
    SCOPED_TRACE(failure.operation);
    saveCoins(7);
    Settings settings(folder);
    settings.setInt("TotalCoins", 8);

    failure.breakIt();
    CaptureStderr();
    settings.flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("Cannot save"));
    failure.mendIt();
    EXPECT_EQ(savedCoins(), 7);
    EXPECT_FALSE(fs::exists(temporary));

    settings.flush();
    EXPECT_EQ(savedCoins(), 8);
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
  const std::pair<std::string, std::string> kDamage[] = {
      {".damaged", whole.substr(0, whole.size() - 5)},
      {".damaged-2", ""},
      {".damaged-3", std::string(64, '\0')},
      {".damaged-4", "<other/>"},
  };
  for (const auto& [suffix, content] : kDamage) {
    std::ofstream(file) << content;
    EXPECT_EQ(savedCoins(), 0) << suffix;
    saveCoins(1);
    EXPECT_EQ(savedCoins(), 1) << suffix;
  }
  for (const auto& [suffix, content] : kDamage) {
    EXPECT_TRUE(fs::exists(file.string() + suffix)) << suffix;
    EXPECT_EQ(contentOf(file.string() + suffix), content) << suffix;
  }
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
