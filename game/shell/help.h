// The help screen and the players' manual reached from the prompt.
#pragma once

// Seven pages, each followed by a key wait.
int help_screen();
// The manual's reader, until "exit" at its main page.
int players_manual();
