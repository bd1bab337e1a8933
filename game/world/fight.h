// The fight values that combat, magic and prayers share: the hit under way, balance, loot, poison and the curse.
#pragma once

struct FightState {
  int damage_dealt = 0;       // damage of the player's current hit
  int attack_made = 1;        // 2 while a shot or spell of the round is pending
  int balance = 0;            // the player's combat balance
  int loot_satoshi = 0;       // dropped by the creature just killed
  int player_poisoned = 1;    // 2 while poisoned
  int player_poison_turns = 0;
  int mummy_curse_stack = 1;  // 1 when not cursed
};
extern FightState fight;
