// What the world grants the player: the dispensary's medipack, the herb contract, the rank-5 reward and the gnome's map.
#pragma once

void grant_medipack();
void pay_medical_dispensary();
void sign_herb_contract();
void herb_contract_signed();
void complete_thornwick_contract();
// The fee first: a purse that cannot take it leaves the herbs and the contract as they were.
void deliver_herb_contract();
// What the delivery does besides paying the fee.
void herb_contract_completed();
void alchemist_restock();
void claim_rank_reward();
void grant_adventurer_title();

// The gnome's map of the northern woods: 2 once he has drawn it.
struct GnomeMap {
  int northern_woods_map_unlocked = 1;
};
extern GnomeMap gnome_map;

void talk_to_gnome();
void unlock_northern_woods_map();
