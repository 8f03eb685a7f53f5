// Money as a cost or a reward, the regeneration and the purchase of energy, and levelling up.
#pragma once

#include <functional>
#include <vector>

#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Money {

// The money leg of CostService and RewardService.
class MoneyResourceService {
 public:
  void Add(const Resource& reward);
  void Remove(const Resource& cost);
  // The album takes the unopened puzzle pieces that its open puzzle has room for; without it all are kept as money.
  void OnPuzzlePieces(std::function<void(int64_t number)> addPieces) { _addPieces = std::move(addPieces); }

 private:
  std::function<void(int64_t)> _addPieces;
};

// Nothing ticks: energy is brought up to date whenever it changes or a view asks.
class MoneyRegenService {
 public:
  MoneyRegenOutbound RegenMoney(int moneyType);
  // Starts the interval when a spend takes energy below the cap.
  void OnEnergyRemove(int moneyType, int64_t moneyAmountToRemove);
  // Restarts the interval when a building of that type raises the cap.
  void OnEnergyMaxAdd(int type);
};

class EnergyBuyService {
 public:
  EnergyBuyOutbound Buy(const EnergyBuyInbound& request);
};

class PlayerLevelService {
 public:
  // Spends the banked experience on as many levels as it reaches, grants their rewards and announces them.
  void TryAddExpToPlayer();
  // Runs after the levels are counted and before their rewards are granted.
  void OnLevelUp(std::function<void()> callback) { _onLevelUp.push_back(std::move(callback)); }

 private:
  bool AddExpToPlayer();

  std::vector<std::function<void()>> _onLevelUp;
};

}  // namespace Com::Orvan::Vode::Money
