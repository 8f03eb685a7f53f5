// Builds each design table from its rows once, and gives every reader the same object for the rest of the run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/singleton.h"

namespace Com::Orvan::Vode::Csv {

class Sheet;

// A table that cannot be read or that breaks one of its rules. The message names the file and the place in it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TableText {
  std::string File;  // As messages name it.
  std::string Text;
  // An excerpt may leave columns out, which read as blank, and may name items and products that no catalogue has.
  bool IsExcerpt = false;
};

// The rows of the table with that class name; nothing leaves the table empty and unchecked.
using TableSource = std::function<std::optional<TableText>(const std::string& name)>;

// Reads <folder>/<name>.csv. A missing file is a TableError.
TableSource FolderSource(std::filesystem::path folder);

}  // namespace Com::Orvan::Vode::Csv

namespace Game::Scripts::AssetLoader {

class VodeLoader {
 public:
  // Forgets the tables built so far. The source belongs to the process and survives Singleton::Reset.
  static void SetSource(Com::Orvan::Vode::Csv::TableSource source);

  // The start-up preload: announces `status` on the loading screen, as the screen shows it, and builds every table.
  // False when one failed; each fault is logged.
  [[nodiscard]] static bool PreLoadCsv(const std::string& status);
  static bool IsInitialize();

  // Builds every table and returns all faults, unknown items and products among them, in place of logging them.
  static std::vector<std::string> CheckAll();

  // The table, built now if it has not been. That throws TableError on a fault, and the next call tries again.
  template <class Table>
  static const Table& Load() {
    const auto* cached = Hearth::Engine::Singleton::Find<Cached<Table>>();
    return cached ? cached->Content : Preload<Table>();
  }

  // For the game's own reads, which follow the preload and so neither build nor fail.
  template <class Table>
  static const Table& GetCsv() {
    return Load<Table>();
  }

  // Builds the table anew. References into the one it replaces stay valid.
  template <class Table>
  static const Table& Preload() {
    auto cached = std::make_unique<Cached<Table>>();
    Build(typeid(Table), [&](Com::Orvan::Vode::Csv::Sheet& sheet) { cached->Content.Convert(sheet); });
    return Hearth::Engine::Singleton::Provide<Cached<Table>>(std::move(cached)).Content;
  }

 private:
  template <class Table>
  struct Cached {
    Table Content;
  };

  static void BuildAll(std::vector<std::string>& faults);
  static void Build(const std::type_info& table, const std::function<void(Com::Orvan::Vode::Csv::Sheet&)>& convert);
};

}  // namespace Game::Scripts::AssetLoader

namespace Com::Orvan::Vode {
using Game::Scripts::AssetLoader::VodeLoader;
}
