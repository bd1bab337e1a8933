// What the rooms of the town of Tenate do beyond their rows: the hatch, the shops' persons, the cemetery's night,
// the guild offices by the hour, the guild quarters and workshops, the bank, the residence and the training room.
#pragma once

#include <string_view>

// Fox Lane Corner: the hatch a seasoned rogue notices, and the exits line that shows it.
void hatch_notice();
void fox_lane_corner_exits();

// The shops' persons, placed at every showing; the blacksmith also shows the repair help.
bool tenate_clothes_assistant_here();
bool general_store_assistant_here();
bool tenate_weapons_assistant_here();
bool tenate_jewellery_assistant_here();
bool blacksmith_at_forge();
bool tenate_alchemist_here();
// The armour shop's assistant by day only.
void armour_assistant_by_day();
// Entering the armour shop's street takes back any offer the player left unsigned.
void armour_shop_street_state();

// The cemetery's dead rise at night.
void tenate_cemetery_night_rolls();

// The fighters' hall and barracks have three texts by the hour.
void fighters_hall_hour();
void fighters_barracks_hour();

// The guildmasters' offices: the text of the hour, the guildmaster and the trainer record by day, the class hint.
void guild_office_hour();
bool guild_office_hint();

// Guild quarters and saving, set as the rooms are shown.
void quarters_open();
void quarters_closed();
void quarters_closed_no_saving();

// The bank's clerk by the hour, its hint by day, and the vault's line.
void bank_clerk_by_hour();
bool bank_hint();
void vault_line();

// Opulent Lane East: a stranger's residence, or the player's own.
void residence_line();
// Amber Lane's alleyways, noticed by a Rogue.
void amber_lane_rogue_notice();

// The alchemist's shop and workshops: the equipment of the room and where "rent workshop" is taken.
void alchemist_shop_state();
void alchemist_workshop_state();
void rogues_lab_state();

// The rogues' training room: its rank doors, exits and the assistant.
void training_room_state();
void training_room_doors();
std::string_view training_room_exits();
bool training_room_after_exits();
