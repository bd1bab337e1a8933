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

// The horse and the wagon.
void assign_unowned_horse();
void buy_horse();
void rename_horse();
void list_horse_commands();
void mount_horse();
void look_at_horse();
void tap_horse();
void hug_horse();
void pet_horse();
void feed_horse();
void whisper_to_horse();
void brush_horse();
void ride_horse_around();
void scratch_horse();
void talk_to_horse();
void kiss_horse();
void list_wagon_commands();
void buy_wagon();
void mount_wagon();

// The passenger caravan: "ask driver about caravan" and "pay driver".
void talk_to_caravan_driver();
void board_passenger_caravan();
