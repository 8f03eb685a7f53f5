/*
 * Owns the local services of a test, lets it close and reopen them on a folder, and removes what
 * they left on disk. Reopen notes where each folder's record lies, which the destructor needs
 * because that place is cleaned separately from the temporary folder.
 */
#include "support/services_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/local/local_store.h"
#include "platform/service_error.h"

namespace Hearth::Testing {

ServicesFixture::ServicesFixture() { _services.emplace().Provide(); }

ServicesFixture::~ServicesFixture() {
  Close();
  if (!_directory.empty()) std::filesystem::remove_all(_directory);
  // With those that a new save in the same place set aside.
  for (const std::filesystem::path& record : _records) {
    // With an error code a missing folder just ends the loop instead of throwing out of a
    // destructor.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(record.parent_path().parent_path(), error)) {
      // Matches by prefix: for a record in store/ab, both store/ab and store/ab-old go.
      if (entry.path().filename().string().starts_with(record.parent_path().filename().string())) {
        std::filesystem::remove_all(entry.path(), error);
      }
    }
  }
}

std::string ServicesFixture::Contents(const std::string& file) {
  std::ifstream stream(PathOf(file), std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void ServicesFixture::Write(const std::string& file, const std::string& contents) {
  std::ofstream(PathOf(file), std::ios::binary | std::ios::trunc) << contents;
}

const std::filesystem::path& ServicesFixture::Directory() {
  if (_directory.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "hearth-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    _directory = pattern;
  }
  return _directory;
}

void ServicesFixture::Reopen() { Reopen(Directory()); }

void ServicesFixture::Reopen(const std::filesystem::path& directory) {
  Close();
  // Made first, as the services make it, so that its place is named as theirs is.
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path record = Platform::LocalStore::RecordPath(directory);
  if (std::ranges::find(_records, record) == _records.end()) _records.push_back(record);
  _services.emplace(directory).Provide();
}

void ServicesFixture::Close() {
  // The singletons go before the services they may still be using.
  Engine::Singleton::Reset();
  _services.reset();
}

std::string ServicesFixture::Refusal() {
  try {
    // Tries a second opening of the same folder; if it succeeds, it closes again at the end of the
    // block.
    Platform::LocalServices second(Directory());
  } catch (const Platform::ServiceError& failure) {
    return failure.what();
  }
  return "opened";
}

}  // namespace Hearth::Testing
