/*
 * Fills the component registry with the engine's interface types, so that each is registered in
 * one place.
 */
#include "engine/ui/ui_components.h"

#include "engine/navigation/containers.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/idle_motion.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_input.h"

namespace Hearth::Engine {

void RegisterUiComponents() {
  // Rect is added plainly, because it is the component that RegisterWidgets makes the types below
  // need.
  ComponentRegistry::Add<Rect, IdleMotion>();
  RegisterWidgets<Canvas, Image, Dimmer, Label, PointerArea, Button, Toggle, ToggleGroup, Slider, SliderHandle,
                  TextInput, ScrollView, Pager, RecyclingList, ListCell>();
  RegisterWidgets<Panel, Modal, ModalContainer, ScreenContainer, ActivityContainer>();
}

}  // namespace Hearth::Engine
