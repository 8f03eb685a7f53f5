// The layers in which panels are shown: a stack of screens, stacks of modals, and a set of overlays.
#pragma once

#include "engine/navigation/activity_container.h"
#include "engine/navigation/modal_container.h"
#include "engine/navigation/panel_container.h"
#include "engine/navigation/screen_container.h"
