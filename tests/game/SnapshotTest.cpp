// Screenshots from the tests go where the variable says, however it says it.
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class SnapshotTest : public GameTest {
 protected:
  // The environment outlives the test, so the folder's path must not stay in it for later ones; a
  // PWD that was unset at the start is unset again.
  ~SnapshotTest() override {
    unsetenv("MARROWPINE_SHOTS");
    start_ ? setenv("PWD", start_->c_str(), 1) : unsetenv("PWD");
  }

  // A copy, since setenv may invalidate what getenv returned.
  const std::optional<std::string> start_ =
      std::getenv("PWD") ? std::optional<std::string>(std::getenv("PWD")) : std::nullopt;
  const TemporaryFolder folder_;
};

TEST_F(SnapshotTest, MakesAMissingFolderAndTakesARelativeOneFromWhereTheTestsStarted) {
  toMainScreen();
  // Only the variable changes, not the working directory, so three/four has to be resolved from
  // PWD.
  setenv("PWD", folder_.path().c_str(), 1);
  for (const std::string& shots : {folder_.path() + "/one/two", std::string("three/four")}) {
    setenv("MARROWPINE_SHOTS", shots.c_str(), 1);
    snapshot("main");
  }
  for (const char* shot : {"one/two/main.png", "three/four/main.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_.path() + "/" + shot)) << shot;
}

}  // namespace
}  // namespace marrowpine::testing
