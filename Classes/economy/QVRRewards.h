// The coin bank, and the popup of the daily bonus: a fan of five day cards, of which today's can be
// collected.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class QVRRewards : public Layer {
 public:
  static constexpr int kDays = 5;

  // The balance stays between 0 and a million, and every change is flushed.
  static int getCoins();
  static void EarnCoins(int coins);
  static void DeductCoins(int coins) { EarnCoins(-coins); }

  // Whether today is one of the first five days and has not had its popup; if so, from now on it has.
  static bool claimTodaysPopup();
  static Ref<QVRRewards> create() { return make<QVRRewards>(); }
  void init() override;
  bool closed() const { return closed_; }

 private:
  void addTexts();
  Ref<MenuItem> createCard(int day, bool today);
  void DaysEffect();
  void StopDaysEffect();
  void ActionOnDays(int day);
  void CloseAction();
  void ClosePopup();
  void markClosed();
  void touchesMoved(Touches touches) override;

  std::array<Ref<MenuItem>, kDays> cards_;
  bool closed_ = false;
};

}  // namespace marrowpine
