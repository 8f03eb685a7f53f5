#include "engine/core/singleton.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Hearth::Engine {

std::vector<Singleton::Entry>& Singleton::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void Singleton::Add(Entry entry) { Entries().push_back(std::move(entry)); }

void Singleton::Reset() {
  // Both passes run code that may register more instances, so neither holds a reference into the list.
  auto& entries = Entries();
  for (size_t i = entries.size(); i-- > 0;) {
    if (const auto teardown = entries[i].Teardown) teardown();
  }
  while (!entries.empty()) {
    const Entry entry = std::move(entries.back());
    entries.pop_back();
    entry.Destroy();
  }
}

void Singleton::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " has been provided");
}

}  // namespace Hearth::Engine
