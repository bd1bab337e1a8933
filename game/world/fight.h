// The fight values that combat, magic and prayers share: the hit under way, balance, loot, poison and the curse.
#pragma once

struct SharedFightValues {
  int attack_made = 1;       // 2 while a shot or spell of the round is pending
  int loot_satoshi = 0;      // dropped by the creature just killed
  int loot_own_satoshi = 0;  // of that, what a thief had stolen from the player
  int player_poisoned = 1;   // 2 while poisoned
  int player_poison_turns = 0;
  int player_poison_damage = 0;
  int mummy_curse_stack = 1;  // 1 when not cursed
};
extern SharedFightValues fight;

// The roll state of a fight: the player's balance and the rolls of the attack or enemy hit being resolved.
struct CombatRolls {
  int balance = 20;
  int attack_roll = 0;
  int damage_dealt = 0;
  int evasion_roll = 0;
  int player_damage_taken = 0;
};
extern CombatRolls combat_rolls;
