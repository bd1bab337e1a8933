// What the rest of the game calls of crime, stealth and theft: guards, alarms, swimming and stalking.
#pragma once

void night_watchman_arrives();
void swim_stamina_cost();
void swim_struggle();
void stalked_npc_name();
// 2 when the player was arrested and jailed.
int guard_check();
void stop_stalk_command();
void init_trade_contract_names();
