// The test harness on a pipe, for looking at screens and reproducing bugs: one command a line in, one line of
// JSON out. docs/architecture.md lists the commands.
#include <jansson.h>

#include <charconv>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "tests/support/Player.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kUsage =
    "usage: marrowpine-drive [--data-dir DIR] [--seed N] [--date YYYY-MM-DD] [--locale xx]";

template <class Number>
Number toNumber(const std::string& word) {
  // Zeroed first, because from_chars leaves it untouched on failure.
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used, so 12x is refused. The last test turns away inf and nan, which
  // from_chars accepts for floating point types.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
    throw std::runtime_error("not a number: " + word);
  }
  return number;
}

// The words of one command.
class Line {
 public:
  explicit Line(const std::string& text) : words_(text) {}

  std::string word() {
    std::string word;
    if (!(words_ >> word)) throw std::runtime_error("too few words");
    return word;
  }
  int whole() { return toNumber<int>(word()); }
  // Braces fix the order of evaluation, so x is read before y; ordinary call arguments would not
  // promise that.
  Point point() { return {toNumber<float>(word()), toNumber<float>(word())}; }
  // Takes what is left with its inner spaces, for texts and paths. Unlike word(), it gives an
  // empty string when nothing is left.
  std::string rest() {
    std::string rest;
    std::getline(words_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words_;
};

// The caller owns the result. Appending hands each new string over to the array, so none is
// released here.
json_t* toJson(const Names& names) {
  json_t* array = json_array();
  for (const std::string& name : names) json_array_append_new(array, json_string(name.c_str()));
  return array;
}

json_t* toJson(const std::optional<Harness::Reading>& setting) {
  // A setting without a value becomes null, which keeps it apart from false and 0.
  if (!setting) return json_null();
  if (const bool* flag = std::get_if<bool>(&*setting)) return json_boolean(*flag);
  return json_integer(std::get<int>(*setting));
}

json_t* toJson(const Seen& seen) {
  const auto [x, y, width, height] = seen.box;
  json_t* node = json_pack("{s[ffff]sfsis[iii]}", "box", x, y, width, height, "rotation", seen.rotation,
                           "opacity", seen.opacity, "colour", seen.colour.r, seen.colour.g, seen.colour.b);
  // These three keys are left out when the node has nothing for them, so a reader must not count
  // on them.
  if (!seen.picture.empty()) json_object_set_new(node, "picture", json_string(seen.picture.c_str()));
  if (seen.text) json_object_set_new(node, "text", json_string(seen.text->c_str()));
  if (seen.percent) json_object_set_new(node, "percent", json_real(*seen.percent));
  return node;
}

// Null for a command that is no question.
json_t* answer(Player& player, const std::string& command, Line& line) {
  if (command == "get") {
    // Read once beforehand, as both lookups below need the same key.
    const std::string key = line.word();
    // The o in the format hands the inner values over to the new object, so only the outer one is
    // released later.
    return json_pack("{soso}", "value", toJson(player.valueAsRead(key)), "saved",
                     toJson(player.savedAsRead(key)));
  }
  if (command == "look") {
    json_t* nodes = json_array();
    for (const Seen& seen : player.look()) json_array_append_new(nodes, toJson(seen));
    return json_pack("{ssso}", "screen", player.screen().c_str(), "nodes", nodes);
  }
  if (command == "events") {
    return json_pack("{sososo}", "sounds", toJson(player.heard()), "host", toJson(player.takeHostCalls()),
                     "missing", toJson(player.takeMissing()));
  }
  if (command == "stats")
    return json_pack("{sisi}", "nodes", player.liveNodes(), "bodies", player.liveBodies());
  return nullptr;
}

void obey(Player& player, const std::string& command, Line& line) {
  const auto finger = [&](void (Harness::*touch)(int, Point)) {
    // Read in a statement of its own: as arguments of one call, the id and the point could be read
    // in either order.
    const int id = line.whole();
    (player.*touch)(id, line.point());
  };
  const auto step = [&] {
    const int count = line.whole();
    if (count < 0) throw std::runtime_error("time does not run backwards");
    player.step(count);
  };
  const auto set = [&] {
    const std::string key = line.word();
    const std::string value = line.word();
    // The words true and false set a flag; anything else has to be a whole number, or toNumber
    // throws.
    if (value == "true" || value == "false") return player.set(key, value == "true");
    player.set(key, toNumber<int>(value));
  };
  // Built anew for each command, as the entries refer to this call's player and line. Words are
  // read only when the chosen entry runs.
  const std::map<std::string, std::function<void()>> orders = {
      {"step", step},
      {"down", [&] { finger(&Harness::down); }},
      {"move", [&] { finger(&Harness::move); }},
      {"up", [&] { finger(&Harness::up); }},
      {"cancel", [&] { player.cancel(line.whole()); }},
      {"back", [&] { player.back(); }},
      {"tilt", [&] { player.tilt(line.point()); }},
      {"background", [&] { player.background(); }},
      {"foreground", [&] { player.foreground(); }},
      {"scale", [&] { player.scale(line.rest()); }},
      {"message", [&] { player.message(line.rest()); }},
      {"set", set},
      {"shot", [&] { player.shot(line.rest()); }},
  };
  if (!orders.contains(command)) throw std::runtime_error("unknown command: " + command);
  orders.at(command)();
}

json_t* reply(Player& player, const std::string& text) {
  try {
    Line line(text);
    const std::string command = line.word();
    // Questions are tried first. A null answer means the command was not one, and its remaining
    // words are still unread for obey.
    if (json_t* said = answer(player, command, line)) return said;
    obey(player, command, line);
    // An order that succeeds answers with an empty object, so each command gets exactly one reply.
    return json_object();
  } catch (const std::exception& error) {
    // The message may quote the input, and json_pack returns null for text that is not UTF-8; the
    // fixed message then takes its place.
    json_t* said = json_pack("{ss}", "error", error.what());
    return said ? said : json_pack("{ss}", "error", "the line is not UTF-8");
  }
}

Harness::Options readOptions(const Names& words) {
  Harness::Options options;
  // Options come as name and value pairs, so a name left without a value ends in the usage text.
  for (std::size_t index = 0; index < words.size(); index += 2) {
    const std::string& name = words[index];
    if (index + 1 == words.size()) throw std::runtime_error(kUsage);
    const std::string& value = words[index + 1];
    // Filled only to see whether the date parses; the text itself is kept. A date that does not
    // parse falls through to the usage text.
    std::tm day{};
    if (name == "--data-dir") {
      options.dataFolder = value;
    } else if (name == "--seed") {
      options.seed = toNumber<unsigned>(value);
    } else if (name == "--date" && strptime(value.c_str(), "%Y-%m-%d", &day)) {
      options.date = value;
    } else if (name == "--locale") {
      options.locale = value;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

}  // namespace
}  // namespace marrowpine::testing

// The try covers the whole body, so bad options and a player that fails to start both end with a
// message and exit code 2.
int main(int count, char** arguments) try {
  using namespace marrowpine::testing;
  Player player(readOptions({arguments + 1, arguments + count}));
  for (std::string line; std::getline(std::cin, line);) {
    json_t* said = reply(player, line);
    // Seven digits suit values that began as floats: 0.1 prints as 0.1 and not with the tail it
    // gains as a double.
    json_dumpf(said, stdout, JSON_REAL_PRECISION(7));
    json_decref(said);
    // The flush matters on a pipe, where the other side waits for this line before it sends the
    // next command.
    std::cout << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 2;
}
