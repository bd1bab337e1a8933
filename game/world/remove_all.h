// Strips the player to nothing: the clean start of the portal into the Thornwick dimension.
#pragma once

// Every worn slot and hand emptied, the early gear and all wearables to "nowhere", 250 satoshi, fresh
// fighting values. Result 0.
int remove_all();
