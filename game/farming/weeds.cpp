// The weeds' daily life: strengthening, the growth roll of the owned fields, the crops' loss and the lines they show.
#include "farming/weeds.h"

#include "farming/field_rows.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// The damage of a health up to `top`, by kind; 0 where the kind has no band there.
struct DamageBand {
  // The bound is inclusive: a health of exactly 15 still takes the first band's damage.
  int top;
  int normal;
  int exoria;
};
// Tops must stay in rising order, because the first band that holds the health wins. A health of
// 60 gives normal weeds 4 and exoria 5.
constexpr std::array<DamageBand, 7> bands{
    {{15, 1, 1}, {29, 2, 2}, {44, 3, 3}, {59, 4, 4}, {60, 4, 5}, {74, 0, 5}, {90, 0, 6}}};

constexpr std::array<WeedKind, 2> kinds{normal_weeds, exoria_weeds};

bool owned(int farm) { return farm_field(farm).owned == 2; }
bool developer_lines(int farm) { return farm == 0 && world.gm_mode == 1; }

// Runs for both kinds on each patch, but the gain goes only to growing ones (present 2). The clamp
// must follow the banding, which would otherwise overwrite it.
void weed_ageing() {
  for (auto& field : farms.weed_patches) {
    for (WeedKind kind : kinds) {
      WeedPatch& patch = field[static_cast<std::size_t>(kind)];
      const WeedKindRow& row = weed_kind_row(kind);
      if (patch.present == 2) patch.health += row.daily_gain;
      band_weed_damage(patch, kind);
      if (patch.damage > row.top_damage) patch.damage = row.top_damage;
    }
  }
}

void start_weeds(int farm, WeedKind kind, std::string_view developer_line) {
  WeedPatch& patch = weed_patch(farm, kind);
  patch.damage = 1;
  patch.health = weed_kind_row(kind).start_health;
  patch.present = 2;
  if (developer_lines(farm)) print(dye_red(developer_line));
}

// Each kind is applied in turn, so a slot on a field with both loses the sum of the two damages.
void farm_weed_damage(int farm) {
  if (!owned(farm)) return;
  for (WeedKind kind : kinds) {
    const WeedPatch& patch = weed_patch(farm, kind);
    if (patch.present != 2) continue;
    for_slots_planted_on(farm, [&](CropSlot& slot) {
      slot.health -= patch.damage;
      // The address test picks out one single slot, so the developer line prints at most once per
      // kind.
      if (&slot == &crop_slot(carrot, 1) && developer_lines(farm))
        print(dye_red(kind == normal_weeds ? "weeds on esora1\n" : "EXORIA DMG"));
    });
  }
}

}  // namespace

void band_weed_damage(WeedPatch& patch, WeedKind kind) {
  for (const DamageBand& band : bands) {
    if (patch.health > band.top) continue;
    const int damage = kind == normal_weeds ? band.normal : band.exoria;
    // A 0 leaves the old damage standing: normal weeds at health 70 keep what they had.
    if (damage != 0) patch.damage = damage;
    return;
  }
}

void farm_weed_growth() {
  // Ageing comes first, so weeds started below get no gain on their first day.
  weed_ageing();
  for (int farm = 0; farm < farm_count; ++farm) {
    if (!owned(farm)) continue;
    // One roll of 0 to 14 serves both kinds; normal weeds start on 2 of the 15 values.
    const int roll = platform::rand() % 15;
    if (weed_patch(farm, normal_weeds).present == 1 && (roll == 1 || roll == 2))
      start_weeds(farm, normal_weeds, "NORMAL weed grew\n");
    if (weed_patch(farm, exoria_weeds).present == 1 && roll == field_rows[static_cast<std::size_t>(farm)].exoria_roll)
      start_weeds(farm, exoria_weeds, "EXORIA weed grew\n");
  }
}

void weed_damage_all_farms() {
  for (int farm = 0; farm < farm_count; ++farm) farm_weed_damage(farm);
}

void weed_description(int farm) {
  for (WeedKind kind : kinds) {
    const WeedPatch& patch = weed_patch(farm, kind);
    if (patch.present != 2 || patch.damage < 1 || patch.damage > 6) continue;
    const WeedKindRow& row = weed_kind_row(kind);
    const std::string_view line = row.lines[static_cast<std::size_t>(patch.damage - 1)];
    if (!line.empty()) print(coloured(line, row.colour));
  }
}
