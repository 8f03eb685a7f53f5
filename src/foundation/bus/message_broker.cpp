#include "foundation/bus/message_broker.h"

#include "engine/core/log.h"

namespace Tessel::Foundation::PubSub {

void Subscription::Dispose() {
  if (const auto list = _list.lock()) std::erase(*list, _handler.lock());
  *this = {};
}

Subscription MessageBroker::Subscribe(const ChannelKey& channel, MessageHandler handler) {
  auto& list = _channels[channel];
  if (!list) list = std::make_shared<HandlerList>();
  list->push_back(std::make_shared<const MessageHandler>(std::move(handler)));
  return {list, list->back()};
}

void MessageBroker::Publish(const ChannelKey& channel, const void* message) const {
  const auto list = _channels.find(channel);
  if (list == _channels.end()) return;
  const HandlerList snapshot = *list->second;
  for (const auto& handler : snapshot) Hearth::Engine::Log::Guard([&] { (*handler)(message); });
}

}  // namespace Tessel::Foundation::PubSub
