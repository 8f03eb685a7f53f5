// Which island a run opens on.
#pragma once

namespace Com::Orvan::Vode::Map {

// The island that the player last chose, or home if that one has been deleted or its event is over.
int GetStartMapId();

}  // namespace Com::Orvan::Vode::Map
