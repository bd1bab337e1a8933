// brv: the console game.
#include "shell/game.h"

int main() { return run_game(); }
