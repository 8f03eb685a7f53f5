/*
 * Makes closing pop this modal and then push the profile; the handler starts that change and
 * returns without waiting for it.
 */
#include "services/view/profile/modal_badges.h"

#include "engine/ui/text_input.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "services/domain/profile/profile_service.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/view.h"
#include "ui/view_utils.h"

namespace Game::Scripts {

void ModalBadges::OnClickClose() { UiExtension::PopThenPushModal(ModalKeys::Profile, this).Forget(); }

}  // namespace Game::Scripts
