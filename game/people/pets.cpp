// Petting, picking up and looking at the small animals: the attempt roll, the answers by area, the petted flags.
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "people/people.h"
#include "people/pet_lines.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

// Lets the player pet, pick up or look at six animals and keeps the score of it. A petting or
// pick-up goes through attempt, which leaves its two sums and the outcome in pet_state; a calm
// animal then answers with a line and trains animal lore, while runaway moves a frightened one to
// "nowhere". Each animal's shared record holds its room and skittishness, and the zone decides
// most names and flags. train_animal_lore_hook must be set before the first calm answer, as train
// calls it untested.
BRV_STATE(PetState, pet_state)

void (*train_animal_lore_hook)(int difficulty) = nullptr;

namespace {

struct AnimalRow {
  Animal animal;
  std::string_view word;  // the attempt's word
  std::string_view name;
  TownsfolkRecord* record;
  std::string_view pick_up_line;
};

// Indexed by row_of with the enumerator, so the order must stay that of Animal.
const std::array<AnimalRow, 6> animals{{
    {Animal::small_dog, "dog", "small dog", &animal_small_dog,
     "You pick up the small dog. It wags its tail in your hands and says: "},
    {Animal::kitten, "kitten", "kitten", &animal_kitten,
     "You pick up the kitten. It purrs softly in your hands and says: "},
    {Animal::chicken, "chicken", "chicken", &animal_chicken,
     "You pick up the chicken. It clucks softly in your hands. and says: "},
    {Animal::rabbit, "rabbit", "rabbit", &animal_rabbit,
     "You pick up the rabbit. It twitches its nose in your hands and says: "},
    {Animal::squirrel, "squirrel", "squirrel", &animal_squirrel,
     "You pick up the squirrel. It twitches its nose in your hands and says: "},
    {Animal::owl, "owl", "owl", &animal_owl, "You pick up the owl. It hoots softly in your hands and says: "},
}};

const AnimalRow& row_of(Animal a) { return animals[static_cast<std::size_t>(a)]; }

struct AreaRow {
  std::string_view zone;
  int first_record;  // the area's small dog record, then its kitten and rabbit; 0 where the roaming ones count
  AreaNames names;
};

// The answering areas, in the order of the petted flags (three a place; the trading post's come eighth).
constexpr std::array<AreaRow, 7> areas{{
    {"thornwick village", 0, {"small dog", "small dog", "fluffy kitten", "kitten", "wild rabbit", "wild rabbit"}},
    {"yarom village",
     45,
     {"farm dog", "village dog", "barn kitten", "village kitten", "field rabbit", "village rabbit"}},
    {"alysi village", 48, {"lake dog", "lake dog", "mill kitten", "lake kitten", "lakeside rabbit", "lakeside rabbit"}},
    {"dengin village", 51, {"mine dog", "mine dog", "forge kitten", "mine kitten", "cliff rabbit", "cliff rabbit"}},
    {"esora village", 54, {"farm dog", "farm dog", "barn kitten", "farm kitten", "field rabbit", "farm rabbit"}},
    {"town of tenate", 57, {"city dog", "city dog", "market kitten", "city kitten", "city rabbit", "city rabbit"}},
    {"town of orlan", 60, {"dock dog", "dock dog", "ship kitten", "dock kitten", "pier rabbit", "dock rabbit"}},
}};
// Eight places of three flags fill 0 to 23, so the chicken's single flag comes next.
constexpr std::size_t chicken_flag = 24;

// The pointer leads into areas itself, which petted_flag needs to work out the place. It is null
// outside the seven listed zones.
const AreaRow* answering_area() {
  for (const AreaRow& a : areas)
    if (a.zone == world.zone) return &a;
  return nullptr;
}

bool here(Animal a) { return row_of(a).record->townsfolk_room == world.location; }

void absence(Animal a) { print("There is no ", row_of(a).name, " here.\n"); }

std::string_view subject(Animal a, const AreaRow& area, bool calm) {
  const AreaNames& n = area.names;
  switch (a) {
    case Animal::small_dog: return calm ? n.dog : n.dog_running;
    case Animal::kitten: return calm ? n.kitten : n.kitten_running;
    case Animal::rabbit: return calm ? n.rabbit : n.rabbit_running;
    default: return calm ? animal_lines(a).calm_subject : animal_lines(a).runaway_subject;
  }
}

void say_line(std::span<const std::string_view> table, std::string_view name) {
  std::string line(table[static_cast<std::size_t>(platform::rand()) % table.size()]);
  if (const auto at = line.find('@'); at != std::string::npos) line.replace(at, 1, name);
  print(dye_aqua_string(line));
}

void train(Animal a) { train_animal_lore_hook(row_of(a).record->skittishness); }

// True when the animal stays calm.
bool attempt(Animal a) {
  const TownsfolkRecord& r = *row_of(a).record;
  print("You attempt to pet the ", row_of(a).word);
  for (int i = 0; i < 5; ++i) {
    timed_pause(1);
    print(".");
  }
  print("\n");
  // Two rolls of 0 to 9, one for each side. Skittishness and the harder zones raise the first,
  // animal lore the second.
  pet_state.runs_away = platform::rand() % 10;
  pet_state.base_pet_chance = platform::rand() % 10;
  if (a == Animal::small_dog) pet_state.base_pet_chance += 1;
  pet_state.runs_away += r.skittishness;
  if (world.zone == "esora village") pet_state.runs_away += 1;
  if (world.zone == "dengin village") pet_state.runs_away += 2;
  // Half the skill counts here and the whole of it again in the comparison below, so skill 5 adds
  // 2 and then 5. The gm_mode printout comes before that second share.
  pet_state.base_pet_chance += player.skill_animal_lore / 2;
  if (world.gm_mode == 1)
    print("runs away = ", pet_state.runs_away, "\n", "base pet chance = ", pet_state.base_pet_chance, "\n");
  // Ties run away. A dog in Esora with skittishness 3, skill 4 and rolls of 6 and 5 makes 6 + 3 +
  // 1 = 10 against 5 + 1 + 2 + 4 = 12 and stays calm; with skill 2 it is 10 against 9 and it
  // flees.
  const bool runs = pet_state.runs_away >= pet_state.base_pet_chance + player.skill_animal_lore;
  pet_state.pet_outcome = runs ? 2 : 1;
  return !runs;
}

// The flag and the record an area's calm answer counts on.
int* petted_flag(Animal a, const AreaRow& area) {
  if (a == Animal::chicken) return &pet_state.petted[chicken_flag];
  // The squirrel and the owl have no flag, so the caller has to test for null.
  if (a != Animal::small_dog && a != Animal::kitten && a != Animal::rabbit) return nullptr;
  // The place is found by position, so area must refer to an element of areas and never to a copy.
  // The Alysi kitten gets 2 * 3 + 1 = 7.
  const auto place = static_cast<std::size_t>(&area - areas.data());
  return &pet_state.petted[place * 3 + static_cast<std::size_t>(a == Animal::small_dog ? 0
                                                                : a == Animal::kitten  ? 1
                                                                                       : 2)];
}

TownsfolkRecord& counted_record(Animal a, const AreaRow& area) {
  if (area.first_record == 0 || (a != Animal::small_dog && a != Animal::kitten && a != Animal::rabbit))
    return *row_of(a).record;
  // Yarom's rabbit counts on townsfolk[45 + 2], record 47, while its room and skittishness are
  // still read from the roaming rabbit.
  return townsfolk[area.first_record + (a == Animal::small_dog ? 0 : a == Animal::kitten ? 1 : 2)];
}

void reaction(Animal a, const AreaRow& area) {
  if (int* flag = petted_flag(a, area); flag && *flag == 1) *flag = 2;
  say_line(animal_lines(a).reaction, subject(a, area, true));
  train(a);
  counted_record(a, area).petted += 1;
}

void runaway(Animal a, const AreaRow& area) {
  say_line(animal_lines(a).runaway, subject(a, area, false));
  // The roaming record is moved, not the area's own, since here tests the roaming one.
  row_of(a).record->townsfolk_room = "nowhere";
}

void answer(Animal a, const AreaRow& area, bool calm) {
  if (calm) reaction(a, area);
  else runaway(a, area);
}

// The woods' own tables, which the Thornwick row holds.
const AreaRow& wild() { return areas[0]; }

void animal_pet_master() {
  for (int flag : pet_state.petted)
    if (flag != 2) return;
  pet_state.animal_pet_master_flag = 2;
  print(dye_light_yellow("You have petted every animal in the kingdom! You are now the Animal Pet Master!"), "\n");
}

void pet_town_animal(Animal a) {
  if (!here(a)) {
    absence(a);
    return;
  }
  const bool calm = attempt(a);
  const AreaRow* area = answering_area();
  // In a zone without a row the attempt still runs, but no line, training or flag follows and the
  // animal stays.
  if (area) answer(a, *area, calm);
  if (calm) animal_pet_master();
}

void pet_small_dog() { pet_town_animal(Animal::small_dog); }
void pet_kitten() { pet_town_animal(Animal::kitten); }

void pet_chicken() {
  if (!here(Animal::chicken)) {
    absence(Animal::chicken);
    return;
  }
  const bool calm = attempt(Animal::chicken);
  // The Thornwick row only fills the parameter: the chicken's name, flag and record do not depend
  // on the area.
  answer(Animal::chicken, wild(), calm);
  if (calm) animal_pet_master();
}

void pet_rabbit() {
  if (!here(Animal::rabbit)) {
    absence(Animal::rabbit);
    return;
  }
  const bool calm = attempt(Animal::rabbit);
  // In Yarom a calm rabbit is answered twice, setting flag 2 here and flag 5 through the area's
  // row below.
  answer(Animal::rabbit, wild(), calm);
  // The rabbit leaves even after a calm petting, so a second try finds none here.
  animal_rabbit.townsfolk_room = "nowhere";
  if (const AreaRow* area = answering_area()) answer(Animal::rabbit, *area, calm);
  if (calm) animal_pet_master();
}

// Makes no presence check of its own; the bindings pass present for that. No animal_pet_master
// call follows, as these two animals have no flag.
void pet_wild(Animal a) { answer(a, wild(), attempt(a)); }

void pick_up(Animal a) {
  if (!here(a)) {
    absence(a);
    return;
  }
  if (!attempt(a)) {
    // The dog and the kitten need an area row for their names and do not flee without one; the
    // others use the woods' row in any zone.
    const bool town = a == Animal::small_dog || a == Animal::kitten;
    if (!town) runaway(a, wild());
    else if (const AreaRow* area = answering_area()) runaway(a, *area);
    return;
  }
  print(row_of(a).pick_up_line, "\n");
  say_line(animal_lines(a).pick_up, "");
  train(a);
}

template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

template <Animal A>
RowResult pick_up_row(const ChainMatch&) {
  pick_up(A);
  return RowResult::done;
}

template <Animal A>
RowResult pet_wild_row(const ChainMatch&) {
  pet_wild(A);
  return RowResult::done;
}

template <Animal A>
bool present() {
  return here(A);
}

const std::array bindings{
    CommandBinding("pick_up_chicken", pick_up_row<Animal::chicken>),
    CommandBinding("pick_up_rabbit", pick_up_row<Animal::rabbit>),
    CommandBinding("pick_up_small_dog", pick_up_row<Animal::small_dog>),
    CommandBinding("pick_up_kitten", pick_up_row<Animal::kitten>),
    CommandBinding("pick_up_squirrel", pick_up_row<Animal::squirrel>),
    CommandBinding("pick_up_owl", pick_up_row<Animal::owl>),
    CommandBinding("pet_small_dog", run<pet_small_dog>),
    CommandBinding("pet_kitten", run<pet_kitten>),
    CommandBinding("pet_chicken", run<pet_chicken>),
    CommandBinding("pet_rabbit", run<pet_rabbit>),
    CommandBinding("pet_squirrel", pet_wild_row<Animal::squirrel>, present<Animal::squirrel>),
    CommandBinding("pet_owl", pet_wild_row<Animal::owl>, present<Animal::owl>),
};

// No roll is made and nothing changes, so looking cannot scare an animal off.
void look_at(Animal a) {
  if (here(a)) print(animal_lines(a).description);
  else absence(a);
}

}  // namespace

// These six take no argument so that pet_look_plug.cpp can hand them over by name, in an order
// that differs from Animal's.
void look_at_small_dog() { look_at(Animal::small_dog); }
void look_at_kitten() { look_at(Animal::kitten); }
void look_at_chicken() { look_at(Animal::chicken); }
void look_at_rabbit() { look_at(Animal::rabbit); }
void look_at_squirrel() { look_at(Animal::squirrel); }
void look_at_owl() { look_at(Animal::owl); }
