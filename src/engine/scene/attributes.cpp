/*
 * Holds named texts and turns them into typed values on request. The readers look a name up
 * through Find, which marks its entry as read, and report whether it was there; text that does not
 * parse ends in a ContentError from Refuse. After the reading, FindUnread tells which entry
 * nothing has asked for.
 */
#include "engine/scene/attributes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/content.h"
#include "engine/core/words.h"

namespace Hearth::Engine {
namespace {

template <class T, class Parser>
bool ReadParsed(const Attributes& read, T& target, std::string_view name, std::string_view fault, Parser parse) {
  const std::string* text = read.Find(name);
  if (!text) return false;
  const std::optional<T> value = parse(*text);
  // Refuse throws, so the value below is taken only where there is one.
  if (!value) read.Refuse(name, fault);
  target = *value;
  return true;
}

}  // namespace

bool Attributes::operator()(std::string& target, std::string_view name) const {
  const std::string* text = Find(name);
  if (text) target = *text;
  return text != nullptr;
}

bool Attributes::operator()(bool& target, std::string_view name) const {
  return (*this)(target, name, {{"true", true}, {"false", false}});
}

bool Attributes::operator()(int& target, std::string_view name) const {
  return ReadParsed(*this, target, name, "is not a whole number", [](auto& text) { return ParseNumber<int>(text); });
}

bool Attributes::operator()(float& target, std::string_view name) const {
  return ReadParsed(*this, target, name, "is not a number", [](auto& text) { return ParseNumber<float>(text); });
}

bool Attributes::operator()(Color& target, std::string_view name) const {
  return ReadParsed(*this, target, name, "is not a colour", Color::Parse);
}

bool Attributes::operator()(Vec2& target, std::string_view name) const {
  std::vector<float> numbers;
  if (!(*this)(numbers, name)) return false;
  if (numbers.empty() || numbers.size() > 2) Refuse(name, "is not one or two numbers");
  // A single number is both front and back, so "2" gives (2, 2) and "2 3" gives (2, 3).
  target = {numbers.front(), numbers.back()};
  return true;
}

bool Attributes::operator()(const Sprite*& target, std::string_view name) const {
  const std::string* address = Find(name);
  if (!address) return false;
  target = Sprites::Find(*address);
  // An empty address that finds no sprite is accepted and leaves the target null.
  if (!target && !address->empty()) Refuse(name, "is not a sprite");
  return true;
}

bool Attributes::operator()(std::vector<std::string>& target, std::string_view name) const {
  const std::string* text = Find(name);
  if (text) target = SplitWords(*text);
  return text != nullptr;
}

bool Attributes::operator()(std::vector<float>& target, std::string_view name) const {
  std::vector<std::string> words;
  if (!(*this)(words, name)) return false;
  // Cleared only once the name is found, so a missing attribute keeps the caller's default list.
  target.clear();
  for (const std::string& word : words) {
    const auto number = ParseNumber<float>(word);
    if (!number) Refuse(name, "is not a list of numbers");
    target.push_back(*number);
  }
  return true;
}

const std::string* Attributes::Find(std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (entry.Name != name) continue;
    // Set even by a const lookup, as FindUnread goes by it.
    entry.IsRead = true;
    return &entry.Value;
  }
  return nullptr;
}

void Attributes::Refuse(std::string_view name, std::string_view reason) const {
  // Looks the text up again for the message, as in: size="abc" is not a number.
  throw ContentError(fmt::format("{}=\"{}\" {}", name, Get<std::string>(name), reason));
}

void Attributes::Set(std::string_view name, std::string value) {
  // Taking the old entry out first keeps one entry to a name; a replaced one moves to the end.
  Take(name);
  _entries.push_back({std::string(name), std::move(value)});
}

std::optional<std::string> Attributes::Take(std::string_view name) {
  for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
    if (entry->Name != name) continue;
    // Moved out before the erase destroys the entry; returning at once also leaves the invalid
    // iterator unused.
    std::string value = std::move(entry->Value);
    _entries.erase(entry);
    return value;
  }
  return std::nullopt;
}

// Values in `overrides` win and other names stay. It must be another object, since Set changes the
// list that would be walked.
void Attributes::Merge(const Attributes& overrides) {
  for (const Entry& entry : overrides._entries) Set(entry.Name, entry.Value);
}

// The first unread name in order, or null where none is left. The pointer leads into the entries,
// so it holds only until they change.
const std::string* Attributes::FindUnread() const {
  const auto unread = std::ranges::find(_entries, false, &Entry::IsRead);
  return unread == _entries.end() ? nullptr : &unread->Name;
}

}  // namespace Hearth::Engine
