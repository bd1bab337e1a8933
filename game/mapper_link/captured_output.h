// Running a routine with everything it prints caught as plain text instead of reaching the console.
#pragma once

#include <functional>
#include <string>

// The text the routine printed, without colour codes; input it reads still comes from the console.
std::string capture_output(const std::function<void()>& routine);
