/*
 * Turns payment and reward notices into one line of text with the source's name and the resources
 * as JSON.
 */
#include "kernel/domain/messages.h"

#include "foundation/json/json_service.h"

namespace Com::Orvan::Vode {

namespace {

// One template serves spending and earning sources, and a single resource as well as a list. The
// result starts with a space, and the label names the content, as in " Source=..., Costs=[...]".
template <class Source, class Content>
std::string NoticeText(Source source, std::string_view label, const Content& content) {
  return fmt::format(" Source={}, {}={}", NameOf(source), label,
                     Adapter::JsonConverter::JsonService::Serialize(content));
}

}  // namespace

std::string CostSingleRemoveOutbound::ToData() const { return NoticeText(Source, "Cost", Cost); }

std::string CostRemoveOutbound::ToData() const { return NoticeText(Source, "Costs", Costs); }

std::string RewardSingleAddOutbound::ToData() const { return NoticeText(Source, "Reward", Reward); }

std::string RewardAddOutbound::ToData() const { return NoticeText(Source, "Rewards", Rewards); }

}  // namespace Com::Orvan::Vode
