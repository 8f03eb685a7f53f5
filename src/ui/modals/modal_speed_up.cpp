/*
 * Sets up a choice between two buttons, each of which closes the modal through CloseThen with its
 * own callback. The data is stored first, because the handlers read it only when clicked.
 */
#include "ui/modals/modal_speed_up.h"

#include "ui/assets/localization_utils.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts {

void ModalSpeedUp::Bind(Binder& bind) {
  bind(_btnGem, "button_gem");
  bind(_btnAds, "button_ads");
  bind(_txtGem, "button_gem/label");
  bind(_txtAds, "button_ads/label");
  bind(_boostUpIcon, "boost_up");
}

void ModalSpeedUp::Initialize(const Arguments& args) {
  _data = args.Get<Data>(0, {});
  _disableBlurOnClose = _data.disableBlurOnClose;
  _disablePlayerInfo = _data.disablePlayerInfo;
  AddListener(_btnGem, this, [this] { CloseThen(_data.onGemClick); });
  AddListener(_btnAds, this, [this] { CloseThen(_data.onAdsClick); });
  // A caller with no advert to offer leaves onAdsClick empty, which hides this button and leaves
  // gems as the one choice.
  _btnAds->SetActive(_data.onAdsClick != nullptr);
  _txtGem->SetNumber(_data.price);
  _txtAds->SetText(LocalizationUtils::GetCommon("Seconds_off_x", _data.speedUpByAdsNumber));
  _boostUpIcon->SetupUI(_data.originPrice, _data.price);
}

}  // namespace Game::Scripts
