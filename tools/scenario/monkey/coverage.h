// Which modals a run has opened and which requests it has published, so that it can say what it never reached.
#pragma once

#include <map>
#include <string>

namespace Hearth::Scenario {

class Coverage {
 public:
  // Once for each start of the game, since the subscriptions end with it.
  void Watch();
  void NoteOpenModals();
  // Two lines, of the modals and of the requests.
  std::string DescribeUnreached() const;

 private:
  std::map<std::string, bool> _isModalReached, _isRequestReached;
};

}  // namespace Hearth::Scenario
