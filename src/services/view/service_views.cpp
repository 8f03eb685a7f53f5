/*
 * Registers the service screens' widget classes by type, so that templates can create them. Cells
 * and rows stand beside the modals because they too are made from templates. A view class added to
 * these screens needs a place in one of the calls, and registration has to come before the first
 * template that uses it.
 */
#include "services/view/service_views.h"

#include "engine/ui/ui_components.h"
#include "services/view/community/modal_community.h"
#include "services/view/community/modal_rating.h"
#include "services/view/mail/mail_cell_view.h"
#include "services/view/mail/modal_mail.h"
#include "services/view/mail/ranking_reward_item_view.h"
#include "services/view/mail/reward_layout_group.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "services/view/profile/modal_badges.h"
#include "services/view/profile/modal_change_avatar.h"
#include "services/view/profile/modal_profile.h"
#include "services/view/settings/button_language_option.h"
#include "services/view/settings/modal_select_language.h"
#include "services/view/settings/modal_setting.h"

namespace Game::Scripts {

void RegisterServiceViews() {
  RegisterWidgets<ModalSetting, ModalSelectLanguage, ButtonLanguageOption>();
  RegisterWidgets<CellAvatarSelection, ModalProfile, ModalChangeAvatar, ModalBadges>();
  RegisterWidgets<ModalMail, MailCellView, RewardLayoutGroup, UI::RankingRewardItemView, ModalRating, ModalCommunity>();
}

}  // namespace Game::Scripts
