#pragma once
// A stored scene object: a recipe that fills a fresh root object with components and children.
#include <functional>
#include <string>

namespace kilat {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace kilat
