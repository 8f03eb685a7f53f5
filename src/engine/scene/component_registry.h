// The components that templates may name. Each feature has one function that registers its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Hearth::Engine {

class ComponentRegistry {
 public:
  struct Kind {
    std::shared_ptr<Component> (*Make)();
    // The components that a template adds before this one unless it names them itself.
    std::vector<std::string> Needs;
  };

  // Registers each T under its class name: Add<ModalShop, ShopCell>().
  template <class... T>
  static void Add() {
    (AddNeeding<T>(), ...);
  }

  // AddNeeding<Image, Rect>() gives every <Image> a Rect.
  template <class T, class... Needed>
  static void AddNeeding() {
    Register(TypeName(typeid(T)),
             {[] { return std::shared_ptr<Component>(std::make_shared<T>()); }, {TypeName(typeid(Needed))...}});
  }

  static const Kind* Find(std::string_view name);

 private:
  static void Register(std::string name, Kind kind);

  std::map<std::string, Kind, std::less<>> _kinds;
};

}  // namespace Hearth::Engine
