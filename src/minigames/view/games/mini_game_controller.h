// What the boards of both mini-games share: the budget of moves, the advert that extends it, and the end of a play.
#pragma once

#include <functional>

#include "minigames/domain/games/messages.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class MiniGameController : public Widget {
 public:
  enum class State { GenerateLevel, Inputing, Moving, Win, Lose };

  // `onMove` hears the budget now, and whenever it changes.
  void Init(std::function<void(int)> onMove);
  void StartGame();
  // Hands the board in, once.
  void ClaimReward(bool isCancel);
  // Resumes a play that has run out of moves.
  void AddMoveNumber(int number);

  int GameType() const { return _gameType; }
  State GetState() const { return _state; }
  bool IsClaimed() const { return _isClaimed; }
  bool TakesInput() const { return _state == State::Inputing && !_isClaimed && IsEnabled(); }

 protected:
  MiniGameController(int gameType, const char* bonusPlacement) : _gameType(gameType), _bonusPlacement(bonusPlacement) {}

  void Bind(Binder& bind) override;

  // Makes the model from the game's table.
  virtual void GenerateData() = 0;
  virtual void GenerateLevel() = 0;
  virtual int& MovesLeft() = 0;
  virtual bool IsWin() const = 0;
  virtual bool IsLose() const = 0;
  // More moves would be of no use.
  virtual bool IsLocked() const { return false; }
  virtual MiniGame::BoardTally Tally() const = 0;

  void BeginMove() { _state = State::Moving; }
  // Takes input again, or ends the play.
  void EndMove();
  void ReportMoves() { _onMove(MovesLeft()); }
  // On a grid of that many cells, centred on the board.
  static Vec2 GetAnchoredPosition(Cell gridSize, Cell cell, Vec2 step);

  Ref<Node> mainBoard;
  int _adsBonusMoves = 0;

 private:
  void OnWin() { ClaimReward(false); }
  void OnLose();
  void WatchAdvertForBonus();

  int _gameType;
  const char* _bonusPlacement;
  State _state = State::GenerateLevel;
  bool _isClaimed = false;
  std::function<void(int)> _onMove;
};

}  // namespace Game::Scripts::UI
