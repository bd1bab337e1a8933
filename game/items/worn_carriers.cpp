// Which worn container a carried thing lies in: a pouch on the waist or a backpack on the back.
#include "items/worn_carriers.h"

ContainerRecord* worn_carrier_of(std::string_view location) {
  ContainerRecord* carrier = find_by_id(containers, location);
  if (carrier == nullptr) return nullptr;
  const bool pouch = carrier->name == "small pouch" || carrier->name == "large pouch";
  const bool backpack = carrier->name == "backpack";
  if ((pouch && carrier->location == "waist") || (backpack && carrier->location == "back")) return carrier;
  return nullptr;
}
