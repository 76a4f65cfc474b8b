// The shop over the level map: three pages of the levels that are bought with coins.
#pragma once

#include "Classes/levels/LevelTable.h"
#include "Classes/ui/PagedScrollLayer.h"

namespace marrowpine {

class ShopScreen : public Layer {
 public:
  static Ref<ShopScreen> create() { return make<ShopScreen>(); }
  void init() override;

 private:
  struct Offer {
    const LevelEntry* level;
    int page;
    Ref<MenuItem> button;
    Ref<Sprite> price;
    Ref<Sprite> tick;
  };

  std::vector<Ref<Layer>> createPages();
  void buttonTouch(const Offer& offer);
  void checkInapp();
  void turnPage(int by);
  void showArrowsFor(int page);
  void enableButton(bool enabled);
  void close();
  void touchesEnded(Touches touches) override;
  void backKeyPressed() override;

  std::vector<Offer> offers_;
  Ref<PagedScrollLayer> pages_;
  Ref<MenuItem> next_;
  Ref<MenuItem> previous_;
};

}  // namespace marrowpine
