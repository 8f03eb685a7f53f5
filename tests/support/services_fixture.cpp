#include "support/services_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/service_error.h"

namespace Hearth::Testing {

ServicesFixture::ServicesFixture() { _services.emplace().Provide(); }

ServicesFixture::~ServicesFixture() {
  Close();
  if (!_directory.empty()) std::filesystem::remove_all(_directory);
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
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    _directory = pattern;
  }
  return _directory;
}

void ServicesFixture::Reopen() {
  Close();
  _services.emplace(Directory()).Provide();
}

void ServicesFixture::Close() {
  Engine::Singleton::Reset();
  _services.reset();
}

std::string ServicesFixture::Refusal() {
  try {
    Platform::LocalServices second(Directory());
  } catch (const Platform::ServiceError& failure) {
    return failure.what();
  }
  return "opened";
}

}  // namespace Hearth::Testing
