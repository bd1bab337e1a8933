// The shield pick-ups, which belong to wearing: 1 nothing taken, 2 taken into a hand.
#pragma once

int pick_up_wooden_buckler();
int pick_up_steel_buckler();
int pick_up_mithril_buckler();
int pick_up_dwarven_buckler();
int pick_up_oak_kite_shield();
int pick_up_steel_kite_shield();
int pick_up_adamantine_kite_shield();
int pick_up_dragonscale_kite_shield();
