// The clearing contracts' kill counters and their start values.
#include "combat/contract_kills.h"

#include "world/state.h"

BRV_STATE(ContractKills, contract_kills)
