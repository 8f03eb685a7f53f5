// Answers the animal requests, and sets up the animals when the home map is laid out.
#pragma once

namespace Com::Orvan::Vode::Animal {

class AnimalHandler {
 public:
  AnimalHandler();
};

}  // namespace Com::Orvan::Vode::Animal
