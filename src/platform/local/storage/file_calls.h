// The calls by which the storage layer, and SQLite beneath it, change the files of the data folder. Each passes a hook
// that a test may set to fail it as a failing disk does; the game sets none.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Hearth::Platform::FileCalls {

// Lock is a lock that SQLite takes on one of its files: one that fails is as if another process held it. SyncFolder is
// the sync of a folder, whose path the hook is given. Open is SQLite's opening of a file to write it: one that fails
// has the file open to be read only, as SQLite opens one that the system refuses to write.
enum class Call { Write, Sync, Rename, Close, Lock, SyncFolder, Open };

// The errno with which the call on the file at `path` fails, or 0 to make it. Called on any thread, so it guards what
// it counts.
using Fault = std::function<int(Call call, const std::filesystem::path& path)>;
// Until the next one; an empty one ends it. SQLite's files pass it from the next connection that opens them on.
void SetFault(Fault fault);

// Each is the system call of its name; `path` names its file to the hook.
ssize_t Write(int handle, const void* data, std::size_t size, const std::filesystem::path& path);
int Sync(int handle, const std::filesystem::path& path);
int Close(int handle, const std::filesystem::path& path);
// renameat2 with its flags.
int Rename(const std::filesystem::path& from, const std::filesystem::path& to, unsigned flags = 0);

// A name that is made, renamed or removed in a folder lasts through a power cut only once the folder is synced: until
// then the disk may bring back the old file, or none. A file system that cannot sync a folder is taken to keep its
// names without it.
int SyncFolder(const std::filesystem::path& folder);

// A failure of these is a std::filesystem::filesystem_error, as std::filesystem's own are.
void SyncFolderOrThrow(const std::filesystem::path& folder);
void RenameOrThrow(const std::filesystem::path& from, const std::filesystem::path& to);
// A draft made anew with a mode of 0600, open to write: what lies at its name, as a file or a link that a kill or
// another program left there, is removed first and never followed. -1 with errno where it cannot be made, as where a
// folder is there.
int CreateAnew(const std::filesystem::path& path);
// A copy with a mode of 0600 that the disk holds whole before it returns, made anew as a draft is.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Writes `text` under another name and then puts it in place of the file, so that a failure leaves the file as it
// was, and one that fails leaves nothing beside it. A folder that cannot be synced after it is logged: the file is in
// place for this run, and may be found as it was after a power cut.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Hearth::Platform::FileCalls
