// The mystical ferry's voyage across the sea of mist, told by timed stage threads the ferry waits for.
#pragma once

// Sails the outbound ferry (false) or the return ferry (true); returns once the ferry has landed.
void sail_mystical_ferry(bool return_voyage);

void thread_test_line();
