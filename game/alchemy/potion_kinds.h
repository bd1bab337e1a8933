// The eight kinds of potion the cauldron makes, each owning five potion slots.
#pragma once

enum class PotionKind { deep_red, light_red, dark_blue, light_blue, light_green, yellow, golden, grey };

// The kind's first free slot filled from the brewing values and named, or the refusal when all five are held.
void potion_kind_free_slot(PotionKind kind);
