// The stored flags of the levels that have been bought. Paying for them is the shop's business.
#pragma once

namespace marrowpine {

class QVRCoinInapp {
 public:
  // `flag` is a level's lock in the level table.
  static bool IsCoinInapp(int flag);
  static void PurchaseCoinInapp(int flag);
};

}  // namespace marrowpine
