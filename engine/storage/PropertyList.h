// A value of an XML property list. Asking for what is not there gives an empty value, never an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
 public:
  // The root of an asset; empty, and reported as missing, if it cannot be read.
  static PropertyList load(const std::string& asset);
  // Empty if the text is not a property list, or nests its values more than 64 deep.
  static PropertyList parse(std::string_view xml);

  bool empty() const { return text_.empty() && items_.empty(); }
  // A dictionary's value.
  const PropertyList& operator[](std::string_view key) const;
  // An array's elements, or a dictionary's values in the file's order.
  const std::vector<PropertyList>& items() const { return items_; }
  // The key under which this value stands in its dictionary.
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  double number(double fallback = 0) const;
  bool flag() const { return text_ == "true"; }

 private:
  friend struct PropertyListReader;

  std::string key_;
  std::string text_;
  std::vector<PropertyList> items_;
};

}  // namespace engine
