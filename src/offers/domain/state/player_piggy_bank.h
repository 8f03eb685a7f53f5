// The piggy bank: a share of what the player spends is saved up, and goes on sale once the bank is full. The banks form
// one series, which closes for good when its time is over or the last has been bought.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/tables/shop_tables.h"

namespace Com::Orvan::Vode::PiggyBank {

namespace PiggyBankState {
inline constexpr int LOCK = 0;
inline constexpr int ACCUMULATION = 1;
inline constexpr int OFFER = 2;
inline constexpr int NOT_PURCHASED = 3;
inline constexpr int ALL_PURCHASED = 4;
}  // namespace PiggyBankState

class PlayerPiggyBank {
 public:
  PlayerPiggyBank();
  void Describe(Fields& field);

  void SetPiggyBankData(const Csv::IAPPiggyBank::Entry& entry);
  // Null when the table no longer has the current bank, which then stands still.
  const Csv::IAPPiggyBank::Entry* Row() const;
  bool IsOpen() const { return State == PiggyBankState::ACCUMULATION || State == PiggyBankState::OFFER; }
  bool IsFilledBy(const Resource& cost) const;
  // The end of the sale or, while it fills, of the series. Now for a bank that is not open.
  DateTime GetEndTime() const;

  // Applies the player's level and the time.
  void Refresh();
  void Accumulate(const Resource& cost);
  // Only the current bank of an open series moves it on.
  void OnBuyPiggyBank(const std::string& productId);

  std::string VodeProductId;
  int64_t AmountAccumulated = 0;
  int State = PiggyBankState::LOCK;
  DateTime OfferTime;
  // Once unlocked, when that was: the series' time counts from it.
  DateTime CreatedTime;

 private:
  void Unlock();
  void OpenAccumulation();
  void OpenOffer();
};

}  // namespace Com::Orvan::Vode::PiggyBank
