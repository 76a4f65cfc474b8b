// Property lists, read and then walked as the game walks them.
#include "engine/storage/PropertyList.h"

#include "fuzz/Input.h"

namespace {

double walk(const engine::PropertyList& value) {
  double sum = value.number() + value.flag() + static_cast<double>(value.key().size());
  for (const engine::PropertyList& item : value.items()) sum += walk(item);
  return sum + static_cast<double>(value["key"].text().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  volatile double sum = walk(engine::PropertyList::parse(fuzz::text(data, size)));
  (void)sum;
  return 0;
}
