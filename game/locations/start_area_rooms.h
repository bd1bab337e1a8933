// The room functions of the start area, under their own names: each shows its row.
#pragma once

#define BRV_START_AREA_ROOMS(X) \
  X(room_the_void, "the void") \
  X(room_room1, "room1") \
  X(room_arena_of_doom, "arena of doom") \
  X(room_room2, "room2") \
  X(room_room3, "room3") \
  X(room_room4, "room4") \
  X(room_room5, "room5") \
  X(room_god_shoreline, "god shoreline") \
  X(room_mystical_ferry, "mystical ferry") \
  X(room_mystical_ferry_return, "mystical ferry return") \
  X(room_the_new_dimension, "the new dimension") \
  X(room_airlock, "airlock") \
  X(room_docking_bay, "docking bay") \
  X(room_docking_corridor, "docking corridor") \
  X(room_armoury, "armoury") \
  X(room_medical_bay, "medical bay") \
  X(room_western_corridor, "western corridor") \
  X(room_middle_corridor, "middle corridor") \
  X(room_eastern_corridor, "eastern corridor") \
  X(room_observation_junction, "observation junction") \
  X(room_passageway_to_observation_area, "passageway to observation area") \
  X(room_observation_area, "observation area") \
  X(room_temporal_history_corridor_early, "temporal history corridor early") \
  X(room_temporal_history_corridor_middle, "temporal history corridor middle") \
  X(room_temporal_history_corridor_later, "temporal history corridor later") \
  X(room_temporal_history_corridor_current, "temporal history corridor current") \
  X(room_junction_of_time, "junction of time") \
  X(room_chronal_research_labs, "chronal research labs") \
  X(room_corridor_of_secrets, "corridor of secrets") \
  X(room_outside_lift_nexus_1st_floor, "outside lift nexus 1st floor") \
  X(room_lift_nexus_1st_floor, "lift nexus 1st floor") \
  X(room_lift_nexus_2nd_floor, "lift nexus 2nd floor") \
  X(room_outside_lift_nexus_2nd_floor, "outside lift nexus 2nd floor") \
  X(room_flickering_hallway, "flickering hallway") \
  X(room_hallway_to_junction_of_directions, "hallway to junction of directions") \
  X(room_junction_of_directions, "junction of directions") \
  X(room_first_hallway, "first hallway") \
  X(room_second_hallway, "second hallway") \
  X(room_third_hallway, "third hallway") \
  X(room_habitat_area, "habitat area") \
  X(room_crew_members_room, "crew members room") \
  X(room_communal_area, "communal area") \
  X(room_canteen_area, "canteen area") \
  X(room_entrance_to_observation, "entrance to observation") \
  X(room_corridor_of_time, "corridor of time") \
  X(room_temporal_nexus, "temporal nexus") \
  X(room_end_of_the_line, "end of the line") \
  X(room_paradox_junction, "paradox junction") \
  X(room_paradox_management_chamber, "paradox management chamber") \
  X(room_dimension_research_chamber, "dimension research chamber") \
  X(room_dimension_research_cupboard, "dimension research cupboard") \
  X(room_lift_nexus_3rd_floor, "lift nexus 3rd floor") \
  X(room_outside_lift_nexus_3rd_floor, "outside lift nexus 3rd floor") \
  X(room_temporal_corridor, "temporal corridor") \
  X(room_intersection_of_time, "intersection of time") \
  X(room_temporal_control_room_entry, "temporal control room entry") \
  X(room_temporal_control_heart, "temporal control heart") \
  X(room_time_dilation_chambers, "time dilation chambers") \
  X(room_chronal_containment_entry, "chronal containment entry") \
  X(room_chronal_safety_depths, "chronal safety depths") \
  X(room_security_junction, "security junction") \
  X(room_portal_preparation_chamber, "portal preparation chamber") \
  X(room_time_portal_room, "time portal room") \
  X(room_dimensional_time_portal_room, "dimensional time portal room")

#define BRV_DECLARE_ROOM(fn, key) void fn();
BRV_START_AREA_ROOMS(BRV_DECLARE_ROOM)
#undef BRV_DECLARE_ROOM
