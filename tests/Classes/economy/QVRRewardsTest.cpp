/*
 * Plays the daily bonus, a popup offered on five days in a row from the first launch, one card a
 * day. A test launches the game on a chosen date, taps the popup and reads the coins from the
 * file. The first day, the slot of each bonus day and the note that a day is used up live in
 * stored keys and link one launch to the next. The later tests therefore damage those keys and
 * launch again.
 */
#include <climits>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class DailyBonusTest : public GameTest {
 protected:
  // The date is set before the restart, so that the launch already sees it. Six seconds leave room
  // for the splash of five. A failed ASSERT leaves only this helper, and the calling test goes on.
  void launchOn(const std::string& date) {
    options.date = date;
    restart();
    ASSERT_TRUE(waitForScreen("HelloWorld", 6));
  }
  bool offered() { return shows("Rewards_POPUP.png"); }
};

// Six days in a row, from the first launch.
class BonusCalendarTest : public DailyBonusTest, public ::testing::WithParamInterface<Names> {};

TEST_P(BonusCalendarTest, PaysOnceOnEachOfTheFirstFiveDays) {
  auto day = GetParam().begin();
  // The totals add up: the cards pay 10, 25, 50, 100 and 150, so the third day ends at 35 + 50 =
  // 85.
  for (const int total : {10, 35, 85, 185, 335}) {
    SCOPED_TRACE(*day);
    launchOn(*day);
    tap("Rewards_TODAY.png");
    // A second tap on the same card, before the popup has gone, must not pay again.
    tap("Rewards_TODAY.png");
    EXPECT_EQ(savedCoins(), total);
    wait(0.4);
    snapshot("bonus-collected");
    wait(1);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(showsText(std::to_string(total)));
    // Launches once more on the day just paid and only then moves on to the next date.
    launchOn(*day++);
    EXPECT_FALSE(offered());
  }
  // The sixth date, one past the last bonus day.
  launchOn(*day);
  EXPECT_FALSE(offered());
}

// Each list holds five bonus days and the day after them. The second one passes through 29
// February of a leap year.
INSTANTIATE_TEST_SUITE_P(AcrossTheEndOfAMonthOrYear, BonusCalendarTest,
                         ::testing::Values(Names{"2025-01-30", "2025-01-31", "2025-02-01", "2025-02-02",
                                                 "2025-02-03", "2025-02-04"},
                                           Names{"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01",
                                                 "2024-03-02", "2024-03-03"},
                                           Names{"2025-12-30", "2025-12-31", "2026-01-01", "2026-01-02",
                                                 "2026-01-03", "2026-01-04"}));

TEST_F(DailyBonusTest, OtherCardsPayNothingAndClosingForfeitsTheDay) {
  launchOn("2025-03-10");
  for (const Seen& card : all("Rewards_DAY1.png")) tap(card.centre());
  tap("Rewards_CLOSE.png");
  toMap();
  pressBack();
  EXPECT_FALSE(offered());
  EXPECT_EQ(savedCoins(), 0);

  // The calendar from 10 March has a slot for day 11. Only a look at the month keeps it from being
  // offered in April.
  launchOn("2025-04-11");
  EXPECT_FALSE(offered()) << "a bonus day's number, in another month";
}

TEST_F(DailyBonusTest, HidesTheMoreGamesButtonOnlyUntilItCloses) {
  // Closing and collecting are tried on two different days, because a day is offered only once.
  for (const auto& [date, button] :
       {std::pair{"2025-03-10", "Rewards_CLOSE.png"}, {"2025-03-11", "Rewards_TODAY.png"}}) {
    launchOn(date);
    takeHostCalls();
    step(3);
    // The call is repeated in every frame, hence three for three steps.
    EXPECT_THAT(takeHostCalls(), ElementsAre("hideMore", "hideMore", "hideMore"));
    tap(button);
    wait(3);
    EXPECT_EQ(takeHostCalls().back(), "showMore");
  }
}

TEST_F(DailyBonusTest, DoesNotFreezeOverAMenuOpenedWhileItShrinks) {
  launchOn("2025-03-10");
  tap("Rewards_TODAY.png");
  // The popup is still on screen at 1.05 seconds and has to go on shrinking under the menu that
  // opens now.
  wait(1.05);
  ASSERT_TRUE(offered());
  tap("mini-game.png");
  wait(0.5);
  EXPECT_TRUE(shows("MiniGameLevel_close.png"));
  EXPECT_FALSE(offered());
}

TEST_F(DailyBonusTest, ACollectedCardIsKeptWithItsDayThroughAStopAtEachFileOperation) {
  expectKeptWholeThroughAStopAtEachFileOperation(
      [this] { launchOn("2025-03-10"); }, [this] { tap("Rewards_TODAY.png"); },
      [this] {
        // Coins without the note would let the same day pay twice, and the note without the coins
        // would lose the reward.
        return allOrNone({savedCoins() == 10, saved("isRewardsOpenToday10") == "true"});
      });
}

// Only a damaged or edited file can hold such a first day. Counting on from it would overflow, or run into
// the days of a later month.
TEST_F(DailyBonusTest, AStoredFirstDayOutsideTheCalendarOffersNoBonus) {
  // Lays a calendar in which 1 and 2 January are the third and fourth day. With an intact first
  // day both would be offered.
  launchOn("2025-12-30");
  const struct {
    const char* key;
    int value;
  } kDamage[] = {{"RewardMonth", 13}, {"RewardMonth", 0},      {"RewardDate", 0},
                 {"RewardDate", 32},  {"RewardDate", INT_MAX}, {"RewardYear", INT_MAX},
                 {"RewardYear", 0},   {"RewardMonth", INT_MIN}};
  for (const auto& [key, value] : kDamage) {
    for (const char* day : {"2026-01-01", "2026-01-02"}) {
      SCOPED_TRACE(std::string(key) + " " + std::to_string(value) + " on " + day);
      set("RewardDate", 30);
      set("RewardMonth", 12);
      set("RewardYear", 2025);
      set(key, value);
      set("isRewardsOpenToday1", false);
      set("isRewardsOpenToday2", false);
      // A single field is wrong at this point, and both days are marked as unused, so a missing
      // offer can only come from the damage.
      launchOn(day);
      EXPECT_FALSE(offered());
    }
  }
}

TEST_F(DailyBonusTest, TheBalanceStaysBetweenNothingAndAMillion) {
  // INT_MAX - 5 plus 10 would overflow, and 999,995 plus 10 would pass the million. A balance of
  // -50 counts as 0 before the reward, so it ends at 10 and not at -40.
  for (const auto& [stored, after] : {std::pair{INT_MAX - 5, 1'000'000}, {999'995, 1'000'000}, {-50, 10}}) {
    SCOPED_TRACE(stored);
    set("isRewardsOpenToday10", false);
    set("TotalCoins", stored);
    launchOn("2025-03-10");
    tap("Rewards_TODAY.png");
    EXPECT_EQ(savedCoins(), after);
  }
}

TEST_F(DailyBonusTest, ABalanceBeyondAnIntReadsAsTheMostAndNeverAsNothing) {
  // One above the largest int, far beyond it, and one below the smallest.
  for (const auto& [stored, shown, after] : {std::tuple{"2147483648", "1000000", 1'000'000},
                                             {"99999999999999999999", "1000000", 1'000'000},
                                             {"-2147483649", "0", 10}}) {
    SCOPED_TRACE(stored);
    // The balances are given as text, since they do not fit an int. The first launch mark and the
    // calendar are included, because without the mark the launch would save its defaults and set
    // the coins to 0.
    restartFromFile({{"isGameLaunchFirstTime", "true"},
                     {"RewardDate", "10"},
                     {"RewardMonth", "3"},
                     {"RewardYear", "2025"},
                     {"isEnabled10", "0"},
                     {"TotalCoins", stored}});
    launchOn("2025-03-10");
    EXPECT_TRUE(waitUntil([&] { return showsText(shown); }, 1)) << "the coin display";
    tap("Rewards_TODAY.png");
    EXPECT_EQ(savedCoins(), after);
  }
}

TEST_F(DailyBonusTest, ADamagedCalendarOffersTheFirstCard) {
  step();
  set("isEnabled12", 7);
  // Slots run from 0 to 4, so the 7 stored for this day names none. The first card is used instead
  // and pays 10.
  launchOn("2025-03-12");
  tap("Rewards_TODAY.png");
  EXPECT_EQ(savedCoins(), 10);
}

}  // namespace
}  // namespace marrowpine::testing
