// Passes the status files into the fight loop, which writes them before every prompt.
#include "combat/fight_links.h"
#include "mapper_link/status_files.h"

namespace {
const FightLinkSetter set([] { fight_links().before_prompt = write_mapper_status_files; });
}
