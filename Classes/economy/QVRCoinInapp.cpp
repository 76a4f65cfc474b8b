/*
 * Keeps one boolean setting per flag, under "Tool" and its number, such as Tool7, and flushes a
 * purchase at once.
 */
#include "Classes/economy/QVRCoinInapp.h"

#include "Classes/app/Prelude.h"

namespace marrowpine {
namespace {

std::string keyOf(int flag) { return "Tool" + std::to_string(flag); }

}  // namespace

bool QVRCoinInapp::IsCoinInapp(int flag) { return settings().getBool(keyOf(flag)); }

void QVRCoinInapp::PurchaseCoinInapp(int flag) {
  settings().setBool(keyOf(flag), true);
  settings().flush();
}

}  // namespace marrowpine
