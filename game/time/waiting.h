// Waiting one to eight game hours on the spot.
#pragma once

void wait_command();
