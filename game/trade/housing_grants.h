// The housing routines a sale hands over to: the full plate grants and the field grants.
#pragma once

// With the piece's contract signed: the piece on the table, the flag back, the shop's stock one lower.
void armour_contract_full_plate_armour();
void armour_contract_full_plate_gauntlets();
void armour_contract_full_plate_helm();
// The straw scarecrow, stonehaven, willowshade and sunbeam farms.
void grant_field_1();
void grant_field_2();
void grant_field_3();
void grant_field_4();
