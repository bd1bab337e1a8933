// Viewing an item record of any category through the instance lookup of the kinds.
#include "items/item_view.h"

#include "items/item_instances.h"

namespace {

template <class Record>
ItemView view_of(ItemCategory category, Record& r) {
  ItemView v;
  v.category = category;
  v.record = &r;
  v.location = &r.location;
  v.second_location = &r.second_location;
  v.name = &r.name;
  v.id = &r.id;
  v.size = r.size;
  v.weight = r.weight;
  if constexpr (requires { r.load; }) v.load = &r.load;
  v.point = [](void* p) { set_current(static_cast<Record*>(p)); };
  return v;
}

}  // namespace

ItemView kind_view(const ItemKindRow& kind, int letter) {
  ItemView v;
  with_instance(kind, letter, [&](auto& record) { v = view_of(kind.category, record); });
  return v;
}
