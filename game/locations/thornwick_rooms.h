// The room functions of Thornwick village, its woods, the rat den, the old mill and the ruined tower, by name.
#pragma once

#define BRV_THORNWICK_ROOMS(X) \
  X(room_village_square, "village square") \
  X(room_inn_front, "inn front") \
  X(room_thornwick_inn, "thornwick inn") \
  X(room_thornwick_inn_room, "thornwick inn room") \
  X(room_village_outskirts, "village outskirts") \
  X(room_cemetery, "cemetery") \
  X(room_village_path_north, "village path north") \
  X(room_northern_woods_edge, "northern woods edge") \
  X(room_outside_blacksmith_thornwick, "outside blacksmith thornwick") \
  X(room_blacksmith_interior, "blacksmith interior") \
  X(room_outside_alchemists_thornwick, "outside alchemists thornwick") \
  X(room_alchemists_interior_thornwick, "alchemists interior thornwick") \
  X(room_alchemists_workshop_thornwick, "alchemists workshop thornwick") \
  X(room_outside_abandoned_house_thornwick, "outside abandoned house thornwick") \
  X(room_village_path_east, "village path east") \
  X(room_outside_general_store_thornwick, "outside general store thornwick") \
  X(room_inside_general_store_thornwick, "inside general store thornwick") \
  X(room_general_store_upstairs_thornwick, "general store upstairs thornwick") \
  X(room_thornwick_village_inside_stables, "thornwick village - inside stables") \
  X(room_village_path_south, "village path south") \
  X(room_elders_cottage_interior, "elders cottage interior") \
  X(room_village_path_west, "village path west") \
  X(room_outside_thornwick_chapel, "outside thornwick chapel") \
  X(room_inside_thornwick_chapel, "inside thornwick chapel") \
  X(room_eastern_woods_edge, "eastern woods edge") \
  X(room_western_woods_edge, "western woods edge") \
  X(room_twisted_trail, "twisted trail") \
  X(room_rat_hollow, "rat hollow") \
  X(room_gloomridge_path, "gloomridge path") \
  X(room_goblin_clearing, "goblin clearing") \
  X(room_thorned_thicket, "thorned thicket") \
  X(room_old_rat_warren, "old rat warren") \
  X(room_shadowed_grove, "shadowed grove") \
  X(room_goblin_trap, "goblin trap") \
  X(room_deepwood_crossing, "deepwood crossing") \
  X(room_ratnest_rise, "ratnest rise") \
  X(room_rocky_outcrop_ratnest_rise, "rocky outcrop ratnest rise") \
  X(room_goblin_ravine, "goblin ravine") \
  X(room_mossy_bluff, "mossy bluff") \
  X(room_hidden_glade, "hidden glade") \
  X(room_western_woods_depths, "western woods depths") \
  X(room_murmur_ridge, "murmur ridge") \
  X(room_gloompath, "gloompath") \
  X(room_shadehollow, "shadehollow") \
  X(room_duskcrag, "duskcrag") \
  X(room_veilglade, "veilglade") \
  X(room_thorncrag, "thorncrag") \
  X(room_mistvale, "mistvale") \
  X(room_shroudrise, "shroudrise") \
  X(room_deephollow, "deephollow") \
  X(room_rat_den_entrance, "rat den entrance") \
  X(room_rat_den_tunnel, "rat den tunnel") \
  X(room_rat_den_bend, "rat den bend") \
  X(room_rat_den_nest, "rat den nest") \
  X(room_rat_den_drop, "rat den drop") \
  X(room_rat_den_chamber, "rat den chamber") \
  X(room_rat_boss_lair, "rat boss lair") \
  X(room_eastern_trail_start, "eastern trail start") \
  X(room_mossy_riverbank, "mossy riverbank") \
  X(room_rocky_riverbank, "rocky riverbank") \
  X(room_shaded_riverbend, "shaded riverbend") \
  X(room_old_worn_menhir, "old worn menhir") \
  X(room_low_stone_ruins, "low stone ruins") \
  X(room_tangled_path, "tangled path") \
  X(room_whispering_clearing, "whispering clearing") \
  X(room_eastern_hollow, "eastern hollow") \
  X(room_gloomshade_path, "gloomshade path") \
  X(room_northern_branch, "northern branch") \
  X(room_riverbend_path, "riverbend path") \
  X(room_shaded_riverbank, "shaded riverbank") \
  X(room_northern_river_crossing, "northern river crossing") \
  X(room_darkwood_thicket, "darkwood thicket") \
  X(room_northern_loop_start, "northern loop start") \
  X(room_eastern_loop_curve, "eastern loop curve") \
  X(room_southern_loop_bend, "southern loop bend") \
  X(room_western_loop_end, "western loop end") \
  X(room_southern_trail_start, "southern trail start") \
  X(room_shadowed_slope, "shadowed slope") \
  X(room_mossy_ravine, "mossy ravine") \
  X(room_twisted_grove, "twisted grove") \
  X(room_eastern_riverbank, "eastern riverbank") \
  X(room_southeastern_thicket, "southeastern thicket") \
  X(room_bramble_hollow, "bramble hollow") \
  X(room_rose_grove, "rose grove") \
  X(room_old_mill_path, "old mill path") \
  X(room_mill_riverbank, "mill riverbank") \
  X(room_southeastern_clearing, "southeastern clearing") \
  X(room_riverfork_path, "riverfork path") \
  X(room_deepwood_rise, "deepwood rise") \
  X(room_southeastern_riverbend, "southeastern riverbend") \
  X(room_bridge_approach, "bridge approach") \
  X(room_thornwick_bridge, "thornwick bridge") \
  X(room_old_water_mill, "old water mill") \
  X(room_mill_interior, "mill interior") \
  X(room_mill_cellar, "mill cellar") \
  X(room_under_mill_passage, "under mill passage") \
  X(room_deep_glade, "deep glade") \
  X(room_mossy_clearing, "mossy clearing") \
  X(room_warped_grove, "warped grove") \
  X(room_rune_circle, "rune circle") \
  X(room_mistveil_path, "mistveil path") \
  X(room_gloomhollow, "gloomhollow") \
  X(room_shadebarrow, "shadebarrow") \
  X(room_eboncrag, "eboncrag") \
  X(room_duskglade, "duskglade") \
  X(room_thornweave, "thornweave") \
  X(room_ghostfen, "ghostfen") \
  X(room_wraithhollow, "wraithhollow") \
  X(room_palescar, "palescar") \
  X(room_shiverglade, "shiverglade") \
  X(room_greyveil, "greyveil") \
  X(room_direcrag, "direcrag") \
  X(room_veilpath, "veilpath") \
  X(room_shadowmere, "shadowmere") \
  X(room_duskweave, "duskweave") \
  X(room_gloomridge, "gloomridge") \
  X(room_mistmoor, "mistmoor") \
  X(room_ebonhollow, "ebonhollow") \
  X(room_hollowfen, "hollowfen") \
  X(room_gloomglade, "gloomglade") \
  X(room_paleglade, "paleglade") \
  X(room_direglade, "direglade") \
  X(room_mistridge, "mistridge") \
  X(room_frostglade, "frostglade") \
  X(room_ancient_gravestone, "ancient gravestone") \
  X(room_mistcrag, "mistcrag") \
  X(room_shadowvale, "shadowvale") \
  X(room_ghostrise, "ghostrise") \
  X(room_thornhollow, "thornhollow") \
  X(room_wraithglade, "wraithglade") \
  X(room_bleakfen, "bleakfen") \
  X(room_dreadhaven, "dreadhaven") \
  X(room_wispveil, "wispveil") \
  X(room_mistglade, "mistglade") \
  X(room_frostweave, "frostweave") \
  X(room_direhollow, "direhollow") \
  X(room_ghostglade, "ghostglade") \
  X(room_shivercrag, "shivercrag") \
  X(room_mistriven, "mistriven") \
  X(room_silent_hollow, "silent hollow") \
  X(room_misty_hollow, "misty hollow") \
  X(room_ashen_thicket, "ashen thicket") \
  X(room_shadow_thicket, "shadow thicket") \
  X(room_shadow_mists, "shadow mists") \
  X(room_frostvein, "frostvein") \
  X(room_ruintower, "ruintower") \
  X(room_ruintower_room1, "ruintower room1") \
  X(room_ruintower_cellar1, "ruintower cellar1") \
  X(room_ruintower_cellar2, "ruintower cellar2") \
  X(room_ruintower_cellar3, "ruintower cellar3") \
  X(room_ruintower_cellar4, "ruintower cellar4") \
  X(room_ruintower_deep_cellar1, "ruintower deep cellar1")

#define BRV_DECLARE_ROOM(fn, key) void fn();
BRV_THORNWICK_ROOMS(BRV_DECLARE_ROOM)
#undef BRV_DECLARE_ROOM
