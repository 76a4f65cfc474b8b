/*
 * Keeps the coin balance in the settings and runs the daily bonus popup. claimTodaysPopup()
 * decides whether the popup is due, from the first-launch date that GameApp stored; init() builds
 * five cards and enables the one for today. A tap goes through ActionOnDays(), which stores the
 * coins at once, plays the animation and closes the popup a second later, while the close button
 * leaves without earning. Both ways out go through markClosed(), which gives the more-games button
 * back.
 */
#include "Classes/economy/QVRRewards.h"

#include <algorithm>

#include "Classes/app/Sound.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/locale/Language.h"
#include "Classes/ui/GameDate.h"
#include "Classes/ui/ShrinkAway.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {
namespace {

constexpr const char* kCoinsKey = "TotalCoins";
// More than a lifetime of play can bring; the balance stays in 0 to this, whatever the file says.
constexpr int kMostCoins = 1'000'000;
// Years of the calendar that the first launch could have written.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

struct Card {
  int coins;
  float rotation;
  Point position;
  Point burst;
};

constexpr Card kCards[QVRRewards::kDays] = {
    {10, -40, {260, 358}, {210, 448}}, {25, -20, {370, 429}, {341, 517}}, {50, 0, {505, 454}, {507, 551}},
    {100, 20, {644, 429}, {673, 513}}, {150, 40, {770, 358}, {822, 420}},
};

// A row's place is its LanguageID, so the rows must keep the order of the language ids; `day` is a
// format that takes the day's number.
struct Texts {
  const char* title;
  const char* day;
  const char* invitation;
};

// By language; English is set in drawn letters instead.
constexpr Texts kTexts[] = {
    {"日常護理獎金", "天\n %d", "每天都玩得到\n更大的獎勵 !"},
    {"bonus de soins quotidiens", "jour\n %d", "Jouez tous les jours pour obtenir\nplus grand récompense !"},
    {"Tagespflege-Bonus", "Tag\n %d", "Spielen Sie jeden Tag, um zu bekommen\ngrößere Belohnung !"},
    {"bono de cuidado diario", "día\n %d", "Juega todos los días para conseguir\nrecompensa más grande !"},
    {"бонус ежедневный уход", "день\n %d", "Играть каждый день, чтобы получить\nбольше награда !"},
    {"일상 관리 보너스", "일\n %d", "얻기 위해 매일 플레이\n더 큰 보상 !"},
    {"毎日のケアのボーナス", "日\n %d", "取得するために日常の再生\n大きな報酬 !"},
    {"dagelijkse verzorging bonus", "dag\n %d", "Speel elke dag om te krijgen\ngroter beloning !"},
    {"مكافأة الرعاية اليومية", "يوم\n %d", "تلعب كل يوم للحصول على\nأكبر مكافأة !"},
    {"दैनिक देखभाल बोनस", "दिन\n %d", "प्राप्त करने के लिए हर रोज खेलो\nबड़ा इनाम !"},
};

// A stored first-launch day outside the calendar, from a damaged or edited file, makes no day a bonus day.
bool isBonusDay(const GameDate& today) {
  int day = settings().getInt("RewardDate");
  int month = settings().getInt("RewardMonth");
  int year = settings().getInt("RewardYear");
  // The month is checked first, because the next line asks for its number of days.
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return false;
  if (day < 1 || day > today.getNoofDays(month)) return false;
  // Walks the five days from the stored one. From 29 December it tries 29, 30 and 31, then 1 and 2
  // January of the next year.
  for (int left = QVRRewards::kDays; left > 0; --left) {
    if (day == today.getDay() && month == today.getMonth() + 1 && year == today.getYear()) return true;
    if (++day <= today.getNoofDays(month)) continue;
    day = 1;
    if (++month <= 12) continue;
    month = 1;
    ++year;
  }
  return false;
}

// The slot that the first launch stored for this day of the month: after a start on the 30th of a
// 31-day month, day 30 holds 0, day 31 holds 1 and day 1 holds 2. A value outside 0 to 4 falls
// back to the first card.
int todaysCard() {
  const int card = settings().getInt(format("isEnabled%d", GameDate::createWithCurrentTime().getDay()));
  return card >= 0 && card < QVRRewards::kDays ? card : 0;
}

}  // namespace

int QVRRewards::getCoins() { return std::clamp(settings().getInt(kCoinsKey), 0, kMostCoins); }

void QVRRewards::EarnCoins(int coins) {
  // Summed in a wider type so that it cannot overflow an int; a negative amount spends, and the
  // balance stops at 0.
  const long long balance = static_cast<long long>(getCoins()) + coins;
  settings().setInt(kCoinsKey, static_cast<int>(std::clamp<long long>(balance, 0, kMostCoins)));
  settings().flush();
}

// Answers true once for a bonus day and marks it as shown. The key holds only the day of the
// month, which is enough because five days in a row never share one.
bool QVRRewards::claimTodaysPopup() {
  const GameDate today = GameDate::createWithCurrentTime();
  const std::string shownKey = format("isRewardsOpenToday%d", today.getDay());
  if (settings().getBool(shownKey) || !isBonusDay(today)) return false;
  settings().setBool(shownKey, true);
  return true;
}

void QVRRewards::init() {
  setTouchEnabled(true);
  demoClass::QVRPromotion_HideMoreButton();
  addButton("Complete_PopupBg.png", kWindowCentre);
  addSprite("Rewards_POPUP.png", {512, 414})->setRotation(90);
  addTexts();

  const auto menu = add(Menu::create(), {0, 0});
  menu->add(MenuItem::create("Rewards_CLOSE.png", [this] { CloseAction(); }), {874, 709})
      ->run(forever(sequence(scaleTo(0.5, 0.7f), spawn(rotateBy(1, 360), scaleTo(1, 1)))));
  const int today = todaysCard();
  for (int day = 0; day < kDays; ++day) cards_[day] = menu->add(createCard(day, day == today));
  DaysEffect();
  // Keeps asking, so that the button stays hidden if something else shows it while the popup is
  // open.
  every(0.2, &demoClass::QVRPromotion_HideMoreButton);
}

void QVRRewards::addTexts() {
  Ref<Node> title;
  Ref<Node> invitation;
  if (readsEnglish()) {
    title = BitmapLabel::create("D a i l y  C a r e  B o n u s", "font21.fnt");
    invitation = BitmapLabel::create("Play everyday to get\nbigger reward !", "font.fnt");
  } else {
    // kEnglish is 10, one past the last row, so only the branch for other languages may index the
    // table.
    const Texts& texts = kTexts[game.LanguageID];
    title =
        Label::create(texts.title, {.font = "Babycakes", .size = 50, .colour = {255, 0, 0}, .fit = {600, 0}});
    const float size = game.LanguageID == kRussian ? 30 : 40;
    invitation =
        Label::create(texts.invitation, {.font = "Babycakes", .size = size, .fit = {620, 0}, .outline = 3});
  }
  // One hop a second, for longer than anyone looks.
  const Action hop = jumpBy(100000, {517, 187}, 10, 100000);
  add(title, {504, 659})->run(hop);
  add(invitation, {517, 187})->run(hop);
}

Ref<MenuItem> QVRRewards::createCard(int day, bool today) {
  const auto card =
      MenuItem::create(today ? "Rewards_TODAY.png" : "Rewards_DAY1.png", [this, day] { ActionOnDays(day); });
  card->setEnabled(today);
  // Near the foot of the card, so that it tilts and rocks about its lower end.
  card->setAnchor({0.5f, 0.1f});
  card->setRotation(kCards[day].rotation);
  card->setPosition(kCards[day].position);

  const Size size = card->size();
  if (readsEnglish()) {
    card->add(BitmapLabel::create(format("D a y\n %d", day + 1), "font.fnt"), size.centre() + Point{0, 20})
        ->setScale(0.7f);
  } else {
    const TextStyle style{.font = "Cookies", .size = 35, .fit = {100, 0}, .outline = 2};
    card->add(Label::create(format(kTexts[game.LanguageID].day, day + 1), style),
              size.centre() + Point{0, 40});
  }
  card->addSprite("Rewards_DAY_COIN.png", {size.width / 3, size.height / 6})->run(forever(rotateBy(1, 60)));
  card->add(BitmapLabel::create(std::to_string(kCards[day].coins), "font.fnt"),
            {size.width / 2 + 15, size.height / 6})
      ->setScale(0.5f);
  return card;
}

void QVRRewards::DaysEffect() {
  for (const auto& card : cards_)
    card->run(forever(sequence(rotateBy(0.5, -5), delay(0.5), rotateBy(0.5, 5), delay(0.5))));
}

// Puts the resting tilt back, since the rocking may be cut off up to 5 degrees away from it.
void QVRRewards::StopDaysEffect() {
  for (int day = 0; day < kDays; ++day) {
    cards_[day]->stopAllActions();
    cards_[day]->setRotation(kCards[day].rotation);
  }
}

void QVRRewards::ActionOnDays(int day) {
  const Card& card = kCards[day];
  playClick();
  // Must come before the tapped card's own animation, which stopAllActions() would end as well.
  StopDaysEffect();
  cards_[day]->run(sequence(scaleTo(0.5, 0.8f), scaleTo(0.5, 1)));
  // The popup stays for another second, and a second tap must not earn again.
  cards_[day]->setEnabled(false);
  EarnCoins(card.coins);
  add(ParticleSystem::create("ParticleCoinTap.plist"), card.burst, 1000);

  const TextStyle style{.font = "Babycakes", .size = 50, .colour = {0, 255, 0}, .outline = 3};
  const auto amount = add(Label::create(std::to_string(card.coins), style), card.position);
  amount->setScale(0);
  amount->run(sequence(scaleTo(0.2, 1), spawn(moveTo(1, {card.position.x, kWindowSize.height}), fadeOut(1))));
  once(1, &QVRRewards::ClosePopup);
}

void QVRRewards::CloseAction() {
  playClick();
  markClosed();
  removeFromParent();
}

void QVRRewards::ClosePopup() {
  markClosed();
  shrinkAway(*this, 0.3);
}

void QVRRewards::markClosed() {
  closed_ = true;
  // Cancelled first, or the next tick would hide the button again while the popup shrinks away.
  cancel(&demoClass::QVRPromotion_HideMoreButton);
  demoClass::QVRPromotion_ShowMoreButton();
}

void QVRRewards::touchesMoved(Touches touches) {
  debugLog("POSX*%.0f,POSY*%.0f", touches.front().position.x, touches.front().position.y);
}

}  // namespace marrowpine
