// The Tenate armour shop's contracts for full plate armour, gauntlets and helm: one grant per piece.
#pragma once

// Each grant reads the piece's signer mark in the shop stock (2 while the player's accepted offer waits for it).
void armour_contract_full_plate_armour();
void armour_contract_full_plate_gauntlets();
void armour_contract_full_plate_helm();
// Entering the armour shop: no offer of the player's is pending any more.
void clear_armour_contract_signers();
