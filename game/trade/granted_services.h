// What the world grants the player: the dispensary's medipack, the herb contract, and the rank-5 reward.
#pragma once

void grant_medipack();
void pay_medical_dispensary();
void sign_herb_contract();
void herb_contract_signed();
void complete_thornwick_contract();
void deliver_herb_contract();
void herb_contract_completed();
void alchemist_restock();
void claim_rank_reward();
void grant_adventurer_title();
