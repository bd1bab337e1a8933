// The clearing contracts' kill counters and their start values.
#include "combat/contract_kills.h"

#include "platform/state.h"

BRV_STATE(ContractKills, contract_kills)
