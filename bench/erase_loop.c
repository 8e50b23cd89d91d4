/* A bare erase loop in plain C, the reference the script benchmark holds `dravik erase` against
 * on many small files.  It does only the steps each file needs and nothing else: no listing, no
 * prompts, no read-back, no report.
 *
 * Usage: erase_loop FILE...     erases the files named
 *        erase_loop FOLDER      erases every regular file directly in FOLDER (the folder stays)
 *
 * 32 threads take the files in turn; for each file:
 *   open it without following a link (O_RDWR | O_NOFOLLOW | O_CLOEXEC), fstat it, overwrite its
 *   whole length with spaces (pwrite, short writes continued), fdatasync, close, rename it to a
 *   random decimal name in the same folder that replaces nothing (renameat2 RENAME_NOREPLACE,
 *   drawing again while the name exists), and unlink that name.
 * Prints nothing on success.  Exit status: 0 every file erased, 1 a file failed (each failure is
 * said on standard error), 2 a command line it cannot use or no files to erase. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { THREADS = 32, CHUNK = 1 << 20, MAX_DRAWS = 1000 };

static char **paths;
static size_t path_count;
static atomic_size_t next_path;
static atomic_int failures;
/* The spaces written: one chunk, shared read-only by every thread. */
static char spaces[CHUNK];

static void usage(const char *why)
{
    fprintf(stderr, "erase_loop: %s\nusage: erase_loop FILE... | erase_loop FOLDER\n", why);
    exit(2);
}

static void fail(const char *path, const char *step, int err)
{
    fprintf(stderr, "erase_loop: %s: %s: %s\n", path, step, strerror(err));
    atomic_fetch_add(&failures, 1);
}

static uint64_t next_random(uint64_t *state)
{
    /* splitmix64 */
    uint64_t z = (*state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

/* Overwrites, flushes, renames and unlinks one file; 0 when it is gone. */
static int erase_one(const char *path, uint64_t *state, char *renamed, size_t renamed_size)
{
    int fd = open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        fail(path, "open", errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        fail(path, "fstat", errno);
        close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(path, "fstat", EINVAL);
        close(fd);
        return -1;
    }
    off_t done = 0;
    while (done < st.st_size) {
        size_t want = (size_t)(st.st_size - done) < sizeof spaces ? (size_t)(st.st_size - done) : sizeof spaces;
        ssize_t n = pwrite(fd, spaces, want, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(path, "pwrite", n < 0 ? errno : EIO);
            close(fd);
            return -1;
        }
        done += n;
    }
    if (fdatasync(fd) != 0) {
        fail(path, "fdatasync", errno);
        close(fd);
        return -1;
    }
    if (close(fd) != 0) {
        fail(path, "close", errno);
        return -1;
    }

    /* The new name goes in the same folder: everything up to the last slash is kept. */
    const char *slash = strrchr(path, '/');
    size_t folder_len = slash ? (size_t)(slash - path) + 1 : 0;
    memcpy(renamed, path, folder_len);
    for (int draw = 0;; draw++) {
        snprintf(renamed + folder_len, renamed_size - folder_len, "%llu",
                 (unsigned long long)(next_random(state) % 10000000000000000000ULL));
        if (renameat2(AT_FDCWD, path, AT_FDCWD, renamed, RENAME_NOREPLACE) == 0)
            break;
        if (errno != EEXIST || draw + 1 >= MAX_DRAWS) {
            fail(path, "renameat2", errno);
            return -1;
        }
    }
    if (unlink(renamed) != 0) {
        fail(renamed, "unlink", errno);
        return -1;
    }
    return 0;
}

static void *worker(void *arg)
{
    uint64_t state;
    if (getrandom(&state, sizeof state, 0) != (ssize_t)sizeof state)
        state = (uint64_t)time(NULL) ^ (uint64_t)(uintptr_t)arg;
    state ^= (uint64_t)(uintptr_t)arg << 32;
    size_t longest = 0;
    char *renamed = NULL;
    for (;;) {
        size_t i = atomic_fetch_add(&next_path, 1);
        if (i >= path_count)
            break;
        size_t need = strlen(paths[i]) + 24;
        if (need > longest) {
            free(renamed);
            renamed = malloc(need);
            if (!renamed) {
                fail(paths[i], "malloc", ENOMEM);
                longest = 0;
                continue;
            }
            longest = need;
        }
        erase_one(paths[i], &state, renamed, longest);
    }
    free(renamed);
    return NULL;
}

/* Every regular file directly in the folder, as "FOLDER/NAME". */
static void list_folder(const char *folder)
{
    DIR *dir = opendir(folder);
    if (!dir) {
        fprintf(stderr, "erase_loop: %s: %s\n", folder, strerror(errno));
        exit(1);
    }
    size_t capacity = 1024;
    paths = malloc(capacity * sizeof *paths);
    if (!paths)
        exit(1);
    struct dirent *entry;
    while ((entry = readdir(dir))) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (path_count == capacity) {
            capacity *= 2;
            char **grown = realloc(paths, capacity * sizeof *paths);
            if (!grown)
                exit(1);
            paths = grown;
        }
        size_t len = strlen(folder) + 1 + strlen(entry->d_name) + 1;
        paths[path_count] = malloc(len);
        if (!paths[path_count])
            exit(1);
        snprintf(paths[path_count], len, "%s/%s", folder, entry->d_name);
        path_count++;
    }
    closedir(dir);
}

int main(int argc, char **argv)
{
    if (argc < 2)
        usage("no files to erase");
    struct stat st;
    if (argc == 2 && stat(argv[1], &st) == 0 && S_ISDIR(st.st_mode)) {
        list_folder(argv[1]);
        if (path_count == 0)
            usage("no regular files in the folder");
    } else {
        paths = argv + 1;
        path_count = (size_t)argc - 1;
    }
    memset(spaces, ' ', sizeof spaces);

    size_t count = path_count < THREADS ? path_count : THREADS;
    pthread_t threads[THREADS];
    size_t started = 0;
    for (; started < count; started++) {
        if (pthread_create(&threads[started], NULL, worker, (void *)(uintptr_t)(started + 1)) != 0)
            break;
    }
    if (started == 0)
        worker((void *)(uintptr_t)1);
    for (size_t t = 0; t < started; t++)
        pthread_join(threads[t], NULL);
    return atomic_load(&failures) ? 1 : 0;
}
