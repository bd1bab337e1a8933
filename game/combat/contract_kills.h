// The clearing contracts' kill counters of the Thornwick woods, read by the elder's poster.
#pragma once

// One more than the goblins (orks) killed in the western, eastern and northern woods, less the rewards taken.
struct ContractKills {
  int goblin_contract_kills = 1;
  int ork_contract_kills = 1;
};
extern ContractKills contract_kills;
