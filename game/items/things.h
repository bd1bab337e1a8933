// The carried things with handlers of their own: light sources, healing items and the medibot, recipes and the
// spellbook, chests, the paper wallet, the cabinet key and the cloak, and the inventory listing.
#pragma once

// Light sources: the first held lantern, and glow orb 1a only.
void light_lantern();
void douse_lantern();
void look_at_lantern();
void light_glow_orb();
void douse_glow_orb();
void look_at_glow_orb();
// Combat's "get my glow orb": glow orb 1a out of the worn container it is carried in, into a free hand.
void take_glow_orb_on_player();

// Healing items. The uses of the salve and the bandages: 1 nothing used, 2 used.
void look_at_medipack();
void look_at_healing_salve();
void look_at_common_bandages();
void look_at_expert_bandages();
void look_at_elven_bandages();
void use_medipack();
void apply_medipack();
int use_healing_salve();
int use_common_bandages();
int use_expert_bandages();
int use_elven_bandages();
// Uses up the held item in `healing_item1`, restoring its health and stamina.
void apply_healing_item();
void buy_medipack_from_medibot();
// Medipacks in the world (not "nowhere"), 0 to 3.
int count_medipacks();

// Recipes and the spellbook.
void look_at_thornwick_spellbook();
void look_at_old_alchemy_recipe();
void look_at_worn_alchemy_recipe();
void look_at_dusty_alchemy_recipe();
void read_old_alchemy_recipe();
void read_worn_alchemy_recipe();
void read_dusty_alchemy_recipe();
void read_thornwick_spellbook();

// Chests: their looks, wherever the chest is.
void look_at_old_oak_chest();
void look_at_worn_chest();
void look_at_rusty_chest();
void look_at_tarnished_chest();
void look_at_dented_chest();
void look_at_iron_banded_chest();

// The paper wallet, the cabinet key and the thornwick cloak.
void look_at_paper_wallet();
void take_paper_wallet_on_player();
// After a load: the file keeps the wallet only as the name in the hand that holds it, so that hand places it.
void place_paper_wallet_after_load();
void look_at_cabinet_key();
void look_at_thornwick_cloak();

// "inv": the worn slots, the hands, the waist with the weapons in worn holders, and the rings.
int show_inventory();
