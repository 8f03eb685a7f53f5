// A fixture with the local services and nothing of the game above them, in memory or on a folder of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/task/scheduler.h"
#include "platform/local/local_services.h"
#include "support/runtime_fixture.h"

namespace Hearth::Testing {

class ServicesFixture : public RuntimeFixture {
 protected:
  ServicesFixture();
  ~ServicesFixture() override;

  // A fresh folder that is removed with the fixture.
  const std::filesystem::path& Directory();
  // A file of that folder, what it holds and writing it whole.
  std::filesystem::path PathOf(const std::string& file) { return Directory() / file; }
  std::string Contents(const std::string& file);
  void Write(const std::string& file, const std::string& contents);
  // Ends the run and opens Directory() anew, as the next start of the program would, or another folder. The store's
  // records of the folders opened, which lie outside them, go with the fixture too.
  void Reopen();
  void Reopen(const std::filesystem::path& directory);
  void Close();
  // Why a second start on the folder is refused, or "opened".
  std::string Refusal();

  // Steps frames until the task has ended, however long a real network takes.
  template <class T>
  static T Await(Engine::Task<T> task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) Engine::Scheduler::Step();
    return task.Result();
  }

  std::optional<Platform::LocalServices> _services;

 private:
  std::filesystem::path _directory;
  std::vector<std::filesystem::path> _records;
};

}  // namespace Hearth::Testing
