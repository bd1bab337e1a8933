// What leaving the rogues takes of the soul powers: every active buff wears off, every power is forgotten.
#pragma once

void end_all_soul_buffs();
void unlearn_soul_powers();
