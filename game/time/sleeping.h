// Sleeping: the station floor, the own bed, inns, guild quarters and camps, renting a room, and the "sleep" routing.
#pragma once

void sleep_on_station();
void sleep_in_house();
// "sleep" in the house bedroom: only in a bed of one's own.
void sleep_in_house_bedroom();
void sleep_in_cheap_inn();
void sleep_in_good_inn();
void sleep_in_fine_inn();
void sleep_in_dormitory();
void sleep_at_camp();
void sleep_command();
void innkeeper_dialogue();
void pay_innkeeper();
void refuse_lounge_sleep();
void camp_command();
