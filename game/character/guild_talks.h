// The guild talks the command chain runs: joining, "ask about rank", the services of the guilds and the hiding book.
#pragma once

void fighter_trainer_name();
void join_fighters_guild();
void fighter_train_command();
void fighter_train();
void fighter_training_scene();

void mage_guildmaster_name();
void join_mages_guild();
int mage_titles_unlock();
void mage_train_command();
int mage_train();
void mage_consult();

void rogue_guildmaster_name();
int join_rogues_guild();
int rogue_titles_unlock();
int rogue_train_command();
int rogue_train();
void read_hiding_book();

void join_traders_guild();
void trader_titles_unlock();
void trader_train_command();
void trader_train();
void trader_rank_gain();
void trader_clerk_command();
void show_reputations();
void available_contracts_command();

void join_clerics_guild();
void join_clerics_guild_check();
void cleric_titles_unlock();
void cleric_train_command();
void cleric_train();

// "ask about rank": the first guild whose master is here and whose class the player has; false when none.
bool ask_about_rank_command();
