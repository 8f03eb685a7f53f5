// The game's message bus. A view publishes a request, a feature's handler applies the rules and publishes the result,
// and whoever subscribed to that result reacts. Delivery is synchronous and in subscription order.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/task/task.h"
#include "foundation/bus/messages.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

using Tessel::Foundation::PubSub::Subscription;

// A kind of request that the program publishes or answers: its name without namespaces, and how to hear of each one.
struct RequestKind {
  std::string Name;
  Subscription (*Watch)(std::function<void()> handler);
};

// A handler takes the message or nothing. One that returns a task is started and not awaited.
class VodeMessenger {
 public:
  template <std::derived_from<IVodeInbound> Request>
  static void PublishInbound(const Request& request) {
    static_cast<void>(IsKnown<Request>);
    Broker().Publish(KeyOf<Request>(), &request);
  }
  template <std::derived_from<IVodeOutbound> Result>
  static void PublishOutbound(Result result) {
    Broker().Publish(KeyOf<Result>(), &result);
  }
  template <class Payload>
  static void Publish(const Channel<Payload>& channel, std::type_identity_t<Payload> payload) {
    Broker().Publish(channel.Key, &payload);
  }

  template <std::derived_from<IVodeInbound> Request, class Handler>
  static Subscription SubscribeInbound(Handler handler) {
    static_cast<void>(IsKnown<Request>);
    return Broker().Subscribe(KeyOf<Request>(), Wrap<Request>(std::move(handler)));
  }
  template <std::derived_from<IVodeOutbound> Result, class Handler>
  static Subscription SubscribeOutbound(Handler handler) {
    return Broker().Subscribe(KeyOf<Result>(), Wrap<Result>(std::move(handler)));
  }
  template <class Payload, class Handler>
  static Subscription Subscribe(const Channel<Payload>& channel, Handler handler) {
    return Broker().Subscribe(channel.Key, Wrap<Payload>(std::move(handler)));
  }

  // Subscribes a rule to its request, and publishes what it returns as the result.
  template <class Result, class Request>
  static Subscription Answer(Result (*rule)(const Request&)) {
    return SubscribeInbound<Request>([rule](const Request& request) { PublishOutbound(rule(request)); });
  }
  template <class Service, class Result, class Request>
  static Subscription Answer(Service& service, Result (Service::*rule)(const Request&)) {
    return SubscribeInbound<Request>(
        [&service, rule](const Request& request) { PublishOutbound((service.*rule)(request)); });
  }

  // A rule that waits is answered when it has finished.
  template <class Service, class Result, class Request>
  static Subscription Answer(Service& service, Hearth::Engine::Task<Result> (Service::*rule)(Request)) {
    return SubscribeInbound<Request>(
        [&service, rule](const Request& request) { PublishWhenDone((service.*rule)(request)).Forget(); });
  }

  // Ends the bus for this run: a later publish or subscribe throws.
  static void Dispose();

  // Every request that the program's code publishes or answers anywhere, in no order, whether or not it has been made
  // in this run. Each is known from the start of the program, as the code that names it is loaded.
  static const std::vector<RequestKind>& RequestKinds();

 private:
  friend class SubscriptionBag;

  static bool AddRequestKind(RequestKind kind);
  template <class Request>
  static Subscription WatchRequest(std::function<void()> handler) {
    return SubscribeInbound<Request>(std::move(handler));
  }
  // Named by every publish and subscription of the request, so that each of them makes it known.
  template <class Request>
  static inline const bool IsKnown =
      AddRequestKind({Hearth::Engine::TypeName(typeid(Request)), &WatchRequest<Request>});

  static Tessel::Foundation::PubSub::MessageBroker& Broker();

  template <class Result>
  static Hearth::Engine::Task<> PublishWhenDone(Hearth::Engine::Task<Result> result) {
    PublishOutbound(co_await result);
  }

  template <class Message>
  static constexpr Tessel::Foundation::PubSub::ChannelKey KeyOf() {
    return {nullptr, 0, &Tessel::Foundation::PubSub::TypeTag<Message>};
  }

  template <class Message, class Handler>
  static Tessel::Foundation::PubSub::MessageHandler Wrap(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] const void* message) {
      if constexpr (std::is_invocable_v<const Handler&>) {
        handler();
      } else {
        handler(*static_cast<const Message*>(message));
      }
    };
  }
};

// The subscriptions of one view. Clearing or destroying the bag disposes them, and once the bag is destroyed not even
// a delivery under way reaches its handlers.
//
//   _subscriptions.On<CraftStartOutbound>(this, &SlotLayout::OnCraftStart);
//   _subscriptions.On(Signals::NewDay, [this] { Refresh(); });
class SubscriptionBag {
 public:
  SubscriptionBag() = default;
  SubscriptionBag(const SubscriptionBag&) = delete;
  SubscriptionBag& operator=(const SubscriptionBag&) = delete;
  ~SubscriptionBag() { Clear(); }

  template <class Message, class Handler>
  void On(Handler handler) {
    Add(VodeMessenger::KeyOf<Message>(), VodeMessenger::Wrap<Message>(std::move(handler)));
  }
  template <class Message, class Owner, class Method>
  void On(Owner* owner, Method method) {
    On<Message>(std::bind_front(method, owner));
  }
  template <class Payload, class Handler>
  void On(const Channel<Payload>& channel, Handler handler) {
    Add(channel.Key, VodeMessenger::Wrap<Payload>(std::move(handler)));
  }
  template <class Payload, class Owner, class Method>
  void On(const Channel<Payload>& channel, Owner* owner, Method method) {
    On(channel, std::bind_front(method, owner));
  }

  void Clear();
  bool IsEmpty() const { return _subscriptions.empty(); }

 private:
  void Add(const Tessel::Foundation::PubSub::ChannelKey& channel, Tessel::Foundation::PubSub::MessageHandler handler);

  std::vector<Subscription> _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

}  // namespace Com::Orvan::Vode::Adapter::Publisher
