// The Tenate armour shop's contracts for full plate armour, gauntlets and helm: one grant per piece.
#pragma once

// Signer marks (2 while the player's accepted offer waits for its grant) and the shop's stock counters.
struct ArmourContracts {
  int armour_contract_signer = 1;
  int gauntlets_contract_signer = 1;
  int helm_contract_signer = 1;
  int tenate_full_plate_armour_stock = 5;
  int tenate_full_plate_gauntlets_stock = 5;
  int tenate_full_plate_helm_stock = 5;
};
extern ArmourContracts armour_contracts;

void armour_contract_full_plate_armour();
void armour_contract_full_plate_gauntlets();
void armour_contract_full_plate_helm();
// Entering the armour shop: no offer of the player's is pending any more.
void clear_armour_contract_signers();
