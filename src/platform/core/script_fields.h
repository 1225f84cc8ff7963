#pragma once
// The fields a script shows in the scene dump (--dump), declared next to its KILAT_MESSAGES:
//
//   class sc_teks_soul : public kilat::Script {
//    public:
//     KILAT_MESSAGES(kilat::receive<&sc_teks_soul::tambah_soul>("tambah_soul"))
//     KILAT_FIELDS(KILAT_FIELD(sc_teks_soul, jml_soul))
//     int jml_soul = 0;
//
// A field is a data member of type bool, any integer type, float or double, or std::string. The
// dump writes it under the script's class name, keyed by the member's name, in the order given.
// Declare the public fields that other scripts read or write, and whatever a replay should see.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kilat {

class Script;

/// A field's value as the dump writes it: boolean, integer, number or text.
using FieldValue = std::variant<bool, std::int64_t, double, std::string_view>;

struct FieldEntry {
  std::string_view name;
  FieldValue (*read)(const Script& script);
};

struct FieldTable {
  std::span<const FieldEntry> entries;
};

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};
}  // namespace detail

/// One dumped field: `field<&sc_hero::darah_hero>("darah_hero")`; KILAT_FIELD writes it for you.
template <auto Member>
constexpr FieldEntry field(std::string_view name) {
  using C = typename detail::MemberTraits<decltype(Member)>::Class;
  using T = typename detail::MemberTraits<decltype(Member)>::Type;
  static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                "a dumped field is a boolean, an integer, a number or a text");
  return {name, [](const Script& s) -> FieldValue {
            const T& value = static_cast<const C&>(s).*Member;
            if constexpr (std::is_same_v<T, bool>) {
              return value;
            } else if constexpr (std::is_integral_v<T>) {
              return static_cast<std::int64_t>(value);
            } else if constexpr (std::is_floating_point_v<T>) {
              return static_cast<double>(value);
            } else {
              return std::string_view(value);
            }
          }};
}

}  // namespace kilat

/// One field of `Class`, dumped under the member's own name.
#define KILAT_FIELD(Class, member) ::kilat::field<&Class::member>(#member)

/// Declares, inside a script class, the fields that the scene dump shows.
#define KILAT_FIELDS(...)                                       \
  const ::kilat::FieldTable& fields() const override {          \
    static const ::kilat::FieldEntry kFields[] = {__VA_ARGS__}; \
    static const ::kilat::FieldTable kTable{kFields};           \
    return kTable;                                              \
  }
