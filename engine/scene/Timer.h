// What a node's timers are made of. A timer belongs to a node and an operation; see Node::once and
// Node::every.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

class Node;

// A member function of the node's own class, or a plain function, without arguments. It is the timer's
// identity.
class Operation {
 public:
  template <class Owner>
  Operation(void (Owner::*member)())  // NOLINT: converts on purpose, for `once(1, &Level::Hint)`
      : invoke_([](const Bytes& bytes, Node& node) {
          (static_cast<Owner&>(node).*read<void (Owner::*)()>(bytes))();
        }) {
    std::memcpy(bytes_.data(), &member, sizeof member);
  }
  Operation(void (*function)())  // NOLINT
      : invoke_([](const Bytes& bytes, Node&) { read<void (*)()>(bytes)(); }) {
    std::memcpy(bytes_.data(), &function, sizeof function);
  }

  void operator()(Node& node) const { invoke_(bytes_, node); }
  bool operator==(const Operation& other) const { return bytes_ == other.bytes_; }

 private:
  using Bytes = std::array<unsigned char, sizeof(void (Operation::*)())>;

  template <class Pointer>
  static Pointer read(const Bytes& bytes) {
    Pointer pointer;
    std::memcpy(&pointer, bytes.data(), sizeof pointer);
    return pointer;
  }

  Bytes bytes_{};
  void (*invoke_)(const Bytes&, Node&);
};

struct Repeating {
  static constexpr int kForever = -1;

  // Seconds between calls; 0 is every step.
  double interval = 0;
  // Seconds until the first call; 0 leaves that to the interval.
  double first = 0;
  // Calls after the first: 3 repeats are 4 calls.
  int repeats = kForever;
};

}  // namespace engine
