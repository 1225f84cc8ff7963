#pragma once
// The one exception of the engine: a lookup that found nothing, used anyway. It is caught at
// the boundary of each script call, logged with the missing name, and the game goes on.
#include <stdexcept>
#include <string>

namespace kilat {

class LookupError : public std::runtime_error {
 public:
  explicit LookupError(const std::string& what) : std::runtime_error(what) {}
};

/// The readable name of a C++ type, for log lines.
std::string type_name_of(const std::type_info& type);

}  // namespace kilat
