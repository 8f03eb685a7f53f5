#include "foundation/bus/vode_messenger.h"

#include "engine/core/singleton.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

using Hearth::Engine::Singleton;
using namespace Tessel::Foundation::PubSub;

namespace {

struct Bus {
  MessageBroker Broker;
  bool IsDisposed = false;
};

}  // namespace

MessageBroker& VodeMessenger::Broker() {
  auto& bus = Singleton::Of<Bus>();
  if (bus.IsDisposed) throw std::logic_error("The message bus has been disposed");
  return bus.Broker;
}

void VodeMessenger::Dispose() { Singleton::Of<Bus>().IsDisposed = true; }

namespace {

// Filled before main, in whatever order the program's parts are loaded.
std::vector<RequestKind>& KnownRequests() {
  static std::vector<RequestKind> kinds;
  return kinds;
}

}  // namespace

const std::vector<RequestKind>& VodeMessenger::RequestKinds() { return KnownRequests(); }

bool VodeMessenger::AddRequestKind(RequestKind kind) {
  KnownRequests().push_back(std::move(kind));
  return true;
}

void SubscriptionBag::Add(const ChannelKey& channel, MessageHandler handler) {
  auto guarded = [alive = std::weak_ptr(_alive), handler = std::move(handler)](const void* message) {
    if (!alive.expired()) handler(message);
  };
  _subscriptions.push_back(VodeMessenger::Broker().Subscribe(channel, std::move(guarded)));
}

void SubscriptionBag::Clear() {
  for (Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Dispose();
}

}  // namespace Com::Orvan::Vode::Adapter::Publisher
