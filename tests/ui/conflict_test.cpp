/*
 * Opens the conflict modal with a remote save at level 3 and a local one at level 7, and checks
 * that the device's button keeps the local save, announces one choice and closes the modal.
 */
#include "kernel/domain/messages.h"
#include "kernel/domain/saving/player_load_result.h"
#include "shell_fixture.h"

namespace Game::Scripts {
namespace {

using ConflictTest = ShellFixture;

Shared<PlayerMoneyInventory> SaveAt(int level, int64_t exp) {
  const auto money = MakeShared<PlayerMoneyInventory>();
  money->Level = level;
  money->SetMoney(MoneyType::PLAYER_EXP, exp);
  return money;
}

TEST_F(ConflictTest, ShowsBothSavesAndKeepsTheChosenOne) {
  PlayerLoadResult saves;
  saves.AuthResult = {Player::Instance().Auth, Player::Instance().Auth};
  saves.MoneyResult = {.SnapshotFromRemote = SaveAt(3, 10), .SnapshotFromLocal = SaveAt(7, 20)};
  Ui().OpenModal(ModalKeys::Conflict, {saves});
  Settle();
  // Back must not dismiss the modal, as the labels are read and a save chosen after it.
  PressBack();
  EXPECT_EQ(Find("server/level").Get<Label>()->Text(), "3");
  EXPECT_EQ(Find("device/level").Get<Label>()->Text(), "7");

  // Listens before the tap, so that the choice is caught.
  const Hearth::Testing::Heard<Sync::SnapshotSelectOutbound> results;
  Tap("button_device");
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(Player::Money().Level, 7);
  EXPECT_EQ(Ui().Modals().Count(), 0);
}

}  // namespace
}  // namespace Game::Scripts
