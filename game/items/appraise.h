// "appraise <item>": the held item's appraisal by its family.
#pragma once

#include <string_view>

void appraise_command(std::string_view item);
