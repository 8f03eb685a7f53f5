// Atlases, clips and templates by address. The content is local, so a load finishes inside the call.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"
#include "foundation/prelude.h"

namespace Game::Scripts::AssetLoader {

class AssetLoader {
 public:
  // The one shared T at that address, loaded by T::Load on first use. Null when there is none, and the next call tries
  // again. Asking for one address as two types throws.
  template <class T>
  const T* Load(const std::string& address) {
    auto handle = _loadedResourceHandles.find(address);
    if (handle == _loadedResourceHandles.end()) {
      std::optional<T> asset = T::Load(address);
      if (!asset) return nullptr;
      handle = _loadedResourceHandles.emplace(address, std::move(*asset)).first;
    }
    return &std::any_cast<const T&>(handle->second);
  }

  Node& Instantiate(std::string_view address, Node& parent) { return Templates::Instantiate(address, parent); }
  void Dispose() { _loadedResourceHandles.clear(); }

 private:
  std::map<std::string, std::any> _loadedResourceHandles;
};

}  // namespace Game::Scripts::AssetLoader
