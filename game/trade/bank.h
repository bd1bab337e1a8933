// The banks' words at the command prompt.
#pragma once

// Whether the clerk stands in this room; the bank words count only then.
bool bank_clerk_present();
void bank_clerk_menu();
void check_bank_balance();
void bank_deposit();
void bank_withdraw();
void rent_vault();
void rummage_vault();
