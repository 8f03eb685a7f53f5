/*
 * Wraps the system calls that write, sync, close and rename files, so that a hook set by SetFault
 * can make them fail with an errno of its choice. The plain wrappers ask FaultOf first and report
 * as the system does, with -1 and errno; the copying and replacing functions build on them and
 * throw a filesystem_error instead. SQLite's files are reached through a VFS layer that forwards
 * to the default one and asks the same hook. That layer goes in with the first hook, so a
 * connection opened before then never asks it. The hook is shared by all threads, behind a mutex
 * and an atomic flag.
 */
#include "platform/local/storage/file_calls.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace Hearth::Platform::FileCalls {
namespace {

namespace fs = std::filesystem;

std::mutex FaultMutex;
Fault CurrentFault;
// Read without the lock on every call, so that a game without a hook pays for no more.
std::atomic<bool> IsFaulting = false;

// Returns the errno to fail with, or 0 to go ahead. The hook runs with the mutex held, so calls to
// it never overlap, and it must not itself call SetFault or a wrapper that asks it.
int FaultOf(Call call, const fs::path& path) {
  if (!IsFaulting.load(std::memory_order_acquire)) return 0;
  std::lock_guard lock(FaultMutex);
  // The hook may have been cleared between the check of the flag and the lock, so it is tested
  // again.
  return CurrentFault ? CurrentFault(call, path) : 0;
}

[[noreturn]] void ThrowFor(const char* what, const fs::path& from, const fs::path& to, int error) {
  throw fs::filesystem_error(what, from, to, std::error_code(error, std::generic_category()));
}

// SQLite's own files, through a layer over its default one that asks the hook before each open to write, write, sync
// and close, and before it grows the index beside a journal.
struct HookedFile {
  // Must stay first: SQLite knows the file by a pointer to this member, and the casts below turn
  // that pointer back into the whole HookedFile.
  sqlite3_file Base;
  sqlite3_file* Real;
  fs::path Path;
};

// Null until the first hook is set, which is also how HookSqlite knows whether the layer is in
// place.
sqlite3_vfs* RealVfs = nullptr;

sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<HookedFile*>(file)->Real; }
const fs::path& HookedPathOf(sqlite3_file* file) { return reinterpret_cast<HookedFile*>(file)->Path; }

// A full disk and a used-up quota both become SQLITE_FULL, while any other error, such as EIO,
// becomes the code of the operation that failed.
int SqliteError(int error, int ioError) { return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : ioError; }

int HookedClose(sqlite3_file* file) {
  auto* hooked = reinterpret_cast<HookedFile*>(file);
  const int error = FaultOf(Call::Close, hooked->Path);
  // The real file is closed even when the hook reports a failure, so that neither its handle nor
  // its memory leaks.
  const int result = hooked->Real->pMethods ? hooked->Real->pMethods->xClose(hooked->Real) : SQLITE_OK;
  sqlite3_free(hooked->Real);
  // SQLite frees the memory of the HookedFile without running destructors, so the path built in
  // HookedOpen is ended by hand.
  hooked->Path.~path();
  return error ? SQLITE_IOERR_CLOSE : result;
}

int HookedWrite(sqlite3_file* file, const void* data, int size, sqlite3_int64 at) {
  if (const int error = FaultOf(Call::Write, HookedPathOf(file))) return SqliteError(error, SQLITE_IOERR_WRITE);
  return RealOf(file)->pMethods->xWrite(RealOf(file), data, size, at);
}

int HookedTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int error = FaultOf(Call::Write, HookedPathOf(file))) return SqliteError(error, SQLITE_IOERR_TRUNCATE);
  return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
}

int HookedSync(sqlite3_file* file, int flags) {
  if (const int error = FaultOf(Call::Sync, HookedPathOf(file))) return SqliteError(error, SQLITE_IOERR_FSYNC);
  return RealOf(file)->pMethods->xSync(RealOf(file), flags);
}

// The rest pass straight through.
#define HEARTH_FORWARD(name, ...) RealOf(file)->pMethods->name(RealOf(file) __VA_OPT__(, ) __VA_ARGS__)
int HookedRead(sqlite3_file* file, void* data, int size, sqlite3_int64 at) {
  return HEARTH_FORWARD(xRead, data, size, at);
}
int HookedFileSize(sqlite3_file* file, sqlite3_int64* size) { return HEARTH_FORWARD(xFileSize, size); }
int HookedLock(sqlite3_file* file, int level) {
  // Whatever error the hook gives, SQLite sees a file that another connection has locked.
  if (FaultOf(Call::Lock, HookedPathOf(file))) return SQLITE_BUSY;
  return HEARTH_FORWARD(xLock, level);
}
int HookedUnlock(sqlite3_file* file, int level) { return HEARTH_FORWARD(xUnlock, level); }
int HookedCheckReservedLock(sqlite3_file* file, int* isLocked) { return HEARTH_FORWARD(xCheckReservedLock, isLocked); }
int HookedFileControl(sqlite3_file* file, int operation, void* argument) {
  return HEARTH_FORWARD(xFileControl, operation, argument);
}
int HookedSectorSize(sqlite3_file* file) { return HEARTH_FORWARD(xSectorSize); }
int HookedDeviceCharacteristics(sqlite3_file* file) { return HEARTH_FORWARD(xDeviceCharacteristics); }
// SQLite writes into the index beside a journal to grow it, and a disk that refuses the write fails the map.
int HookedShmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** mapped) {
  if (isExtending) {
    const fs::path index = fs::path(HookedPathOf(file)) += "-shm";
    struct stat status{};
    // Regions count from 0, so region 1 of 32768 bytes needs an index of 65536: one of 32768 has
    // to grow, and the hook is asked. A missing index counts as growing too.
    const bool isGrowing = stat(index.c_str(), &status) != 0 || status.st_size < std::int64_t(region + 1) * size;
    if (const int error = isGrowing ? FaultOf(Call::Write, index) : 0) {
      errno = error;
      return SQLITE_IOERR_SHMSIZE;
    }
  }
  return HEARTH_FORWARD(xShmMap, region, size, isExtending, mapped);
}
int HookedShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return HEARTH_FORWARD(xShmLock, offset, count, flags);
}
void HookedShmBarrier(sqlite3_file* file) { HEARTH_FORWARD(xShmBarrier); }
int HookedShmUnmap(sqlite3_file* file, int isDeleting) { return HEARTH_FORWARD(xShmUnmap, isDeleting); }
int HookedFetch(sqlite3_file* file, sqlite3_int64 at, int size, void** mapped) {
  return HEARTH_FORWARD(xFetch, at, size, mapped);
}
int HookedUnfetch(sqlite3_file* file, sqlite3_int64 at, void* mapped) { return HEARTH_FORWARD(xUnfetch, at, mapped); }
#undef HEARTH_FORWARD

constexpr sqlite3_io_methods HookedMethodsOf(int version) {
  return {version,
          HookedClose,
          HookedRead,
          HookedWrite,
          HookedTruncate,
          HookedSync,
          HookedFileSize,
          HookedLock,
          HookedUnlock,
          HookedCheckReservedLock,
          HookedFileControl,
          HookedSectorSize,
          HookedDeviceCharacteristics,
          HookedShmMap,
          HookedShmLock,
          HookedShmBarrier,
          HookedShmUnmap,
          HookedFetch,
          HookedUnfetch};
}

int HookedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* hooked = reinterpret_cast<HookedFile*>(file);
  // SQLite calls xClose after a failed open if the methods are set, so they stay null until
  // everything in the HookedFile is built.
  hooked->Base.pMethods = nullptr;
  auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(RealVfs->szOsFile));
  if (!real) return SQLITE_NOMEM;
  real->pMethods = nullptr;
  // A refused open becomes a read-only one instead of failing outright. SQLITE_OPEN_CREATE goes as
  // well, since it is valid only together with READWRITE, so a missing file is then not made.
  // Files without a name are not asked about.
  if ((flags & SQLITE_OPEN_READWRITE) && name && FaultOf(Call::Open, name) != 0) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  // The real VFS is passed rather than the copy registered below, whose pAppData and file size are
  // not its own.
  const int result = RealVfs->xOpen(RealVfs, name, real, flags, outFlags);
  if (result != SQLITE_OK) {
    if (real->pMethods) real->pMethods->xClose(real);
    sqlite3_free(real);
    return result;
  }
  hooked->Real = real;
  // SQLite hands over raw memory, so the path has to be constructed in place.
  new (&hooked->Path) fs::path(name ? name : "");
  // SQLite asks only for the methods of the version that a file's table names.
  static constexpr sqlite3_io_methods HookedMethods[] = {HookedMethodsOf(1), HookedMethodsOf(2), HookedMethodsOf(3)};
  // The layer claims no more than the real file offers, or it would forward through entries that
  // the real table lacks. Version 1 takes index 0, and 3 or above takes index 2.
  hooked->Base.pMethods = &HookedMethods[std::clamp(real->pMethods->iVersion, 1, 3) - 1];
  return SQLITE_OK;
}

// Made the default once, the first time a hook is set, and kept: connections that are open still use it.
void HookSqlite() {
  // Static because SQLite keeps the pointer it is registered with. The caller holds FaultMutex,
  // which guards RealVfs here.
  static sqlite3_vfs hooked{};
  if (RealVfs) return;
  RealVfs = sqlite3_vfs_find(nullptr);
  hooked = *RealVfs;
  // SQLite allocates this many bytes for each file it opens.
  hooked.szOsFile = sizeof(HookedFile);
  hooked.zName = "hearth-hooked";
  hooked.pAppData = nullptr;
  hooked.xOpen = HookedOpen;
  sqlite3_vfs_register(&hooked, 1);
}

}  // namespace

// An empty fault turns the hook off. Taking the lock waits for a hook that is running, so the old
// one is no longer in use once this returns.
void SetFault(Fault fault) {
  std::lock_guard lock(FaultMutex);
  if (fault) HookSqlite();
  IsFaulting.store(static_cast<bool>(fault), std::memory_order_release);
  CurrentFault = std::move(fault);
}

// May take fewer bytes than asked, as write does, so callers loop until all are done.
ssize_t Write(int handle, const void* data, std::size_t size, const fs::path& path) {
  if (const int error = FaultOf(Call::Write, path)) {
    errno = error;
    return -1;
  }
  return write(handle, data, size);
}

int Sync(int handle, const fs::path& path) {
  if (const int error = FaultOf(Call::Sync, path)) {
    errno = error;
    return -1;
  }
  return fsync(handle);
}

int Close(int handle, const fs::path& path) {
  const int error = FaultOf(Call::Close, path);
  // Closed whatever the hook says, so the handle is gone even after -1 and must not be closed
  // again.
  const int result = close(handle);
  if (!error) return result;
  errno = error;
  return -1;
}

// The hook is told the new name, not the old one.
int Rename(const fs::path& from, const fs::path& to, unsigned flags) {
  if (const int error = FaultOf(Call::Rename, to)) {
    errno = error;
    return -1;
  }
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

int SyncFolder(const fs::path& folder) {
  if (const int error = FaultOf(Call::SyncFolder, folder)) {
    errno = error;
    return -1;
  }
  // The parent path of a bare file name is empty, and stands for the current folder.
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return -1;
  int result = fsync(handle);
  // Some file systems refuse to sync a folder at all, and write its names as they are made.
  if (result != 0 && errno == EINVAL) result = 0;
  // close may change errno, which callers read after a failure.
  const int error = errno;
  close(handle);
  errno = error;
  return result;
}

void SyncFolderOrThrow(const fs::path& folder) {
  if (SyncFolder(folder) != 0) ThrowFor("cannot sync the folder", folder, {}, errno);
}

void RenameOrThrow(const fs::path& from, const fs::path& to) {
  if (Rename(from, to) != 0) ThrowFor("cannot rename", from, to, errno);
}

// Removes what is at the path first, so a link there goes rather than the file it leads to.
// Returns a handle that the caller closes, or -1 with errno.
int CreateAnew(const fs::path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  // One put there since is refused, not written through.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// Replaces `to` with a synced copy, but leaves syncing its folder to the caller. After a failure
// the old `to` may be gone and part of the copy may stand in its place.
void CopyFile(const fs::path& from, const fs::path& to) {
  const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) ThrowFor("cannot open", from, to, errno);
  const int target = CreateAnew(to);
  if (target < 0) {
    const int error = errno;
    close(source);
    ThrowFor("cannot create", from, to, error);
  }
  std::array<char, 1 << 16> buffer;
  int error = 0;
  while (!error) {
    const ssize_t got = read(source, buffer.data(), buffer.size());
    // Zero is the end of the file. One of 150000 bytes may come as 65536, 65536 and 18928, and
    // then 0.
    if (got <= 0) {
      if (got < 0) error = errno;
      break;
    }
    for (ssize_t done = 0; done < got && !error;) {
      const ssize_t written = Write(target, buffer.data() + done, static_cast<std::size_t>(got - done), to);
      if (written < 0) {
        error = errno;
      } else {
        done += written;
      }
    }
  }
  close(source);
  if (!error && Sync(target, to) != 0) error = errno;
  // Closed after a failure too, but the first error is the one reported.
  if (Close(target, to) != 0 && !error) error = errno;
  if (error) ThrowFor("cannot copy", from, to, error);
}

// Readers find either the old text or the new, since the draft is written beside the file and
// renamed over it. A failure before the rename leaves the old file as it was. Two calls for one
// path must not overlap, as they would share the draft.
void ReplaceFile(const fs::path& path, std::string_view text) {
  const fs::path draft = fs::path(path) += ".new";
  const int handle = CreateAnew(draft);
  if (handle < 0) ThrowFor("cannot create", draft, path, errno);
  int error = 0;
  for (std::size_t done = 0; done < text.size() && !error;) {
    const ssize_t written = Write(handle, text.data() + done, text.size() - done, draft);
    if (written < 0) {
      error = errno;
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  // Renamed before the disk holds it, the file could be found empty after a crash.
  if (!error && Sync(handle, draft) != 0) error = errno;
  if (Close(handle, draft) != 0 && !error) error = errno;
  if (!error && Rename(draft, path) != 0) error = errno;
  if (!error) {
    // The new text is already in place by now, so a failure here is logged and not thrown.
    if (SyncFolder(path.parent_path()) != 0) {
      Engine::Log::Warning("{} is written, but a power cut may still undo it: {}", path.string(), std::strerror(errno));
    }
    return;
  }
  unlink(draft.c_str());
  ThrowFor("cannot write", draft, path, error);
}

}  // namespace Hearth::Platform::FileCalls
