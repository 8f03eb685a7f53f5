// What nearly every view needs, in one include: widgets, tweens, binding, texts, icons, toasts and the modal helpers.
// It is for source files; a header includes only its base class and ui/view_fwd.h.
#pragma once

#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/signals.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/localization_utils.h"
#include "ui/assets/sprite_utils.h"
#include "ui/modal_keys.h"
#include "ui/overlays/toast_utils.h"
#include "ui/text_utils.h"
#include "ui/ui_extension.h"
