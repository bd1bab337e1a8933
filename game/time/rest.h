// Stamina: the status line and combat penalty, moving with no stamina, and the short and long rests.
#pragma once

void stamina_status();
void warn_no_stamina();
void short_rest();
void long_rest();

// Current value plus a share of the maximum, in double precision, truncated toward zero.
int add_share_of(int value, int maximum, double share);
