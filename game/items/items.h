// What the rest of the game calls of containers and storage.
#pragma once

// One day less of inn storage box rent, down to 0.
void count_down_storage_box_rent();
