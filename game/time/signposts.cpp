// The readable fixtures: two fixed signposts and the notice that shows the consortium contract's progress.
#include "time/signposts.h"

#include "text/coloured_text.h"
#include "time/time_state.h"

// Prints fixed texts for two signposts and a notice that fills in the two kill counters from
// time_state, changing no state.
void read_alysi_signpost() {
  print("The signpost reads - Welcome to Alysi Village, home of the kingdoms fishing champions!\n");
}

void read_swamp_signpost() {
  print("Though the signpost is badly damaged, you can make out the words - D*ng*r Yekom S**mp!\n");
}

void mining_consortium_notice() {
  print(dye_light_yellow("Mining Consortium Notice:\n"));
  print("Hunters needed for dangerous beast extermination.\n");
  print("For every 20 slimes or 5 cave trolls you will be rewarded.\n");
  print(dye_grey("Type "), dye_yellow("complete slimes quest"), dye_grey(" or "),
        dye_yellow("complete cave troll quest"), dye_grey(" to receive rewards.\n"));
  // Both counters stand at 1 when nothing has been killed, so one is taken off: a stored 6 shows
  // as 5. Nothing caps the figure, so it can pass the goal.
  print(dye_grey("You have killed "), time_state.slime_contract_kills - 1, dye_grey(" out of 20 slimes and "),
        time_state.cave_troll_contract_kills - 1, dye_grey(" out of 5 cave trolls.\n"));
}
