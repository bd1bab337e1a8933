// The commands of the caravans, the stables, the horse and the wagon, as the command chain binds them.
#pragma once

void list_caravan_commands();
void buy_caravan();
void mount_caravan();
void inspect_cargo();
void look_at_trader_caravan();
void caravan_sales_pitch();
void caravan_lean();
void caravan_tap();
void caravan_nod();
void caravan_smile();
void caravan_point();

// Outside the eight stables rooms: the purchase refusal; true inside one.
bool in_stables_room();
void rent_stable();
void retrieve_caravan();
void retrieve_horse();
void retrieve_wagon();
void dismount();
