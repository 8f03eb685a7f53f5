// Preloaded into a game, turns its data folder read-only under it, as a disk that the system remounts read-only does:
// while the file named by READ_ONLY_SWITCH exists, every write to a file in READ_ONLY_FOLDER fails with EROFS, through
// a descriptor opened before as well as through a new one. A file system itself cannot be remounted read-only while a
// file on it is open for writing, and the game keeps its databases open.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static int IsSwitchedOn(void) {
  const char* on = getenv("READ_ONLY_SWITCH");
  struct stat status;
  return on && stat(on, &status) == 0;
}

static int IsInFolder(const char* path) {
  const char* folder = getenv("READ_ONLY_FOLDER");
  if (!folder || !path) return 0;
  const size_t length = strlen(folder);
  return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

static int IsRefusedFile(int fd) {
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return IsInFolder(path) && IsSwitchedOn();
}

static int IsRefusedPath(int directory, const char* path) {
  char whole[8200];
  if (path[0] != '/') {
    char base[4096];
    if (directory == AT_FDCWD) {
      if (!getcwd(base, sizeof base)) return 0;
    } else {
      char link[64];
      snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
      const ssize_t length = readlink(link, base, sizeof base - 1);
      if (length < 0) return 0;
      base[length] = '\0';
    }
    snprintf(whole, sizeof whole, "%s/%s", base, path);
    path = whole;
  }
  return IsInFolder(path) && IsSwitchedOn();
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))
#define REFUSE(test) \
  if (test) {        \
    errno = EROFS;   \
    return -1;       \
  }

static int IsWriting(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }

ssize_t write(int fd, const void* data, size_t size) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(write)(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(pwrite)(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(pwrite64)(fd, data, size, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(writev)(fd, parts, count);
}

int ftruncate(int fd, off_t size) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(ftruncate)(fd, size);
}

int ftruncate64(int fd, off64_t size) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(ftruncate64)(fd, size);
}

int fallocate(int fd, int mode, off_t at, off_t size) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(fallocate)(fd, mode, at, size);
}

int fsync(int fd) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(fsync)(fd);
}

int fdatasync(int fd) {
  REFUSE(IsRefusedFile(fd));
  return NEXT(fdatasync)(fd);
}

// The mode that follows the flags of a call that creates a file.
#define MODE_AFTER(flags)                                                             \
  ({                                                                                  \
    va_list rest;                                                                     \
    va_start(rest, flags);                                                            \
    const mode_t mode = ((flags) & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0; \
    va_end(rest);                                                                     \
    mode;                                                                             \
  })

static int OpenAt(int directory, const char* path, int flags, mode_t mode) {
  REFUSE(IsWriting(flags) && IsRefusedPath(directory, path));
  return NEXT(openat)(directory, path, flags, mode);
}

int open(const char* path, int flags, ...) { return OpenAt(AT_FDCWD, path, flags, MODE_AFTER(flags)); }
int open64(const char* path, int flags, ...) { return OpenAt(AT_FDCWD, path, flags, MODE_AFTER(flags)); }
int openat(int directory, const char* path, int flags, ...) {
  return OpenAt(directory, path, flags, MODE_AFTER(flags));
}
int openat64(int directory, const char* path, int flags, ...) {
  return OpenAt(directory, path, flags, MODE_AFTER(flags));
}

int unlink(const char* path) {
  REFUSE(IsRefusedPath(AT_FDCWD, path));
  return NEXT(unlink)(path);
}

int unlinkat(int directory, const char* path, int flags) {
  REFUSE(IsRefusedPath(directory, path));
  return NEXT(unlinkat)(directory, path, flags);
}

int rename(const char* from, const char* to) {
  REFUSE(IsRefusedPath(AT_FDCWD, from) || IsRefusedPath(AT_FDCWD, to));
  return NEXT(rename)(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
  REFUSE(IsRefusedPath(fromDirectory, from) || IsRefusedPath(toDirectory, to));
  return NEXT(renameat)(fromDirectory, from, toDirectory, to);
}

int mkdir(const char* path, mode_t mode) {
  REFUSE(IsRefusedPath(AT_FDCWD, path));
  return NEXT(mkdir)(path, mode);
}
