// The console's words that change the player's values, skills, class and ranks, the clock and the world's flags.
#include <algorithm>

#include "character/appearance.h"
#include "character/character_state.h"
#include "character/soul_powers.h"
#include "combat/contract_kills.h"
#include "farming/farm_state.h"
#include "locations/locations_state.h"
#include "magic/casting.h"
#include "people/people.h"
#include "shell/console_forms.h"
#include "shell/gm_console.h"
#include "text/coloured_text.h"
#include "time/sleepiness.h"
#include "trade/contract_table.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/fight.h"
#include "world/guild_state.h"
#include "world/lights.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/words_of_power.h"

namespace {

// Ties typed console words to direct changes in the game's shared state. Each row joins a word,
// this group, a piece of text and an action without arguments, and player_console_rows() hands out
// the whole table. The actions write straight to globals such as player, calendar, guilds and
// farms, so a change stays in place for whatever reads them next. The helpers ahead of the table
// hold changes that rows share or that need arithmetic or a set order. Some rows leave their text
// without a newline and let the action print the rest, so they rely on the text going out first.
constexpr auto G = ConsoleGroup::player;

void take_money() {
  // The purse is unsigned: less than the amount in hand empties it instead of wrapping round.
  constexpr std::uint64_t amount = 100000;
  // The comparison comes before the subtraction: 250000 leaves 150000, while 100000 or anything
  // below it leaves 0.
  player.satoshi = player.satoshi > amount ? player.satoshi - amount : 0;
}
// Works the figure out from level and constitution bonus on each call: level 4 with a bonus of 2
// gives 20 + 8 + 10 = 38. It overwrites health, so a player boosted above that figure comes down
// to it.
void full_health() { player.health = player.level * 5 + player.level * player.con_bonus + 10; }
// The counter goes up before drink_effects() runs, so the effects work from the new count. The
// threshold is printed last, which shows it as it stands once the effects are done.
void drink() {
  ++player.drunk_counter;
  print("drunk counter = ", player.drunk_counter, "\n");
  drink_effects();
  print("drunk threshold = ", character.drunk_threshold, "\n");
}
// Sets the counter to 0 outright, however many drinks came before, and does so ahead of sober_up()
// so that call starts from an empty count.
void sober() {
  player.drunk_counter = 0;
  print("drunk counter = ", player.drunk_counter, "\n");
  sober_up();
}
// The clock's hours back; the hours awake stay at 0 or above.
void hours_back(int hours) {
  calendar.clock_hours -= hours;
  // The floor covers the waking hours alone: with 3 hours awake, going back 5 leaves 0, while the
  // clock hour still drops by the full 5.
  calendar.awake_for = std::max(calendar.awake_for - hours, 0);
}
// Changes the class name and nothing else. Guild ranks are separate fields, so a row that wants a
// matching rank sets it beside this call.
void become(std::string_view class_name) { player.class_name = std::string(class_name); }
// Overwrites instead of adding, for each crop in the stock: a crop with 12 seeds ends at 5, one
// with none also ends at 5, and using the word again changes nothing. Both spellings, giv seeds
// and give seeds, run this.
void all_seeds() {
  for (CropStock& crop : farms.crop_stock) {
    crop.seed_count = 5;
    crop.seeds_owned = 2;
  }
}
// Writes one value to two int fields through references, so the caller's own records change. The
// rows pass 2 to give and 1 to take away. For furniture this means that giving a piece also marks
// it placed, and removing it clears both marks together.
void both(int& owned, int& placed, int value) {
  owned = value;
  placed = value;
}
// Shared by h1 and giv storage chest, which pass 2, and by rem storage chest, which passes 1.
void storage_chest(int value) {
  both(storage_rentals.storage_chest_owned, storage_rentals.storage_chest_placed, value);
}
// The sign of the change picks the direction, and the three plate pieces move together: giv plate
// passes 2 and rem plate passes -2, so one use of each leaves the stocks where they began.
void plate_contracts(int change) {
  shop_stock.full_plate_armour_stock += change;
  shop_stock.full_plate_gauntlets_stock += change;
  shop_stock.full_plate_helm_stock += change;
}
// Goes from the text id to an index and from there to the live entry, whose state is kept as an
// int; the scoped enum does not convert by itself, hence the cast. Giving a contract stores held
// and removing it stores open, so a removed contract can be on offer again.
void contract_state(std::string_view id, ContractState state) {
  contract_live(contract_index(id)).state = static_cast<int>(state);
}

// Actions that use += or -= build up with each use and set no limit of their own, so wound typed
// twice takes 10 health; those that use = settle on one value. Many two-way fields, such as route
// passes, furniture and the glow orb, hold 2 for on and 1 for off, so 1 must not be read as true.
// Some words begin alike but differ in amount: boost alch adds 10 and boost alchemy adds 20.
constexpr ConsoleRow rows[] = {
    // Player values.
    {"stats1", G, "stat point given\n", [] { player.stat_points += 1; }},
    {"giv stats", G, "", [] { player.stat_points += 2; }},
    {"addstat", G, "1 stat point added\n", [] { player.stat_points += 1; }},
    {"wound", G, "player wounded\n", [] { player.health -= 5; }},
    {"boost health", G, "Health boosted!\n", [] { player.health += 10; }},
    {"lower health", G, "Health lowered!\n", [] { player.health -= 10; }},
    {"boost stam", G, "Stamina boosted!\n", [] { player.stamina += 40; }},
    {"lower stam", G, "Stamina lowered!\n", [] { player.stamina -= 40; }},
    {"boost mana", G, "Mana boosted!\n", [] { player.mana += 40; }},
    {"lower mana", G, "Mana lowered!\n", [] { player.mana -= 40; }},
    {"nomana", G, "mana removed\n", [] { player.mana = 2; }},
    {"givemana", G, "mana removed\n", [] { player.mana += 20; }},
    {"boost armour", G, "Armour boosted!\n", [] { player.armour += 1; }},
    {"rem armour", G, "1 armour removed\n", [] { player.armour -= 1; }},
    {"clear arm", G, "armour cleared", [] { player.armour = 0; }},
    {"giv shield", G, "", [] { player.shields += 10; }},
    {"boost shield", G, "Shields boosted",
     [] {
       // Raised before the print so the figure shown is the new one: 5 shields print as 15. The
       // leading newline in the print closes the line that the row's text leaves open.
       player.shields += 10;
       print("\nShields currently = ", player.shields, "\n");
     }},
    {"giv str", G, "", [] { player.strength += 10; }},
    {"ytest", G, "cons lowered ", [] { player.constitution -= 5; }},
    {"ph", G, "",
     [] {
       full_health();
       print("done");
     }},
    {"expn", G, "", [] { player.exp_for_next_level = 120; }},
    {"giv money", G, "",
     [] {
       // Speaks up only when the credit is refused; the row's own text is empty, so a successful
       // credit prints nothing.
       if (!credit_satoshi(150)) print("The purse cannot hold that much more.\n");
     }},
    {"rem money", G, "", take_money},
    {"gm repair", G, "repairs done\n",
     [] {
       locations_state.medibot_state = 2;
       locations_state.repair_bot_state = 2;
       // Sets the purse to exactly 1000 instead of adding to it, so a player holding 5000 ends up
       // with less.
       player.satoshi = 1000;
     }},
    {"bdrunk", G, "yummy\n", drink},
    {"nodrunk", G, "cleared\n", sober},
    {"clear eng", G, "",
     [] {
       // The field is text, and the word "no" stands for nobody engaged; an empty string would be
       // a different value.
       player.engaged_with = "no";
       print("player engaged = ", player.engaged_with, "\n");
     }},
    {"ork distance", G, "done\n", [] { player.distance = 6; }},
    {"show h", G, "",
     [] {
       // These two hand flags use 1 and 0, unlike the fields in this table that use 2 and 1. The
       // unshow h row puts both back to 0.
       player.off_hand_used = 1;
       player.main_hand_used = 1;
     }},
    {"unshow h", G, "",
     [] {
       player.off_hand_used = 0;
       player.main_hand_used = 0;
     }},
    {"age status", G, "\n", [] { player.age_band = "Young"; }},
    {"shore", G, "", [] { player.spare_place = "god shoreline"; }},
    {"auto hide", G, "hidden\n", [] { world.hidden = 2; }},
    {"speed1", G, "speed1\n", [] { locations_state.movement_speed = 1; }},
    {"speed2", G, "speed2\n", [] { locations_state.movement_speed = 2; }},
    {"speed3", G, "speed3\n", [] { locations_state.movement_speed = 3; }},
    // The regeneration's counter and amount are the first chainmail armour's enchantment kind and strength.
    {"enc armour", G, "chainmail armour enchanted\n",
     [] {
       // Bound by reference so the writes reach the shared record and not a copy. Both entries are
       // assigned, so repeating the word does not stack the enchantment.
       ArmourRecord& chainmail = instance(armour_pieces, "chainmail armour 1a");
       chainmail.enchantments[0] = 17;
       chainmail.enchantments[3] = 2;
     }},
    {"giv curse", G, "curse given\n", [] { fight.mummy_curse_stack += 2; }},
    {"b2", G, "facial hair removed\n", [] { looks.goaty_hair -= 4; }},
    {"b3", G, "facial hair removed\n", [] { looks.goaty_hair -= 1; }},
    {"giv tat1", G, "tattoo given\n", [] { looks.tattoo_code = 11; }},
    {"rem tat", G, "tattoo removed\n", [] { looks.tattoo_code = 1; }},

    // Skills, words of power and abilities.
    {"boost appr", G, "Appraisal skill boosted.\n", [] { player.skill_appraisal += 10; }},
    {"clear appr", G, "Appraisal skill cleared.\n", [] { player.skill_appraisal -= 10; }},
    {"boost appr99", G, "Appraisal skill boosted.\n", [] { player.skill_appraisal_progress = 99; }},
    {"boost lpick", G, "lockpick skill boosted!\n", [] { player.skill_lockpick += 20; }},
    {"lower lpick", G, "lockpick skill lowered!\n", [] { player.skill_lockpick -= 20; }},
    {"boost trade", G, "trade skill boosted!\n", [] { player.skill_trading += 10; }},
    {"boost holy", G, "holy skill boosted!\n", [] { player.skill_holy += 10; }},
    {"boost fa", G, "fa skill boosted!\n", [] { player.skill_first_aid += 10; }},
    {"boost alch", G, "alchemy skill boosted!\n", [] { player.skill_alchemy += 10; }},
    {"boost alchemy", G, "alchemy skill boosted!\n", [] { player.skill_alchemy += 20; }},
    {"boost parry", G, "parry skill boosted!\n", [] { player.skill_parry += 20; }},
    {"fix parry", G, "parry fixed\n", [] { player.skill_parry -= 10; }},
    {"lower parry", G, "parry skill lowered!\n", [] { player.skill_parry -= 3; }},
    {"boost stuff", G, "stuff boosted!\n",
     [] {
       // The list holds pointers because a braced list of the ints themselves would hold copies,
       // and adding 20 to those would leave the player's skills unchanged. Another skill joins the
       // boost by adding its address here.
       for (int* skill : {&player.skill_hiding, &player.skill_sneak, &player.skill_stealing, &player.skill_backstab,
                          &player.skill_evasion})
         *skill += 20;
     }},
    {"e1", G, "earth magic boosted", [] { player.skill_earth += 50; }},
    {"clear h", G, "",
     [] {
       // Clears only the progress towards the next step; the hiding and sneak skills themselves
       // keep their values.
       player.skill_hiding_progress = 0;
       player.skill_sneak_progress = 0;
     }},
    {"lower lsword", G, "longsword skll lowered\n", [] { player.skill_one_handed_edged -= 3; }},
    {"boost longsword", G, "longsword skill boosted!\n", [] { player.skill_one_handed_edged += 2; }},
    {"lower longsword", G, "longsword skill lowered!\n", [] { player.skill_one_handed_edged -= 3; }},
    {"giv hide", G, "", [] { player.skill_hiding += 10; }},
    {"giv hide1", G, "", [] { player.skill_hiding_progress += 99; }},
    {"boost stealing", G, "stealing skill boosted.\n", [] { player.skill_stealing += 30; }},
    {"boost hiding", G, "hiding skill boosted.\n", [] { player.skill_hiding += 30; }},
    {"lower hiding", G, "hiding skill lowered.\n", [] { player.skill_hiding -= 3; }},
    {"boost sneak", G, "sneak skill boosted.\n", [] { player.skill_sneak += 30; }},
    {"lower sneak", G, "sneak skill lowered.\n", [] { player.skill_sneak -= 3; }},
    {"boost perc", G, "perception skill boosted.\n", [] { player.skill_perception += 30; }},
    {"lower perc", G, "perception skill lowered.\n", [] { player.skill_perception -= 30; }},
    {"boost polearm", G, "polearm skill boosted!\n", [] { player.skill_polearms += 50; }},
    {"lower polearm", G, "polearm skill lowered!\n", [] { player.skill_polearms -= 50; }},
    {"boost dagger", G, "dagger skill boosted!\n", [] { player.skill_daggers += 20; }},
    {"boost dag perc", G, "dagger skill boosted!\n", [] { player.skill_daggers_progress = 92; }},
    {"boost schol", G, "scholarship skill boosted!\n", [] { player.skill_scholarship += 10; }},
    {"boost fire", G, "fire skill boosted!\n", [] { player.skill_fire += 20; }},
    {"boost evasion", G, "evasion skill boosted!\n", [] { player.skill_evasion += 3; }},
    {"lower evasion", G, "evasion skill lowered!\n", [] { player.skill_evasion -= 3; }},
    {"lower ev", G, "evasion lowered\n", [] { player.skill_evasion -= 1; }},
    {"boost climb", G, "", [] { player.skill_climbing += 20; }},
    {"boost swim", G, "", [] { player.skill_swimming += 20; }},
    {"power words", G, "all power words given\n", gm_all_words_on},
    {"power words off", G, "all power words removed\n", gm_all_words_off},
    {"s1", G, "spells given\n",
     [] {
       // Marks these four words as known and leaves the others as they were, whereas power words
       // hands the job to gm_all_words_on().
       magic_words.word_ator_known = 2;
       magic_words.word_reost_known = 2;
       magic_words.word_epoh_known = 2;
       magic_words.word_capimao_known = 2;
     }},
    {"soul silence", G, "soul silence activated\n", use_soul_silence},

    // Class, race, guild ranks, titles and devotion.
    {"test rogue", G, "stuff given",
     [] {
       // Sets up a rogue in one go: rank 8, both soul skills at 2, then the class name. The
       // closing print only ends the line begun by the row's text.
       guilds.rogue_rank = 8;
       souls.soul_silence_learned = 2;
       souls.soul_tinkerer_learned = 2;
       become("Rogue");
       print("\n");
     }},
    {"r2", G, "", [] { guilds.rogue_rank = 14; }},
    {"r21", G, "", [] { guilds.rogue_rank = 0; }},
    {"rank5", G, "rogue rnk 5\n", [] { guilds.rogue_rank = 5; }},
    {"rogue", G, "Class changed to Rogue.\n", [] { become("Rogue"); }},
    {"be trader", G, "become trader\n",
     [] {
       become("Trader");
       guilds.trader_rank = 10;
     }},
    {"be rogue", G, "become rogue\n",
     [] {
       // The rank is assigned, not raised to a minimum: a rogue put at 14 by r2 drops to 10 here.
       // The plain rogue word changes the class and leaves the rank alone.
       become("Rogue");
       guilds.rogue_rank = 10;
     }},
    {"be fighter", G, "become fighter\n",
     [] {
       // The mage, cleric, farmer and noble words further down change the class name only, so
       // ranks gained under an earlier class stay in place.
       become("Fighter");
       guilds.fighter_rank = 10;
     }},
    {"be mage", G, "become mage\n", [] { become("Mage"); }},
    {"be cleric", G, "become cleric\n", [] { become("Cleric"); }},
    {"be farmer", G, "become farmer\n", [] { become("Farmer"); }},
    {"be noble", G, "become noble\n", [] { become("Noble"); }},
    {"be human", G, "become human\n", [] { character.race = "Human"; }},
    {"be elf", G, "become elf\n", [] { character.race = "Elf"; }},
    {"slayer", G, "slayer title given\n", [] { guilds.title_ork_slayer = 1; }},
    {"advt", G, "adv title\n", [] { guilds.title_adventurer = 2; }},
    {"d1", G, "devotion given\n",
     [] {
       // Devotion is added on top of what is there, so a second use brings the totals given to 30,
       // 40 and 40.
       god_kydral.devotion += 15;
       god_naej_cul.devotion += 20;
       god_opulentus.devotion += 20;
     }},

    // Time and calendar.
    {"wakeup", G, "waking hours reset\n", [] { calendar.awake_for = 0; }},
    {"hours1", G, "+1 hour\n",
     [] {
       // The clock and the waking hours move by the same amount, so the added hour also counts
       // towards tiredness. The wakeup word resets the waking hours without touching the clock.
       calendar.clock_hours += 1;
       calendar.awake_for += 1;
     }},
    {"hours9", G, "+9 hours\n",
     [] {
       calendar.clock_hours += 9;
       calendar.awake_for += 9;
     }},
    {"hours-5", G, "-5 hours\n", [] { hours_back(5); }},
    {"hours-10", G, "-10 hours\n", [] { hours_back(10); }},
    {"days1", G, "+1 day\n", [] { calendar.day_of_month += 1; }},
    {"days5", G, "+5 days\n", [] { calendar.day_of_month += 5; }},
    {"set date", G, "date set\n",
     [] {
       // Fixes the day and month only; the year and the time of day stay as they were.
       calendar.day_of_month = 2;
       calendar.month_number = 1;
     }},
    {"1min", G, "1 day gone by\n",
     [] {
       calendar.clock_minutes += 1;
       // Has to follow the change, because the new value is the one that may need carrying: 59
       // minutes plus 1 leaves 60 until this runs. The other rows that end with this call keep the
       // same order.
       normalise_calendar();
     }},
    {"-1day", G, "1 day removed\n",
     [] {
       calendar.day_of_month -= 1;
       normalise_calendar();
     }},
    {"days", G, "6 days gone by\n",
     [] {
       // Adds to the day and then normalises, while days1 and days5 only add. The cal word runs
       // the normalising step by itself.
       calendar.day_of_month += 6;
       normalise_calendar();
     }},
    {"months", G, "1 month gone by\n",
     [] {
       calendar.month_number += 1;
       normalise_calendar();
     }},
    {"year", G, "1 year gone by\n",
     [] {
       calendar.year_number += 1;
       normalise_calendar();
     }},
    {"cal", G, "", normalise_calendar},
    {"w test", G, "time changed\n",
     [] {
       // Puts the clock at 1:59:50, ten seconds short of 2:00, so the seconds, minutes and hours
       // all roll over shortly afterwards.
       calendar.clock_hours = 1;
       calendar.clock_minutes = 59;
       calendar.clock_seconds = 50;
     }},
    {"fix year", G, "year fixed\n", [] { calendar.year_number -= 2550; }},

    // World flags and stocks.
    {"route1", G, "thornwick route access\n", [] { route_passes.thornwick_route_pass = 2; }},
    {"route1off", G, "thornwick route access removed\n", [] { route_passes.thornwick_route_pass = 1; }},
    {"route2", G, "esu route access\n", [] { route_passes.esu_route_pass = 2; }},
    {"route2off", G, "esu route access removed\n", [] { route_passes.esu_route_pass = 1; }},
    {"route3", G, "tenate route access\n", [] { route_passes.tenate_route_pass = 2; }},
    {"route3off", G, "tenate route access removed\n", [] { route_passes.tenate_route_pass = 1; }},
    {"route4", G, "orlan route access\n", [] { route_passes.orlan_route_pass = 2; }},
    {"route4off", G, "orlan route access removed\n", [] { route_passes.orlan_route_pass = 1; }},
    {"giv thorn con1", G, "thornwick contract given\n", [] { contract_state("thorn1", ContractState::held); }},
    {"rem thorn con1", G, "thornwick contract removed\n", [] { contract_state("thorn1", ContractState::open); }},
    {"giv thorn con7", G, "thornwick contract given\n", [] { contract_state("thorn7", ContractState::held); }},
    {"rem thorn con7", G, "thornwick contract removed\n", [] { contract_state("thorn7", ContractState::open); }},
    {"giv dengin con7", G, "dengin contract given\n", [] { contract_state("dengin7", ContractState::held); }},
    {"rem dengin con", G, "dengin contract removed\n", [] { contract_state("dengin7", ContractState::open); }},
    {"giv contract", G, "contract given\n", [] { herb_contract.herb_contract_state = 2; }},
    {"giv house", G, "house given\n", [] { property_ownership.thornwick_house_owned = 2; }},
    {"rem house", G, "house taken\n", [] { property_ownership.thornwick_house_owned = 1; }},
    {"h1", G, "house stuff given\n", [] { storage_chest(2); }},
    {"giv storage chest", G, "storage chest given\n", [] { storage_chest(2); }},
    {"rem storage chest", G, "storage chest removed\n", [] { storage_chest(1); }},
    {"giv sheep rug", G, "sheep rug given\n",
     [] { both(property_ownership.rug_owned, property_ownership.rug_placed, 2); }},
    {"rem sheep rug", G, "sheep rug removed\n",
     [] { both(property_ownership.rug_owned, property_ownership.rug_placed, 1); }},
    {"giv pine table", G, "pine table given\n",
     [] { both(property_ownership.pine_table_owned, property_ownership.pine_table_placed, 2); }},
    {"rem pine table", G, "pine table removed\n",
     [] { both(property_ownership.pine_table_owned, property_ownership.pine_table_placed, 1); }},
    {"giv bed simple", G, "bed simple given\n",
     [] { both(property_ownership.bed_owned, property_ownership.bed_placed, 2); }},
    {"rem bed simple", G, "bed simple removed\n",
     [] { both(property_ownership.bed_owned, property_ownership.bed_placed, 1); }},
    {"giv rack", G, "weapon rack given\n", [] { both(house_racks.weapon_rack_owned, house_racks.weapon_rack_placed, 2); }},
    {"rem rack", G, "weapon rack removed\n",
     [] { both(house_racks.weapon_rack_owned, house_racks.weapon_rack_placed, 1); }},
    {"giv stand", G, "armour stand given\n",
     [] { both(house_racks.armour_stand_owned, house_racks.armour_stand_placed, 2); }},
    {"rem stand", G, "armour stand removed\n",
     [] { both(house_racks.armour_stand_owned, house_racks.armour_stand_placed, 1); }},
    {"giv frack", G, "farming rack given\n",
     [] { both(house_racks.farmers_rack_owned, house_racks.farmers_rack_placed, 2); }},
    {"rem f22rack", G, "farming rack removed\n",
     [] { both(house_racks.farmers_rack_owned, house_racks.farmers_rack_placed, 1); }},
    {"giv fa", G, "farmhouse and farms given.\n",
     [] {
       // Here both() takes two separate properties instead of an owned and placed pair, so two
       // calls cover the farmhouse and its three farms. The table has no word that sets these four
       // back.
       both(property_ownership.esora_farmhouse_owned, property_ownership.old_oak_farm_owned, 2);
       both(property_ownership.straw_scarecrow_farm_owned, property_ownership.stonehaven_farm_owned, 2);
     }},
    {"giv fa1", G, "yarom farmhouse and farms given.\n",
     [] {
       // The same pattern for the second farmhouse and its three farms; it leaves the first group
       // alone, so the two words can be used independently.
       both(property_ownership.yarom_farmhouse_owned, property_ownership.seaview_farm_owned, 2);
       both(property_ownership.willowshade_farm_owned, property_ownership.sunbeam_farm_owned, 2);
     }},
    {"giv tenate bank days", G, "days given\n", [] { storage_rentals.tenate_vault_rent_days += 5; }},
    {"giv orlan bank days", G, "days given\n", [] { storage_rentals.orlan_vault_rent_days += 5; }},
    {"giv storage", G, "days added\n", [] { storage_rentals.storage_box_rent_days += 10; }},
    {"giv e rep", G, "esora rep given\n", [] { town_reputations.esora_reputation += 20; }},
    {"mrep", G, "",
     [] {
       // Changed before it is printed, so the number shown is the new reputation. The row's text
       // is empty, which makes that number the only output, and mrep lower takes the same 3 away
       // again.
       mohrt.reputation += 3;
       print(mohrt.reputation, "\n");
     }},
    {"mrep lower", G, "",
     [] {
       mohrt.reputation -= 3;
       print(mohrt.reputation, "\n");
     }},
    {"k gob", G, "goblin kill counter upped.\n", [] { contract_kills.goblin_contract_kills += 11; }},
    {"k ork", G, "ork kill counter upped.\n", [] { contract_kills.ork_contract_kills += 11; }},
    {"k slime", G, "slimes kill counter upped.\n", [] { kill_counts.dengin_slimes_killed += 11; }},
    {"k troll", G, "cave trolls kill counter upped.\n", [] { kill_counts.dengin_cave_trolls_killed += 11; }},
    {"ham no", G, "hammer = no ",
     [] {
       // Stores 1 for not found, not 0; ham yes stores 2. In both rows the print only ends the
       // line that the text began.
       quest_state.hammer_found = 1;
       print("\n");
     }},
    {"ham yes", G, "hammer = yes ",
     [] {
       quest_state.hammer_found = 2;
       print("\n");
     }},
    {"giv plate", G, "plate given\n", [] { plate_contracts(2); }},
    {"rem plate", G, "plate removed\n", [] { plate_contracts(-2); }},
    {"add car", G, "carrot seeds added\n",
     [] {
       // Adds to the count, where giv seeds overwrites it: 3 carrot seeds become 8, and a second
       // use makes 13. The owned mark is assigned, so it stays at 2 however often the word is
       // used.
       farms.crop_stock[carrot].seed_count += 5;
       farms.crop_stock[carrot].seeds_owned = 2;
     }},
    {"rem car", G, "carrot seeds removed\n",
     [] {
       farms.crop_stock[carrot].seed_count -= 5;
       farms.crop_stock[carrot].seeds_owned = 1;
     }},
    {"grow car", G, "carrots grow\n", [] { crop_slot(carrot, 1).days_grown += 3; }},
    {"giv carrots", G, "carrots given\n", [] { farms.crop_stock[carrot].wagon_count += 3; }},
    {"giv oni", G, "onions given\n", [] { farms.crop_stock[onion].wagon_count += 3; }},
    {"giv water", G, "water given\n", [] { farms.water_barrels += 3; }},
    {"giv seeds", G, "All seed types granted (5 each)!\n", all_seeds},
    {"give seeds", G, "All seed types granted (5 each)!\n", all_seeds},
    {"giv milk", G, "milk given\n", [] { world.unsigned_barrels_milk_to_sell += 2; }},
    {"giv wool", G, "wool given\n", [] { world.unsigned_barrels_wool_to_sell += 2; }},
    {"giv wheat", G, "wheat given\n", [] { world.unsigned_barrels_wheat_to_sell += 2; }},
    {"gm stuff", G, "", reset_farm_settings},
    {"giv oak logs", G, "oak logs given\n", [] { cargo_count(Cargo::oak_logs) += 10; }},
    {"thorn oak logs", G, "thorn oak logs given\n", [] { supply(Supply::thornwick_oak_logs) += 10; }},
    {"giv pine logs", G, "pine logs given\n", [] { cargo_count(Cargo::pine_logs) += 10; }},
    {"giv oak plank", G, "oak plank given\n", [] { cargo_count(Cargo::oak_planks) += 10; }},
    {"giv pine plank", G, "pine plank given\n", [] { cargo_count(Cargo::pine_planks) += 10; }},
    {"giv iron ore", G, "iron ore given\n", [] { cargo_count(Cargo::iron_ore) += 10; }},
    {"giv coal", G, "coal given\n", [] { cargo_count(Cargo::coal) += 10; }},
    {"giv leather", G, "leather given\n", [] { cargo_count(Cargo::leather_hides) += 10; }},
    {"giv iron ingot", G, "iron ingot given\n", [] { cargo_count(Cargo::iron_ingots) += 10; }},
    {"giv leather strip", G, "leather strip given\n", [] { cargo_count(Cargo::leather_strips) += 10; }},
    {"giv nails", G, "nails given\n", [] { cargo_count(Cargo::iron_nails) += 10; }},
    {"glight", G, "",
     [] {
       // The accessor gives back something that can be assigned to, so this changes the orb's
       // stored state. The room's light is a separate field and has to be set beside it.
       glow_orb_lit() = 2;
       world.light = "normal";
     }},
    {"glight off", G, "",
     [] {
       // Undoes both halves of glight: the orb goes to 1 and the light to "none", whatever kind of
       // light was set before.
       glow_orb_lit() = 1;
       world.light = "none";
     }},
    {"glow orb on", G, "glow orb is on\n",
     [] {
       // Makes the same two changes as glight. The matching glow orb off word sets only the orb
       // and leaves world.light as it is, while light on, light off and light magic change
       // world.light and leave the orb alone.
       glow_orb_lit() = 2;
       world.light = "normal";
     }},
    {"glow orb off", G, "glow orb is off\n", [] { glow_orb_lit() = 1; }},
    {"light magic", G, "magical light is on\n", [] { world.light = "magical"; }},
    {"light on", G, "normal light is on\n", [] { world.light = "normal"; }},
    {"light off", G, "light is off\n", [] { world.light = "none"; }},
};

}  // namespace

// The span covers the whole array and takes its length from it, so a new row needs no count
// updated. The table has static storage, so the span stays valid for as long as the program runs.
std::span<const ConsoleRow> player_console_rows() { return rows; }
