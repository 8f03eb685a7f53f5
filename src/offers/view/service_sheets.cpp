/*
 * Lets the player answer in place of a real store or advert network. A front shows its sheet by
 * key and returns the sheet's task. AwaitAnswer hands out that task, and Answer completes it from
 * a button or the back key.
 */
#include "offers/view/service_sheets.h"

#include "engine/input/input.h"
#include "offers/view/advert_sheet.h"
#include "offers/view/test_store_sheet.h"
#include "platform/adverts.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

template <class Sheet>
Sheet& Show(const std::string& key) {
  // The cast is to a reference, so a key whose panel is of another class throws std::bad_cast.
  return dynamic_cast<Sheet&>(UiManager::Instance().Activities().Show(key));
}

class StoreFront final : public Platform::PurchaseSheet {
  Task<bool> Confirm(Platform::StoreProduct product) override {
    return Show<TestStoreSheet>("purchase_sheet").Confirm(product);
  }
};

class AdvertFront final : public Platform::AdvertPlaceholder {
  Task<bool> Play(Platform::AdFormat) override { return Show<AdvertSheet>("advert_placeholder").Play(); }
};

}  // namespace

void ServiceSheet::Bind(Binder& bind) { bind(_buttonCancel, "button_cancel"); }

void ServiceSheet::Update() {
  // Answer hides this very sheet, so it is put off instead of being run inside the sheet's own
  // Update.
  if (Input::WasKeyPressed(Hearth::Engine::Key::Back)) After(0, [this] { Answer(false); });
}

Task<bool> ServiceSheet::AwaitAnswer() {
  AddListener(_buttonCancel, this, [this] { Answer(false); });
  UiManager::Instance().HideTopModals(true);
  return _answer.GetTask();
}

void ServiceSheet::Answer(bool answer) {
  UiManager::Instance().HideTopModals(false);
  UiManager::Instance().Activities().Hide(Key);
  // Comes last, so that whoever awaits the task finds the sheet hidden and the top modals back.
  _answer.SetResult(answer);
}

void ProvideServiceSheets() {
  Singleton::Provide<Platform::PurchaseSheet>(std::make_unique<StoreFront>());
  Singleton::Provide<Platform::AdvertPlaceholder>(std::make_unique<AdvertFront>());
}

}  // namespace Game::Scripts::UI
