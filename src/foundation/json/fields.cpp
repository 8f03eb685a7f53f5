/*
 * Converts single stored values to members, looks fields up by name and parses the keys of maps.
 * The templates that walk a record pick a DecodePlain overload by the member's type, and reach
 * stored fields through ReadField, which works on the record that BeginReading was given. Put
 * gathers the fields when a record is written instead. A wrong shape raises ValueError, which
 * gains a field name at each level it passes.
 */
#include "foundation/json/fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/time/clocks.h"

namespace Com::Orvan::Vode {

using namespace Hearth::Engine;

namespace {

constexpr DateTime EarliestSoundTime = MakeDateTime(2020, 1, 1);

}  // namespace

void Fields::DecodePlain(const Value& stored, bool& value) const { value = stored.AsFlag(); }

// A number beyond a float's range would become infinite, and the rules turn floats into integers.
void Fields::DecodePlain(const Value& stored, float& value) const {
  const double number = stored.AsDouble();
  // Negated so that NaN is refused too: a comparison with NaN is false, and a plain "greater than"
  // test would let it through.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw ValueError("a number out of range");
  value = static_cast<float>(number);
}

void Fields::DecodePlain(const Value& stored, double& value) const { value = stored.AsDouble(); }

void Fields::DecodePlain(const Value& stored, std::string& value) const {
  value = stored.IsNull() ? "" : stored.AsText();
}

void Fields::DecodePlain(const Value& stored, DateTime& value) const {
  // A device value that has not been through JSON text can still hold a real timestamp, so both
  // kinds are taken.
  if (_form == Form::Cloud || stored.GetKind() == Value::Kind::Timestamp) {
    value = stored.AsTimestamp();
    return;
  }
  const auto time = ParseIso8601(stored.AsText());
  if (!time) throw ValueError("expected a date");
  value = *time;
}

void Fields::DecodePlain(const Value& stored, Cell& value) const {
  const auto& numbers = stored.AsArray();
  // Numbers past the second are ignored: [3, 4, 9] reads as the cell 3, 4.
  if (numbers.size() < 2) throw ValueError("a cell needs two numbers");
  value = {FittedInteger<int>(numbers[0].AsInteger()), FittedInteger<int>(numbers[1].AsInteger())};
}

void Fields::DecodePlain(const Value& stored, Value& value) const { value = stored; }

void Fields::Put(std::string_view name, Value value) { _written.push_back({std::string(name), std::move(value)}); }

void Fields::BeginReading(const Value& record) {
  if (record.GetKind() != Value::Kind::Map) throw ValueError("expected a record");
  // Only the address is kept, so the record must outlive the reader. Setting it also turns
  // IsReading true.
  _source = &record;
}

bool Fields::ReadField(std::string_view name, const std::function<void(const Value&)>& read) const {
  const Value* stored = _source->Find(name);
  // A stored null is not absent: it goes on to `read`.
  if (!stored) return false;
  try {
    read(*stored);
  } catch (const ValueError& error) {
    throw ValueError(fmt::format("{}: {}", name, error.what()));
  }
  return true;
}

std::vector<const Value*> Fields::ElementsOf(const Value& stored) const {
  std::vector<const Value*> elements;
  if (stored.IsNull()) return elements;
  if (_form == Form::Cloud) {
    for (const auto& entry : stored.AsMap()) elements.push_back(&entry.Content);
  } else {
    for (const auto& element : stored.AsArray()) elements.push_back(&element);
  }
  return elements;
}

// Through the shortest decimal text, so that 0.99f is stored as 0.99 and not as 0.9900000095367432.
double Fields::Widen(float value) {
  const std::string text = fmt::to_string(value);
  // from_chars leaves this plain conversion in place if it fails.
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

DateTime Fields::SoundTime(DateTime stored) { return stored < EarliestSoundTime ? WallClock::Now() : stored; }

int64_t Fields::ParseIntegerKey(std::string_view text) {
  int64_t key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  // Parsing stops at the first character that does not fit, so "12a" yields 12 and only the end
  // check refuses it.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw ValueError(fmt::format("\"{}\" is not an integer", text));
  }
  return key;
}

Cell Fields::ParseCellKey(std::string_view text) {
  // In "(3, -4)" the comma is at 2 and the size is 7, so substr(1, 1) gives "3" and substr(4, 2)
  // gives "-4".
  const size_t comma = text.find(", ");
  if (!text.starts_with('(') || !text.ends_with(')') || comma == std::string_view::npos) {
    throw ValueError(fmt::format("\"{}\" is not a cell", text));
  }
  return {static_cast<int>(ParseIntegerKey(text.substr(1, comma - 1))),
          static_cast<int>(ParseIntegerKey(text.substr(comma + 2, text.size() - comma - 3)))};
}

void Fields::ThrowRepeatedKey(const std::string& key) { throw ValueError(fmt::format("two entries share {}", key)); }

void Fields::ThrowMissing(std::string_view name) { throw ValueError(fmt::format("{}: the field is missing", name)); }

}  // namespace Com::Orvan::Vode
