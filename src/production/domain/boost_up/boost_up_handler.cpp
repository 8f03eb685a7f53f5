#include "production/domain/boost_up/boost_up_handler.h"

#include "production/domain/boost_up/boost_up_service.h"

namespace Com::Orvan::Vode::BoostUp {

BoostUpHandler::BoostUpHandler() {
  VodeMessenger::Answer(Singleton::Of<BoostUpService>(), &BoostUpService::ActiveBoostUp);
}

}  // namespace Com::Orvan::Vode::BoostUp
