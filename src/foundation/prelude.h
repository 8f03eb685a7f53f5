// The vocabulary of the game's code: the engine's basic types, the bus and the result codes, visible without
// qualification in the rules (Com::Orvan::Vode) and in the views (Game::Scripts).
#pragma once

#include "engine/core/cell.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/core/singleton.h"
#include "engine/task/task.h"
#include "engine/time/date_time.h"
#include "foundation/bus/vode_messenger.h"
#include "foundation/logic_code.h"

namespace Hearth::Platform {}

namespace Com::Orvan::Vode {

using namespace Hearth::Engine;
using namespace Adapter::Publisher;
using Base::LogicCode;
namespace Platform = Hearth::Platform;

class Fields;

}  // namespace Com::Orvan::Vode

namespace Game::Scripts {

using namespace Com::Orvan::Vode;
// For the features whose name a view namespace hides: Vode::Quest::QuestService.
namespace Vode = Com::Orvan::Vode;

}  // namespace Game::Scripts
