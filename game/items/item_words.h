// The ordered word lists of the pick-up and drop commands; every word names a row of the kind table.
#pragma once

#include <span>
#include <string_view>

std::span<const std::string_view> pick_up_words();
std::span<const std::string_view> drop_words();
