// What the developer's tools share: rows of number fields, each with a button that hands the row's numbers on.
#pragma once

#include "engine/core/words.h"
#include "engine/scene/binder.h"
#include "engine/ui/controls.h"
#include "engine/ui/text_input.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class CheatTool : public Widget {
 protected:
  // The button of `row` calls `apply` with the row's fields in order, unless one of them is not such a number.
  template <class... Number, class Apply>
  void Wire(Binder& bind, const std::string& row, Apply apply) {
    Ref<Button> button;
    std::vector<Ref<TextInput>> fields;
    bind(button, row + "/apply");
    bind(fields, row);
    AddListener(button, this, [fields, apply] {
      [[maybe_unused]] size_t next = 0;
      const std::tuple<std::optional<Number>...> numbers{ParseNumber<Number>(fields.at(next++)->Text())...};
      std::apply(
          [&](const auto&... number) {
            if ((number && ...)) apply(*number...);
          },
          numbers);
    });
  }
};

}  // namespace Game::Scripts
