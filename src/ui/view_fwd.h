// For a view's header: the base class Widget, and the names of the widgets to which it holds references.
#pragma once

#include "engine/ui/rect.h"
#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Hearth::Engine {
class Button;
class Image;
class Label;
class Pager;
class RecyclingList;
class ScrollView;
class Slider;
class TextInput;
class Toggle;
}  // namespace Hearth::Engine

namespace Game::Scripts {
class BoostUpIcon;
class PageDotView;
class ResourceView;
class RewardItemView;
}  // namespace Game::Scripts
