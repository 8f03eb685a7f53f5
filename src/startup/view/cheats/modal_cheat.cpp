#include "startup/view/cheats/modal_cheat.h"

#include "engine/core/words.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_components.h"
#include "gamedata/building_ids.h"
#include "platform/adverts.h"
#include "player/domain/player.h"
#include "player/domain/time/time_manager.h"
#include "quests/domain/messages.h"
#include "services/domain/state/player_segment.h"
#include "startup/domain/messages.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace Cheat;

class CheatTool : public Widget {
 protected:
  // The button of `row` calls `apply` with the row's fields in order, unless one of them is not such a number.
  template <class... Number, class Apply>
  void Wire(Binder& bind, const std::string& row, Apply apply) {
    Ref<Button> button;
    std::vector<Ref<TextInput>> fields;
    bind(button, row + "/apply");
    bind(fields, row);
    AddListener(button, this, [fields, apply] {
      [[maybe_unused]] size_t next = 0;
      const std::tuple<std::optional<Number>...> numbers{ParseNumber<Number>(fields.at(next++)->Text())...};
      std::apply(
          [&](const auto&... number) {
            if ((number && ...)) apply(*number...);
          },
          numbers);
    });
  }
};

class CheatInventory : public CheatTool {
  void Bind(Binder& bind) override {
    Wire<int, int64_t>(bind, "item", [](int type, int64_t number) {
      VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = type, .ItemNumber = number});
    });
    Wire<int, int64_t>(bind, "money", [](int type, int64_t number) {
      VodeMessenger::PublishInbound(CheatMoneyInbound{.MoneyType = type, .MoneyNumber = number});
    });
    Wire<int>(bind, "level", [](int level) { VodeMessenger::PublishInbound(CheatLevelInbound{.Level = level}); });
    Wire<int>(bind, "exp", [](int exp) { VodeMessenger::PublishInbound(CheatExpInbound{.AddedExp = exp}); });
  }
};

class CheatBuilding : public CheatTool {
  void Bind(Binder& bind) override {
    Wire<int, int>(bind, "decoration", [](int type, int number) {
      if (!Vode::Building::BuildingUtils::IsDecoratorBuilding(type)) return;
      VodeMessenger::PublishInbound(CheatBuildingInbound{.Type = type, .Number = number});
    });
  }
};

class CheatQuest : public CheatTool {
  void Bind(Binder& bind) override {
    Wire<int>(bind, "quest", [](int id) { VodeMessenger::PublishInbound(CheatCompleteQuestInBound{.QuestId = id}); });
  }
};

// Records an advert value and decides the player's segment anew.
class CheatDailyTask : public CheatTool {
  void Bind(Binder& bind) override {
    Wire<double>(bind, "ecpm", [](double eCPM) {
      Player::Segment().UpdateeCPM(eCPM);
      Singleton::Of<Segment::PlayerSegmentService>().DealPlayerSegment().Forget();
    });
  }
};

class CheatRating : public CheatTool {
  void Bind(Binder& bind) override {
    Wire(bind, "rating", [] { UiExtension::OpenModal(ModalKeys::Rating, {true}).Forget(); });
  }
};

class CheatAds : public CheatTool {
  void Bind(Binder& bind) override {
    Wire(bind, "adverts", [] { Singleton::Of<Platform::Adverts>().ShowMediationDebugger(); });
  }
};

class CheatTime : public Widget {
  void Bind(Binder& bind) override { bind(_toggle); }
  void OnStart() override {
    _toggle->SetOn(Singleton::Of<TimeManager>().IsIgnoreServerTime);
    _toggle->Changed.Add([](bool isOn) { Singleton::Of<TimeManager>().IsIgnoreServerTime = isOn; });
  }

  Ref<Toggle> _toggle;
};

void ModalCheat::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
}

void RegisterCheatViews() {
  RegisterWidgets<ModalCheat, CheatInventory, CheatBuilding, CheatQuest, CheatDailyTask, CheatRating, CheatAds,
                  CheatTime>();
}

}  // namespace Game::Scripts
