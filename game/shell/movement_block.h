// The block every movement word runs around the move itself.
#pragma once

void movement_block();
