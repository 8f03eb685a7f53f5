// The base of the parts of a player that are saved, each as one document under the player's id.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

class BasePlayerComponent {
 public:
  // A component's own Describe begins with this.
  void Describe(Fields& field);

  std::string PlayerId;
};

}  // namespace Com::Orvan::Vode
