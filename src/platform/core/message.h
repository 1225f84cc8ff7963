#pragma once
// Messages by name: each script class declares, once, the operations that it receives. A message
// carries nothing or one integer or number, converted to the receiving operation's parameter type.
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kilat {

class Script;

/// The argument of a message: none, an integer or a number.
using MsgArg = std::variant<std::monostate, int, float>;

/// Converts a message argument to an operation's parameter type. A number given to an integer
/// operation truncates toward zero; a missing argument arrives as 0 and is logged by the sender.
template <class P>
P convert_arg(const MsgArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) return static_cast<P>(*i);
  if (const float* f = std::get_if<float>(&arg)) return static_cast<P>(*f);
  return P{};
}

struct MessageEntry {
  std::string_view name;
  void (*invoke)(Script& script, const MsgArg& arg);
  bool takes_argument;
};

struct MessageTable {
  std::span<const MessageEntry> entries;
  [[nodiscard]] const MessageEntry* find(std::string_view name) const {
    for (const MessageEntry& e : entries)
      if (e.name == name) return &e;
    return nullptr;
  }
};

namespace detail {
template <class M>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
  using Class = C;
  static constexpr bool kTakesArgument = false;
};
template <class C, class R, class P>
struct MethodTraits<R (C::*)(P)> {
  using Class = C;
  using Param = std::remove_cvref_t<P>;
  static constexpr bool kTakesArgument = true;
};
}  // namespace detail

/// One receivable operation: `receive<&sc_obj_level::tanah_tambahan>("tanah_tambahan")`.
/// A timed routine (returning Routine) starts a new run on every message.
template <auto Method>
constexpr MessageEntry receive(std::string_view name) {
  using Traits = detail::MethodTraits<decltype(Method)>;
  using C = typename Traits::Class;
  if constexpr (Traits::kTakesArgument) {
    using P = typename Traits::Param;
    static_assert(std::is_same_v<P, int> || std::is_same_v<P, float>,
                  "a message carries an integer or a number");
    return {name,
            [](Script& s, const MsgArg& arg) { (static_cast<C&>(s).*Method)(convert_arg<P>(arg)); },
            true};
  } else {
    return {name, [](Script& s, const MsgArg&) { (static_cast<C&>(s).*Method)(); }, false};
  }
}

}  // namespace kilat

/// Declares, inside a script class, the operations it receives by message.
#define KILAT_MESSAGES(...)                                        \
  const ::kilat::MessageTable& messages() const override {         \
    static const ::kilat::MessageEntry kEntries[] = {__VA_ARGS__}; \
    static const ::kilat::MessageTable kTable{kEntries};           \
    return kTable;                                                 \
  }
