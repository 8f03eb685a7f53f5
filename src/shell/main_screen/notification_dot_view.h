// The dot on a button that tells the player that something is waiting behind it.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

enum class NotificationType {
  DailyCheckIn,
  MainMenu,
  Energy,
  Community,
  EventQuest,
  None,
  Mail,
  ButtonSetting,
  DailyTasks
};

// Attribute: type. Child: "dot".
class NotificationDotView : public Widget {
 public:
  // Takes effect at the next refresh.
  void SetupType(NotificationType notificationType) { _notificationType = notificationType; }
  virtual void UpdateNotification();

 private:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  NotificationType _notificationType = NotificationType::None;
  Ref<Node> _gameObjectNoti;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
