/*
 * Registers the order views in one function, by two routes: the building classes go to the
 * component registry, and the marker, icon, modals and their items are registered as widgets. A
 * new view of this feature needs its header included here and its type added to the matching list.
 */
#include "orders/view/order_views.h"

#include "engine/ui/ui_components.h"
#include "orders/view/board/building_order_board.h"
#include "orders/view/board/modal_order_board.h"
#include "orders/view/board/order_board_milestone_item.h"
#include "orders/view/board/order_board_order_item.h"
#include "orders/view/board/order_board_requirement_item.h"
#include "orders/view/board/order_board_requirement_layout.h"
#include "orders/view/merchants/building_butler.h"
#include "orders/view/merchants/building_merchant.h"
#include "orders/view/merchants/merchant_milestone_item_view.h"
#include "orders/view/merchants/merchant_order_item_view.h"
#include "orders/view/merchants/modal_merchant.h"
#include "orders/view/merchants/world_building_merchant_icon.h"
#include "orders/view/order_marker.h"

namespace Game::Scripts {

void RegisterOrderViews() {
  using namespace Buildings;
  using namespace UI;
  // The building classes and the widgets come from two namespaces, which the using lines open for
  // this function alone.
  ComponentRegistry::Add<BuildingOrderBoard, BuildingButler, BuildingMerchant>();
  RegisterWidgets<OrderMarker, WorldBuildingMerchantIcon>();
  RegisterWidgets<ModalOrderBoard, OrderBoardOrderItem, OrderBoardMilestoneItem, OrderBoardRequirementItem,
                  OrderBoardRequirementLayout>();
  RegisterWidgets<ModalMerchant, MerchantOrderItemView, MerchantMilestoneItemView>();
}

}  // namespace Game::Scripts
