// A player who does anything at all. Each input is a line of the scenario language, kept in a trail for whoever has to
// follow it to a fault.
#pragma once

#include <fstream>
#include <random>

#include "../runner.h"
#include "coverage.h"

namespace Hearth::Scenario {

class Monkey {
 public:
  explicit Monkey(Runner& runner);

  // Throws Failure when the game logs an error, a balance is negative, or the main screen is out of reach.
  void Play(int64_t inputs, uint64_t seed);

 private:
  void Act();
  void Touch();
  void Drag();
  void PressKey();
  void Pause();
  void JumpClock();
  void UpsetService();
  void Restart(const char* command);
  void ReturnToMainScreen();
  void Do(const std::string& line);

  // Mostly a button or an object on the island, now and then anywhere.
  std::string ChoosePlace();
  int Below(size_t limit) { return static_cast<int>(_chance() % limit); }
  bool OneIn(int times) { return Below(times) == 0; }
  const char* Pick(std::initializer_list<const char*> choices) { return choices.begin()[Below(choices.size())]; }

  Runner& _runner;
  // Its own, so that a trail played as a script meets the game's draws in the same order.
  std::mt19937_64 _chance;
  Coverage _coverage;
  std::ofstream _trail;
};

}  // namespace Hearth::Scenario
