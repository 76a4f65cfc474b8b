/*
 * Turns XML into a tree of values that own their text. Loading fetches the asset and hands its
 * text to parse, which lets pugixml build a document, measures its depth, and only then copies it
 * recursively. Nothing in the result points into the document, which ends with parse.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

// Far deeper than any file of the game, and shallow enough for the reader's recursion.
constexpr int kDeepestNesting = 64;

class DepthCheck : public pugi::xml_tree_walker {
 public:
  bool tooDeep = false;

  // The plist element lies at depth 0, the root value at 1.
  bool for_each(pugi::xml_node& node) override {
    // Returning false ends the walk, so the next node cannot overwrite a true. Depth 64 passes and
    // 65 does not.
    tooDeep = node.type() == pugi::node_element && depth() > kDeepestNesting;
    return !tooDeep;
  }
};

}  // namespace

struct PropertyListReader {
  static PropertyList read(pugi::xml_node element) {
    const std::string_view kind = element.name();
    PropertyList value;
    if (kind == "dict" || kind == "array") {
      value.items_ = readItems(element);
    } else if (kind == "true" || kind == "false") {
      // These elements carry their value in their name, so the name becomes the text that flag()
      // compares.
      value.text_ = kind;
    } else {
      value.text_ = element.text().get();
    }
    return value;
  }

  static std::vector<PropertyList> readItems(pugi::xml_node container) {
    std::vector<PropertyList> items;
    std::string key;
    for (const pugi::xml_node child : container.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "key") {
        key = child.text().get();
      } else {
        items.push_back(read(child));
        // Takes the key and leaves it empty, so that it names one value only; an array's elements,
        // having no key before them, get an empty one.
        items.back().key_ = std::exchange(key, {});
      }
    }
    return items;
  }
};

PropertyList PropertyList::load(const std::string& asset) {
  const std::optional<std::string> xml = readAsset(asset);
  if (!xml) return {};
  PropertyList root = parse(*xml);
  if (root.empty()) reportMissing(asset);
  return root;
}

PropertyList PropertyList::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  DepthCheck depth;
  document.traverse(depth);
  if (depth.tooDeep) return {};
  // Without a plist element, pugixml gives null nodes with empty names and texts, and so an empty
  // value.
  return PropertyListReader::read(document.child("plist").first_child());
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  // Static, so that the reference outlives the call and lookups can be chained through a missing
  // key.
  static const PropertyList kNothing;
  // Searches in file order, so the first of two equal keys wins.
  const auto found = std::ranges::find(items_, key, &PropertyList::key_);
  return found == items_.end() ? kNothing : *found;
}

double PropertyList::number(double fallback) const {
  // The decimal sign is a point whatever the player's locale.
  std::istringstream digits(text_);
  digits.imbue(std::locale::classic());
  double value = 0;
  return digits >> value ? value : fallback;
}

}  // namespace engine
