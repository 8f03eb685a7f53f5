// hearth-admin: the operator's side of the local services.
#include <iostream>

#include "engine/core/singleton.h"
#include "gamedata/vode_loader.h"
#include "platform/local/admin.h"

int main(int argc, char** argv) {
  using namespace Com::Orvan::Vode;
  // The source of the tables is set before the command runs, so that whatever it looks up is read
  // from HEARTH_TABLE_DIR.
  VodeLoader::SetSource(Csv::FolderSource(HEARTH_TABLE_DIR));
  const int status = Hearth::Platform::RunAdmin({argv + 1, argv + argc}, std::cout, std::cerr);
  Hearth::Engine::Singleton::Reset();
  return status;
}
