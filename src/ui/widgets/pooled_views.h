// Views rented from the global pool into a parent, such as the icons of a row of rewards.
#pragma once

#include <string>
#include <vector>

#include "ui/view_fwd.h"

namespace Game::Scripts {

// The view is active, at scale one, and the last child of `parent`.
Node& RentView(const std::string& address, Node& parent);
template <class T>
T& RentView(const std::string& address, Node& parent) {
  return *Ref<T>(RentView(address, parent).Get<T>());
}
void ReturnView(const std::string& address, Node& view);

// Views that are not given back are simply destroyed with their parent.
template <class T>
class PooledViews {
 public:
  explicit PooledViews(std::string address) : _address(std::move(address)) {}

  T& Add(Node& parent) { return *_views.emplace_back(RentView<T>(_address, parent)); }
  void Clear() {
    for (const Ref<T>& view : std::exchange(_views, {})) {
      if (view) ReturnView(_address, view->GetNode());
    }
  }

  size_t size() const { return _views.size(); }
  bool empty() const { return _views.empty(); }
  T& operator[](size_t index) const { return *_views.at(index); }
  auto begin() const { return _views.begin(); }
  auto end() const { return _views.end(); }

 private:
  std::string _address;
  std::vector<Ref<T>> _views;
};

}  // namespace Game::Scripts
