// The drying oven command.
#pragma once

// "use oven": which herb, then its drying through the heat stages until it is taken out or burns.
void use_oven();
