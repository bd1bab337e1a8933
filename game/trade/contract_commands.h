// The contract commands of the command chain: completing, the contracts book and abandoning.
#pragma once

// "complete contract": the completion menu of the destination office the player stands in.
void give_contract();
// "?contracts": the held contracts, one page per origin town.
void contracts_book();
// "abandon contract": gives up one held contract for good.
void abandon_contract();
