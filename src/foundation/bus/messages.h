// The three kinds of message on the bus: requests, their results, and signals.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "foundation/bus/message_broker.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

// The base of a request: `struct CraftStartInbound : IVodeInbound { int CraftingId = 0; };`
struct IVodeInbound {};

struct IVodeOutbound {
  // A LogicCode; 0 is success.
  int ResultCode = 0;

  bool IsSuccess() const { return ResultCode == 0; }
  // A short diagnostic text. The few results that have something to show hide this with their own.
  std::string ToData() const { return {}; }
};

// The base of a result: `struct CraftStartOutbound : Outbound<CraftStartOutbound> { ... };`
template <class Self>
struct Outbound : IVodeOutbound {
  Self WithCode(int code) {
    ResultCode = code;
    return static_cast<Self&>(*this);
  }
};

// A result that carries nothing but the reason for a refusal.
template <std::derived_from<IVodeOutbound> Result>
Result Refuse(int code) {
  Result result{};
  result.ResultCode = code;
  return result;
}

// A signal's channel: a value of a scope enumeration together with the payload's type, so that a publisher and a
// subscriber that disagree do not compile. The payload may be incomplete where the channel is declared.
template <class Payload>
struct Channel {
  template <class Scope>
    requires std::is_enum_v<Scope>
  constexpr explicit Channel(Scope scope)
      : Key{&Tessel::Foundation::PubSub::TypeTag<Scope>, static_cast<int>(scope),
            &Tessel::Foundation::PubSub::TypeTag<Payload>} {}

  Tessel::Foundation::PubSub::ChannelKey Key;
};

}  // namespace Com::Orvan::Vode::Adapter::Publisher
