/*
 * Saves a map object in its short form, reads it from either stored form, and orders objects by
 * distance.
 */
#include "world/domain/state/map_object.h"

#include <algorithm>

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Map {

Value MapObject::Write(Form) const { return Value::Array{Type, Position.x, Position.y}; }

void MapObject::Read(const Value& stored, Form form) {
  *this = {};
  if (stored.GetKind() != Value::Kind::Array) {
    // A missing key leaves the default that was set above.
    if (const Value* type = stored.Find("0")) Fields::Read(*type, Type, form);
    if (const Value* position = stored.Find("1")) Fields::Read(*position, Position, form);
    return;
  }
  // The array [7, 4, 9] becomes type 7 at (4, 9); numbers after the third are ignored.
  const auto numbers = Fields::Read<std::vector<int>>(stored, form);
  if (numbers.size() < 3) throw ValueError("a map object needs a type and two coordinates");
  *this = {numbers[0], {numbers[1], numbers[2]}};
}

void MapObjectExtension::SortByDistance(std::vector<MapObject>& objects, Cell cameraCell) {
  std::ranges::stable_sort(objects, {}, [cameraCell](const MapObject& object) {
    const Cell offset = object.Position - cameraCell;
    // Squares sort as the distances do, without a root: an offset of (2, 2) gives 8 and comes
    // before (3, 0) with 9.
    return offset.x * offset.x + offset.y * offset.y;
  });
}

}  // namespace Com::Orvan::Vode::Map
