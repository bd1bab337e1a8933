// The words of the animals: what each says to a petting or a pick-up, and what each area calls it.
#pragma once

#include <span>
#include <string_view>

enum class Animal { small_dog, kitten, chicken, rabbit, squirrel, owl };

// Lines with "@" where the area's name for the animal goes.
struct AnimalLines {
  std::span<const std::string_view> reaction;
  std::span<const std::string_view> runaway;
  std::span<const std::string_view> pick_up;
  std::string_view description;
  std::string_view calm_subject;  // the chicken's, the squirrel's and the owl's own name, for every area
  std::string_view runaway_subject;
};

const AnimalLines& animal_lines(Animal animal);

// What one answering area calls its small dog, kitten and rabbit when calm and when running off.
struct AreaNames {
  std::string_view dog, dog_running, kitten, kitten_running, rabbit, rabbit_running;
};
