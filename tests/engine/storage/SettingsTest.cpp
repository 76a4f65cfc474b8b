/*
 * Checks that Settings keeps its values in memory, writes them to settings.xml when a flush asks
 * for it, and never costs the player a saved file when an operation fails or the process dies. A
 * save goes to a temporary file that is synced and then renamed over the old one, so the tests
 * expect the old content or the new, not a mixture. Many of them loop over `nth`, failing the
 * first file operation, then the second, until a run ends without the fault having struck. The
 * later tests cover unreadable files, and damaged ones, which are renamed and kept up to three.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

// A file that cannot be opened reads as an empty text, the same as an empty file.
std::string contentOf(const fs::path& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

// The helpers that save and read coins open a Settings without `files`, so a fault that is armed
// there does not reach them and they show what is really on the disk.
class SettingsTest : public ::testing::Test {
 protected:
  void saveCoins(int coins) {
    Settings settings(folder);
    settings.setInt("TotalCoins", coins);
    settings.flush();
  }
  // Opens a new store each time, so the answer comes from the file and not from the memory of a
  // store under test. It is 0 when the file is absent or damaged.
  int savedCoins() const { return Settings(folder).getInt("TotalCoins"); }
  // Seven coins on the disk and eight in memory, flushed with `fault` at the nth file operation: the store,
  // and what the flush logged.
  std::pair<Settings, std::string> flushEightCoinsOverSeven(int nth, Fault fault, int error = EIO) {
    saveCoins(7);
    Settings settings(folder, files);
    settings.setInt("TotalCoins", 8);
    // Armed after the store has read its file, so that the first operation counted is the flush's
    // own.
    files->arm(nth, fault, error);
    CaptureStderr();
    settings.flush();
    return {std::move(settings), GetCapturedStderr()};
  }

  marrowpine::testing::TemporaryFolder home;
  // Neither of the two folders exists at first, so the first save has to create both. The paths
  // below are built from one another, which ties them to this order of declaration.
  const fs::path folder = fs::path(home.path()) / "not" / "yet there";
  const fs::path file = folder / "settings.xml";
  const fs::path temporary = folder / "settings.xml.new";
  // Shared with the stores, so that a test can arm a fault, or read the trace, while a store is
  // using it.
  const std::shared_ptr<marrowpine::testing::FaultyFiles> files =
      std::make_shared<marrowpine::testing::FaultyFiles>();
};

TEST_F(SettingsTest, ValuesAreSeenAtOnceButSavedOnlyByAFlush) {
  Settings settings(folder);
  EXPECT_EQ(settings.getInt("Score"), 0);
  EXPECT_FALSE(settings.getBool("Seen"));
  settings.setInt("Score", INT_MIN);
  // Differs from the key before it in case alone; both must come back with their own values, here
  // the two ends of the int range.
  settings.setInt("score", INT_MAX);
  // The key holds characters that XML reserves, so it survives the file only if it is escaped on
  // writing and restored on reading.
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
  // Each text serves as its own key, so getInt(text) below finds the value spelled the same way.
  for (const auto& [text, value] : kReadings) xml << "<value key=\"" << text << "\">" << text << "</value>";
  xml << "</settings>";
  xml.close();
  const Settings settings(folder);
  for (const auto& [text, value] : kReadings) EXPECT_EQ(settings.getInt(text), value) << '"' << text << '"';
}

TEST_F(SettingsTest, AFlushWithNothingNewWritesNothing) {
  saveCoins(7);
  Settings settings(folder);
  // With the file gone after it was read, a needless write would show by bringing it back.
  fs::remove(file);
  settings.setInt("TotalCoins", 7);
  settings.flush();
  EXPECT_FALSE(fs::exists(file));

  // An absent key reads as 0 already, yet storing a 0 under it counts as a change. The flush
  // writes the whole store, so the seven coins return with it although their file was removed.
  settings.setInt("Zero is news too", 0);
  settings.flush();
  EXPECT_EQ(savedCoins(), 7);
}

TEST_F(SettingsTest, EachFailedFileOperationOfAFlushIsLoggedLeavesAWholeFileAndIsTriedAgain) {
  // The save traced at the end has six operations, so faults strike at 1 to 6 and the seventh
  // round runs clean and ends the loop.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    auto [settings, log] = flushEightCoinsOverSeven(nth, Fault::Lasting, ENOSPC);
    if (!files->struck()) {
      EXPECT_EQ(log, "");
      break;
    }
    EXPECT_THAT(log, HasSubstr("Cannot save"));
    // Eight is possible as well as seven: when the folder's sync fails, the rename before it has
    // already put the new file in place.
    EXPECT_THAT(savedCoins(), AnyOf(7, 8));
    EXPECT_FALSE(fs::exists(temporary));

    // The fault is a lasting one and still armed, so this flush fails as well, but must do so
    // silently.
    CaptureStderr();
    settings.flush();
    EXPECT_EQ(GetCapturedStderr(), "") << "a run of failures is logged once";
    files->disarm();
    CaptureStderr();
    settings.flush();
    // The first success after a failure is logged too, which closes the run of failures.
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
    // Disarming also starts the trace afresh, so what it holds further down comes from the retry
    // alone. Whether the fault struck must therefore be asked before.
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
    // Left at the end of the round rather than at its start, so that the checks above also run
    // after a flush that succeeded, where the retry must touch no file.
    if (!struck) break;
  }
}

// Left there by a kill, or put there by someone else: either way it is replaced rather than written through,
// whichever operation fails on the way.
TEST_F(SettingsTest, WhatIsFoundAtTheTemporaryFilesNameIsReplacedNotWrittenThrough) {
  const fs::path outside = fs::path(home.path()) / "outside", nowhere = fs::path(home.path()) / "nowhere";
  // What is outside the folder, which no save may change.
  const auto outsideNow = [&] { return contentOf(outside) + (fs::exists(nowhere) ? " and more" : ""); };
  // Each entry puts something else at the temporary file's name. Writing through either link, or
  // through the second name, would change what is outside the folder, and opening the pipe to
  // write could wait for a reader that never comes.
  const std::pair<const char*, std::function<void()>> kFinds[] = {
      {"a link to a file outside", [&] { fs::create_symlink(outside, temporary); }},
      {"a link to nothing", [&] { fs::create_symlink(nowhere, temporary); }},
      {"a second name of a file outside", [&] { fs::create_hard_link(outside, temporary); }},
      {"a file cut short", [&] { std::ofstream(temporary) << "<settings><val"; }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0); }},
  };
  for (const auto& [what, plant] : kFinds) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(what) + ", failed at " + std::to_string(nth));
      saveCoins(7);
      std::ofstream(outside) << "mine";
      plant();
      Settings settings(folder, files);
      settings.setInt("TotalCoins", 8);
      files->arm(nth, Fault::Fail);
      CaptureStderr();
      settings.flush();
      const std::string log = GetCapturedStderr();
      const bool struck = files->struck();
      // Copied before the disarm below, which clears it.
      const std::vector<std::string> trace = files->trace();
      EXPECT_EQ(outsideNow(), "mine");
      EXPECT_EQ(log.empty(), !struck) << log;
      EXPECT_THAT(savedCoins(), AnyOf(7, 8));

      files->disarm();
      settings.flush();
      EXPECT_EQ(outsideNow(), "mine");
      EXPECT_EQ(savedCoins(), 8);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      // symlink_status looks at the name itself. A plain exists would follow a link to nothing and
      // report that the name is free.
      EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
      // Both are cleared so that the next round plants its find anew; `nowhere` exists only if a
      // save wrote through the link to it.
      fs::remove(outside);
      fs::remove(nowhere);
      if (struck) continue;
      // The first open meets what was planted, which is removed before the file is opened a second
      // time. These eight operations make the ninth round the clean one.
      EXPECT_THAT(trace,
                  ElementsAre("open settings.xml.new", "remove settings.xml.new", "open settings.xml.new",
                              "write", "sync", "close", "rename settings.xml", "sync folder"));
      break;
    }
  }
}

TEST_F(SettingsTest, AStopAtAnyFileOperationOfABatchLeavesAllOfItOrNone) {
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    saveCoins(200);
    Settings settings(folder, files);
    files->arm(nth, Fault::Stop);
    CaptureStderr();
    // Stands for a purchase: the tool and its price belong together. Were each flush inside to
    // write at once, a stop between the two would leave the tool owned and all 200 coins unspent.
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
    // Compares two truths: the tool is there exactly when the coins are down to 100.
    EXPECT_EQ(relaunched.getBool("Tool1"), relaunched.getInt("TotalCoins") == 100);
    EXPECT_THAT(relaunched.getInt("TotalCoins"), AnyOf(100, 200));
    if (!stopped) {
      // Two flushes were asked for inside the batch, but a single rename shows that they became
      // one save.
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
    // The inner batch has ended with a flush asked for, yet nothing may be written while the outer
    // one is still open.
    EXPECT_FALSE(fs::exists(file));
  });
  EXPECT_EQ(Settings(folder).getInt("StarOfLavel_2"), 40);
  EXPECT_EQ(savedCoins(), 1);

  // No flush is asked for in this batch, so the 2 stays in memory and the file keeps its 1.
  settings.batch([&] { settings.setInt("TotalCoins", 2); });
  EXPECT_EQ(savedCoins(), 1);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsTriedAgainThenLeftAsItIs) {
  saveCoins(7);
  // Reading the file begins with these two operations, the open first and the read second.
  for (const auto& [nth, operation] : {std::pair{1, "open"}, {2, "read"}}) {
    for (const int error : {EIO, EMFILE, ENOMEM, EACCES}) {
      SCOPED_TRACE(std::string(operation) + " " + std::strerror(error));
      files->arm(nth, Fault::Fail, error);
      CaptureStderr();
      EXPECT_EQ(Settings(folder, files).getInt("TotalCoins"), 7);
      EXPECT_THAT(GetCapturedStderr(), HasSubstr("trying once more"));

      // A lasting fault also defeats the second attempt, whereas the single one above let it
      // succeed.
      files->arm(nth, Fault::Lasting, error);
      CaptureStderr();
      Settings settings(folder, files);
      EXPECT_THAT(GetCapturedStderr(), HasSubstr("playing on from the defaults"));
      EXPECT_EQ(settings.getInt("TotalCoins"), 0);
      settings.setInt("TotalCoins", 1);
      settings.flush();
      EXPECT_EQ(settings.getInt("TotalCoins"), 1);

      // The store went on from 0 and holds 1 in memory, but the seven coins it could not read are
      // still on the disk. Failing to read a file does not make it damaged, so no copy is set
      // aside either.
      EXPECT_EQ(savedCoins(), 7);
      EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    }
  }
}

TEST_F(SettingsTest, AKillInTheMiddleOfAFlushLeavesTheOldFile) {
  saveCoins(7);
  // Runs in the child process that EXPECT_EXIT starts, so the limits and the signal handling do
  // not outlast it. Writing beyond twenty bytes of a file raises SIGXFSZ, whose default action
  // kills the process in the middle of the save; the other limit keeps it from leaving a core
  // file.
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
  // In turn: the end cut off, nothing at all, zero bytes, another root element, and a valid file
  // that is too large.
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
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch, and one
    // of them is over 2 MiB long.
    EXPECT_TRUE(contentOf(file.string() + ".damaged") == content) << "kept as it was";
    saveCoins(1);
    EXPECT_EQ(savedCoins(), 1);
  }
  // Each new copy takes the plain name and moves the older ones down a place. After five rounds
  // the last damage, index 4, is at .damaged, index 3 at -2 and index 2 at -3; the first two are
  // gone.
  EXPECT_TRUE(contentOf(file.string() + ".damaged-2") == kDamage[3]);
  EXPECT_TRUE(contentOf(file.string() + ".damaged-3") == kDamage[2]);
}

TEST_F(SettingsTest, OnlyTheNewestThreeDamagedFilesAreKept) {
  const auto copiesKept = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != "settings.xml") names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(names);
    return names;
  };
  fs::create_directories(folder);
  // As a game that kept every one of them left its folder.
  for (int copy = 2; copy <= 6; ++copy)
    std::ofstream(file.string() + ".damaged-" + std::to_string(copy)) << "old";

  for (int start = 1; start <= 25; ++start) {
    // The element is never closed, so each start finds a damaged file, and the number tells which
    // start a copy came from.
    std::ofstream(file) << "<settings>" << start;
    EXPECT_EQ(Settings(folder).getInt("TotalCoins"), 0);
  }
  EXPECT_THAT(copiesKept(),
              ElementsAre("settings.xml.damaged", "settings.xml.damaged-2", "settings.xml.damaged-3"));
  EXPECT_EQ(contentOf(file.string() + ".damaged"), "<settings>25");
  EXPECT_EQ(contentOf(file.string() + ".damaged-2"), "<settings>24");
  EXPECT_EQ(contentOf(file.string() + ".damaged-3"), "<settings>23");
}

// Damaged copies as earlier games and failed starts left them. Each holds its age, so that what is kept
// shows.
struct Copy {
  const char* name;
  int minutesOld;
};

std::string madeAgo(int minutesOld) {
  return "<settings>made " + std::to_string(minutesOld) + " minutes ago";
}

class DamagedCopiesTest : public SettingsTest {
 protected:
  // Never closed, so it is damaged, and unlike any text of madeAgo, so the newest copy can be told
  // from the older ones.
  static constexpr const char* kDamaged = "<settings";

  void leave(std::initializer_list<Copy> copies) {
    fs::create_directories(folder);
    for (const auto& [name, minutesOld] : copies) {
      std::ofstream(folder / name) << madeAgo(minutesOld);
      // The files are written within moments of each other, so their ages have to be set by hand
      // for an order by time to show.
      fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::minutes(minutesOld));
    }
    std::ofstream(file) << kDamaged;
  }
  // Every file of the folder by its name, with what it holds.
  std::map<std::string, std::string> folderNow() const {
    std::map<std::string, std::string> held;
    for (const auto& entry : fs::directory_iterator(folder)) held[entry.path().filename()] = contentOf(entry);
    return held;
  }
  // Whether each of the texts is in the folder, under whatever name.
  bool holdsEach(std::initializer_list<std::string> texts) const {
    std::multiset<std::string> held;
    for (const auto& [name, text] : folderNow()) held.insert(text);
    // Exactly one of each: a text found twice fails as much as one that is lost.
    return std::ranges::all_of(texts, [&](const std::string& text) { return held.count(text) == 1; });
  }
};

TEST_F(DamagedCopiesTest, TheNewestThreeAreKeptByAgeWhateverTheirNamesAndEveryOtherCopyGoes) {
  const struct {
    const char* what;
    std::initializer_list<Copy> copies;
    // Lists what remains of the older files. The file damaged now takes the first of the three
    // places and is added below for every case, so at most two older copies stay: of the seven in
    // the first case, those of 10 and 20 minutes.
    std::map<std::string, std::string> kept;
  } kFolders[] = {
      {"numbered oldest first, as an earlier game did",
       {{"settings.xml.damaged", 250},
        {"settings.xml.damaged-2", 240},
        {"settings.xml.damaged-3", 230},
        {"settings.xml.damaged-4", 220},
        {"settings.xml.damaged-23", 30},
        {"settings.xml.damaged-24", 20},
        {"settings.xml.damaged-25", 10}},
       {{"settings.xml.damaged-2", madeAgo(10)}, {"settings.xml.damaged-3", madeAgo(20)}}},
      {"with gaps in the numbers",
       {{"settings.xml.damaged-4", 30},
        {"settings.xml.damaged-7", 5},
        {"settings.xml.damaged-12", 15},
        {"settings.xml.damaged-40", 100}},
       {{"settings.xml.damaged-2", madeAgo(5)}, {"settings.xml.damaged-3", madeAgo(15)}}},
      {"newest first",
       {{"settings.xml.damaged", 1}, {"settings.xml.damaged-2", 2}, {"settings.xml.damaged-3", 3}},
       {{"settings.xml.damaged-2", madeAgo(1)}, {"settings.xml.damaged-3", madeAgo(2)}}},
      {"each in the other's place",
       {{"settings.xml.damaged-2", 2}, {"settings.xml.damaged-3", 1}},
       {{"settings.xml.damaged-2", madeAgo(1)}, {"settings.xml.damaged-3", madeAgo(2)}}},
      {"beside files that are no copies",
       {{"settings.xml.damaged-mine", 9}, {"notes", 8}, {"settings.xml.damaged-2", 7}},
       {{"settings.xml.damaged-mine", madeAgo(9)},
        {"notes", madeAgo(8)},
        {"settings.xml.damaged-2", madeAgo(7)}}},
  };
  for (const auto& [what, copies, kept] : kFolders) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    leave(copies);
    CaptureStderr();
    EXPECT_EQ(Settings(folder).getInt("TotalCoins"), 0);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("it is kept as"));
    std::map<std::string, std::string> expected = kept;
    expected["settings.xml.damaged"] = kDamaged;
    // The whole folder is compared, so a copy left over fails the test, and so does a settings.xml
    // that was not moved away.
    EXPECT_EQ(folderNow(), expected);
  }
}

// A failed or a stopped operation may leave a copy that should go; never one less of those that should stay.
TEST_F(DamagedCopiesTest, AFaultAtAnyOperationOfSettingAsideLosesNoCopyThatShouldStay) {
  const struct {
    const char* what;
    std::initializer_list<Copy> copies;
  } kFolders[] = {
      {"newest first",
       {{"settings.xml.damaged", 1},
        {"settings.xml.damaged-2", 2},
        {"settings.xml.damaged-3", 3},
        {"settings.xml.damaged-4", 4}}},
      {"in the other order, with gaps",
       {{"settings.xml.damaged", 30},
        {"settings.xml.damaged-2", 2},
        {"settings.xml.damaged-3", 1},
        {"settings.xml.damaged-5", 40},
        {"settings.xml.damaged-9", 50}}},
  };
  for (const auto& [what, copies] : kFolders) {
    std::vector<Copy> byAge(copies);
    // Youngest first, so the first two are the copies that must stay. In the second folder these
    // are -3, a minute old, and -2, two minutes old, which have to change places.
    std::ranges::sort(byAge, {}, &Copy::minutesOld);
    const std::map<std::string, std::string> tidy = {
        {"settings.xml.damaged", kDamaged},
        {"settings.xml.damaged-2", madeAgo(byAge[0].minutesOld)},
        {"settings.xml.damaged-3", madeAgo(byAge[1].minutesOld)}};
    for (const Fault fault : {Fault::Fail, Fault::Stop}) {
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(what) + (fault == Fault::Stop ? ", stopped at " : ", failed at ") +
                     std::to_string(nth));
        fs::remove_all(folder);
        leave(copies);
        // Armed before the store is made, because it reads the file and sets it aside while it is
        // being constructed.
        files->arm(nth, fault);
        CaptureStderr();
        std::optional<Settings> settings(std::in_place, folder, files);
        GetCapturedStderr();
        const bool struck = files->struck();
        // The trace names an operation and its file, as in "remove settings.xml.damaged-4";
        // cutting the first seven characters leaves the file's name.
        const std::string struckAt = struck ? files->trace().at(nth - 1) : "";
        // Checked straight after the fault, when the copies may be under other names than their
        // final ones; what counts is that the three texts are still there.
        EXPECT_TRUE(holdsEach({kDamaged, madeAgo(byAge[0].minutesOld), madeAgo(byAge[1].minutesOld)}));

        files->disarm();
        // After a stop the game is started anew, so a second store finds what the first left
        // behind. After a mere failure the same store carries on.
        if (fault == Fault::Stop) settings.emplace(folder, files);
        settings->setInt("TotalCoins", 1);
        CaptureStderr();
        settings->flush();
        GetCapturedStderr();
        EXPECT_EQ(savedCoins(), 1);
        std::map<std::string, std::string> now = folderNow();
        now.erase("settings.xml");
        // A copy whose removal failed is moved over, or goes at the next set-aside.
        if (fault == Fault::Fail && struckAt.starts_with("remove ") && !tidy.contains(struckAt.substr(7)))
          now.erase(struckAt.substr(7));
        EXPECT_EQ(now, tidy);
        if (!struck) break;
      }
    }
  }
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
  // So deep that the path has room for the temporary file's suffix, but not for the damaged one's.
  const std::size_t length = PATH_MAX - sizeof "/settings.xml.new";
  std::string deep = home.path();
  while (deep.size() + 200 < length) deep += "/" + std::string(100, 'x');
  deep += "/";
  // Pads the last folder's name to the exact length. The loop stops at most 200 characters short,
  // so that name stays below the 255 that file systems commonly allow.
  deep.resize(length, 'x');
  fs::create_directories(deep);
  std::ofstream(deep + "/settings.xml") << "<damaged";

  CaptureStderr();
  Settings settings(deep);
  // As a child who goes to the background again and again.
  for (int save = 0; save < 60; ++save) {
    // The value differs in each round, so each flush has something new that it would have to save.
    settings.setInt("TotalCoins", save);
    settings.flush();
    settings.retryFailedFlush();
  }
  const std::string log = GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("nor set it aside"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << "once a session:\n" << log;
  EXPECT_EQ(contentOf(deep + "/settings.xml"), "<damaged");
}

}  // namespace
}  // namespace engine
