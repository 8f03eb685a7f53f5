// How views open, replace and close modals, show the generic popups and wire their buttons. The tasks end with the
// animation that they start, and may be dropped.
//
// Two flags travel with most popups. `disableBlurOnClose` says that closing it returns to the island; when it is false
// another modal stays open, and `disablePlayerInfo` says whether the player's counters stay hidden too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/panel.h"
#include "ui/assets/audio_manager.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// May be empty. A task that it returns runs on by itself.
using Callback = std::function<void()>;

enum class ConfirmType { YesNo, SpendGem, TryAgain, Notification };
enum class ConfirmSpendGem { SpeedUp, BuyItem, BuyDynamite };

struct ModalWatchAdsData {
  std::optional<Resource> resource;
  // Empty shows the default title.
  std::string textTitle;
  std::string textContent;
  bool showUIOnClose = true;
  bool hidePlayerInfo = false;
  Callback onYesClick, onNoClick;
};

namespace UiExtension {

// Opens nothing without an island, or within 0.3 s of the last one.
Task<> OpenModal(std::string key, Arguments args = {});
// Straight into "AboveModals", without guard or sound.
Task<> OpenModalAbove(std::string key, Arguments args = {});
// Does nothing while the modal's container is in a transition.
Task<> OnClickBackOrClose(Modal& modal, Arguments popArgs = {});
Task<> PopThenPushModal(std::string key, Ref<Modal> hideModal, Arguments args = {});
// Gives the island's camera back.
void OnWillPopExit();
bool IsShowingModal();

// The rewards must have been granted already.
Task<> OpenModalReward(std::vector<Resource> rewards, bool disableBlurOnClose = true,
                       bool disablePlayerInfoOnClose = false);
Task<> OpenModalReward(Modal& hideModal, std::vector<Resource> rewards, bool disableBlurOnClose = true,
                       bool disablePlayerInfoOnClose = false);
// `onYesClick` runs only if the player has the gems, and must spend them. With `isAskAgain` the player may have
// switched the question off.
Task<> OpenModalConfirmGem(int64_t price, int64_t originPrice, ConfirmSpendGem kind, Callback onYesClick,
                           Callback onNoClick = {}, bool disableBlurOnClose = true, bool disablePlayerInfo = false,
                           bool isAskAgain = true);
Task<> OpenModalSpeedUp(int64_t price, int64_t originPrice, int speedUpByAdsNumber, Callback onGemClick,
                        Callback onAdsClick = {}, bool disableBlurOnClose = true, bool disablePlayerInfo = false);
Task<> OpenModalYesNo(std::string content, Callback onYesClick, Callback onNoClick = {}, bool disableBlurOnClose = true,
                      bool disablePlayerInfo = false);
// The back key does not dismiss one that has an action.
Task<> OpenModalTryAgain(std::string message, Callback onClickYes, bool disableBlurOnClose = true,
                         bool disablePlayerInfo = false, ConfirmType confirmType = ConfirmType::TryAgain);
Task<> OpenModalWatchAds(std::optional<Resource> reward, Callback onYesClick, Callback onNoClick = {},
                         bool disableBlurOnClose = true, bool hidePlayerInfo = false, std::string title = {},
                         std::string content = {});
// Offers an advert for something that the player lacks, if there is one to offer. `onNoClick` also runs if it fails.
bool TriggerModalWatchAds(const Resource& reward, bool disableBlurOnClose = true, Callback onNoClick = {});
void OpenModalIsland(int mapId = -1);
void ShowItemToExchange();

// Adds a handler that plays `sfx` and then runs `onClick`, for as long as `owner` lives.
void AddListener(const Ref<Button>& button, const Object* owner, Callback onClick, Sfx sfx = Sfx::Click);
template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
void AddListener(const Ref<Button>& button, Owner* owner, Method method, Sfx sfx = Sfx::Click) {
  AddListener(button, owner, Callback([owner, method] { (owner->*method)(); }), sfx);
}
void RemoveAllListeners(const Ref<Button>& button);

// Turns a view grey unless `isActive`. Nodes tagged "Vfx" keep their colours.
void SetGrayScaleMaterial(const Component& view, bool isActive);
// Moves a node under `parent` with no offset, turn or scale.
void SetAnchorZero(Node& node, Node& parent, bool isActive = true);

}  // namespace UiExtension

using UiExtension::AddListener;

}  // namespace Game::Scripts
