// Synchronous publish and subscribe on the main thread. VodeMessenger is the game's typed front to it.
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tessel::Foundation::PubSub {

// An address that is unique to T, which may be incomplete.
template <class T>
inline constexpr char TypeTag = 0;

// A publish reaches exactly the handlers subscribed with an equal key.
struct ChannelKey {
  const void* ScopeType;
  int ScopeValue;
  const void* MessageType;

  auto operator<=>(const ChannelKey&) const = default;
};

using MessageHandler = std::function<void(const void* message)>;
using HandlerList = std::vector<std::shared_ptr<const MessageHandler>>;

// Dropping the handle does not unsubscribe.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<HandlerList> list, std::weak_ptr<const MessageHandler> handler)
      : _list(std::move(list)), _handler(std::move(handler)) {}

  // Safe to repeat, and after the broker is gone. A delivery under way still reaches the handler.
  void Dispose();

 private:
  std::weak_ptr<HandlerList> _list;
  std::weak_ptr<const MessageHandler> _handler;
};

class MessageBroker {
 public:
  Subscription Subscribe(const ChannelKey& channel, MessageHandler handler);
  // Calls the handlers that are subscribed now, in subscription order. One that throws is logged and the rest still
  // run.
  void Publish(const ChannelKey& channel, const void* message) const;

 private:
  std::map<ChannelKey, std::shared_ptr<HandlerList>> _channels;
};

}  // namespace Tessel::Foundation::PubSub
