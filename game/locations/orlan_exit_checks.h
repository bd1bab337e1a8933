// The conditions of the Orlan table's rows: door hours and mounts, the gates, the refusals, the rogues' doors,
// the rented workshops and the warehouse crates.
#pragma once

#include "locations/exits.h"

// A door of the door list: its hours first, then the mounted or the dismount check.
ExitOutcome orlan_door(const ExitRow& row, std::string_view);
// A town gate out to the road, by the gate table; the row's refund follows the move.
ExitOutcome orlan_gate(const ExitRow& row, std::string_view);
// A way that never opens: the ship, the tower staircases, the inn kitchen and the castle's private chambers.
ExitOutcome orlan_refusal(const ExitRow& row, std::string_view);
ExitOutcome rogues_only(const ExitRow& row, std::string_view);
ExitOutcome alchemy_lab_door(const ExitRow& row, std::string_view);
ExitOutcome workshop_door(const ExitRow& row, std::string_view);
ExitOutcome crates_climb(const ExitRow& row, std::string_view);
