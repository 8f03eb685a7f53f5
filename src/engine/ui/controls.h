// Buttons, toggles and sliders.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/slider_handle.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
