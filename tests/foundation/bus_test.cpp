/*
 * Checks the message bus: the order of delivery, messages sent from within a handler, handlers
 * that throw, what tells channels apart, and disposal. Subscribers append letters to one shared
 * string, and the tests compare it with the order they expect.
 */
#include "foundation/signals.h"
#include "support/runtime_fixture.h"

namespace Com::Orvan::Vode {
namespace {

struct PingInbound : IVodeInbound {
  int Number = 0;
};
struct PingOutbound : Outbound<PingOutbound> {};

class BusTest : public Hearth::Testing::RuntimeFixture {
 protected:
  // The subscription lasts even when the caller drops the result. It takes a Dispose to end it.
  Subscription Record(char name) {
    return VodeMessenger::SubscribeInbound<PingInbound>([this, name] { _calls += name; });
  }
  std::string Ping(int number = 0) {
    VodeMessenger::PublishInbound(PingInbound{.Number = number});
    // Empties the string, so that the next Ping shows its own calls alone.
    return std::exchange(_calls, {});
  }

  std::string _calls;
};

TEST_F(BusTest, DeliversInOrderOverASnapshot) {
  Subscription b;
  auto a = VodeMessenger::SubscribeInbound<PingInbound>([&] {
    b.Dispose();
    Record('d');
  });
  b = Record('b');
  Record('c');

  // The first handler disposes b and adds d while the message is under way. The delivery keeps to
  // the list it began with, so b is still called and d has to wait for the next Ping.
  EXPECT_EQ(Ping(), "bc");
  a.Dispose();
  // A second Dispose must do nothing.
  a.Dispose();
  EXPECT_EQ(Ping(), "cd");
}

TEST_F(BusTest, AnInnerMessageIsDeliveredBeforeTheOuterGoesOn) {
  VodeMessenger::Answer(+[](const PingInbound& request) { return PingOutbound().WithCode(request.Number); });
  Record('i');
  VodeMessenger::SubscribeOutbound<PingOutbound>(
      [&](const PingOutbound& result) { _calls += std::to_string(result.ResultCode); });
  EXPECT_EQ(Ping(6), "6i");
}

TEST_F(BusTest, AHandlerThatThrowsIsLoggedAndTheRestRun) {
  VodeMessenger::SubscribeInbound<PingInbound>([] { throw std::runtime_error("broken"); });
  Record('b');
  EXPECT_EQ(Ping(), "b");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BusTest, AChannelIsItsScopeValueAndPayloadTogether) {
  enum class OtherScope { Zero };
  VodeMessenger::Subscribe(Signals::ApplicationPause, [&](bool paused) { _calls += paused ? "p" : "r"; });
  // The first three messages differ from the subscription in scope, payload type and value in
  // turn. A false that got through would write an r.
  VodeMessenger::Publish(Channel<bool>(OtherScope::Zero), false);
  VodeMessenger::Publish(Channel<int>(MessageType::ApplicationPause), 0);
  VodeMessenger::Publish(Signals::ApplicationFocus, false);
  VodeMessenger::Publish(Signals::ApplicationPause, true);
  EXPECT_EQ(_calls, "p");
}

TEST_F(BusTest, ABagFreedDuringADeliveryIsNotCalled) {
  auto bag = std::make_unique<SubscriptionBag>();
  // Unlike a disposed Subscription, which the running delivery still calls, a freed bag must fall
  // silent at once.
  VodeMessenger::SubscribeInbound<PingInbound>([&] { bag.reset(); });
  bag->On<PingInbound>([&] { _calls += 'x'; });
  EXPECT_EQ(Ping(), "");
}

TEST_F(BusTest, ADisposedBusRefusesUntilTheNextRun) {
  auto old = Record('a');
  VodeMessenger::Dispose();
  EXPECT_THROW(Ping(), std::logic_error);

  Singleton::Reset();
  Record('b');
  // This handle belongs to the bus before the reset, and must not remove a subscription of the new
  // one.
  old.Dispose();
  EXPECT_EQ(Ping(), "b");
}

}  // namespace
}  // namespace Com::Orvan::Vode
