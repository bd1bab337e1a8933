// Cells that two families' missile tables tell alike, written once.
#pragma once

#include "combat/narration/narration_table.h"

// Holds ready-made hit texts as constants that narration tables can take by name, so one edit here
// changes the wording wherever a cell is used. Being inline constexpr, they can sit in a header
// included by several source files without duplicate definitions, and can feed tables built at
// compile time. Adjacent literals join into one string, so each piece needs its own newline.
inline constexpr Cell cultist_arrow_cell_7_4{
    " deep into the belly, the arrow burns a molten canyon inside!\n"
    "Organs flash-cook around the burning shaft.\n"
    "It collapses, coughing glowing embers.\n"};
// The cells that end in instant death or dropping dead have two lines, the others three, so do not
// assume a fixed line count.
inline constexpr Cell cultist_quarrel_cell_2_5{
    " through the eye, arrow punches into brain with a wet squelch!\n"
    "It freezes, then drops dead instantly.\n"};
inline constexpr Cell cultist_quarrel_cell_3_3{
    " in the belly, the quarrel carves a fist-sized hole through!\n"
    "Organs flash-cook and spill in steaming ropes.\n"
    "It drops to its knees, clawing at the smoking crater.\n"};
inline constexpr Cell cultist_quarrel_cell_3_4{
    " through the hip, the bolt shatters bone in molten fragments!\n"
    "The leg buckles as blood pumps from the wound.\n"
    "It collapses, screaming.\n"};
inline constexpr Cell cultist_quarrel_cell_3_5{
    " across the face, the bolt detonates in plasma, skull and all!\n"
    "It dies instantly.\n"};
inline constexpr Cell cultist_quarrel_cell_7_3{
    " in the gut, the quarrel punches a smoking hole right through!\n"
    "Blood and bile spray across the ground.\n"
    "It doubles over, clawing at the wound.\n"};
inline constexpr Cell cultist_quarrel_cell_7_4{
    " through the torso, the bolt bursts out in a spray of bone!\n"
    "Blood pumps in rhythmic jets.\n"
    "It collapses, gasping.\n"};
inline constexpr Cell cultist_quarrel_cell_7_5{
    " across both eyes, both burst in plasma!\n"
    "It thrashes blindly, then drops dead.\n"};
