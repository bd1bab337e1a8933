// The farmers guilds' extra fields: each offer grants its field at once.
#pragma once

void offer_field_1();
void grant_field_1();
void grant_field_2();
void grant_field_3();
void grant_field_4();
