// The texts of the first three small pouches and the first glow orb.
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/wearables_catalogue.h"

// Writes the names, ids and message texts of three small pouches and one glow orb straight into
// their shared pool records, and leaves the other fields as they are.
// init_pouch_and_light_catalogue runs both steps, which do not depend on each other.
void init_small_pouch_texts() {
  for (int i = 0; i < 3; ++i) {
    ContainerRecord& pouch = containers[i];
    pouch.name = "small pouch";
    // The three pouches share one name, so the id built from the index is what tells them apart.
    pouch.id = kind_instance_id("small pouch", i);
    pouch.description = "A small leather pouch, it looks like it could hold a few small items.\n";
    pouch.tap_text = "You tap the small pouch, it feels empty.\n";
    pouch.hug_text = "You hug your small pouch.\n";
    pouch.worn_text = "a small light brown leather pouch";
  }
}

void init_glow_orb_texts() {
  LightSourceRecord& orb = light_sources[3];
  orb.name = "glow orb";
  orb.id = "glow orb 1a";
  orb.description = "A small orb that emits a faint glow. It seems to be some sort of light source.\n";
  orb.tap_text = "You tap your glow orb and it sparkles.\n";
  orb.hug_text = "You hug your glow orb, it emits a slight warmth.\n";
  orb.worn_text = "an orb that emits a faint light\n";
}

void init_pouch_and_light_catalogue() {
  init_small_pouch_texts();
  init_glow_orb_texts();
}
