/*
 * Turns a file name or a block of memory into bytes for the format readers, and failures into text
 * for the player. A RegularFile does its checking and opening in the constructor and leaves either
 * an open file or a problem; after that ReadUpTo pulls bytes through ReadSome until it has enough
 * or the source ends. Ask Problem() before reading: a file that did not open gives 0 bytes, just
 * as an empty one does. Failures while reading take another way, as -1 with the number in the
 * source's `error`.
 */
#include "FileRead.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <cstdio>
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Localized.h"
#endif

namespace storage {

std::string SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        // Not every system defines EDQUOT, hence the guard; a used-up quota reads to the player as
        // a full disk.
        case EDQUOT:
#endif
            return engine::Localized("storage", "на диске нет места");
        case EFBIG: return engine::Localized("storage", "файл превысил наибольший допустимый размер");
        case EACCES:
        case EPERM: return engine::Localized("storage", "нет прав доступа");
        case EROFS: return engine::Localized("storage", "диск доступен только для чтения");
        case ENOENT: return engine::Localized("storage", "файл или папка не найдены");
        case ENOTDIR: return engine::Localized("storage", "часть пути не является папкой");
        case EISDIR: return engine::Localized("storage", "это папка, а не файл");
        case EIO: return engine::Localized("storage", "ошибка ввода-вывода: диск неисправен или отключён");
        case ENAMETOOLONG: return engine::Localized("storage", "слишком длинное имя файла");
#ifdef ELOOP
        case ELOOP: return engine::Localized("storage", "символические ссылки замкнуты в круг");
#endif
        case EMFILE:
        case ENFILE: return engine::Localized("storage", "открыто слишком много файлов");
        case EBUSY: return engine::Localized("storage", "файл занят");
        case ENOMEM: return engine::Localized("storage", "не хватает памяти");
        case EEXIST: return engine::Localized("storage", "файл с таким именем уже есть");
        // Where EWOULDBLOCK equals EAGAIN, a second label with the same value would not compile,
        // so it is added only when the two differ. Files are opened with O_NONBLOCK, which is how
        // a read can end in this error.
        case EAGAIN:
#if defined(EWOULDBLOCK) && EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return engine::Localized("storage", "файл не отдаёт данные сразу: это не обычный файл на диске");
        case EXDEV: return engine::Localized("storage", "файлы лежат на разных дисках");
        default: return engine::WithArgs(engine::Localized("storage", "системная ошибка %1"), {std::to_string(error)});
    }
}

std::string DescribeFileProblem(const FileProblem& problem) {
    switch (problem.kind) {
        case FileProblem::None: return {};
        case FileProblem::Missing: return engine::Localized("storage", "файл не найден");
        case FileProblem::Folder: return engine::Localized("storage", "это папка, а не файл");
        case FileProblem::Special: return engine::Localized("storage", "это не обычный файл, а канал, устройство или сокет");
        case FileProblem::CannotOpen: return engine::Localized("storage", "файл не удалось открыть: ") + SystemErrorText(problem.error);
        case FileProblem::CannotRead: return engine::Localized("storage", "файл не удалось прочитать: ") + SystemErrorText(problem.error);
    }
    // Reached only by a kind outside the enum; with no default label above, the compiler can warn
    // when a new kind has no text.
    return {};
}

std::ptrdiff_t MemorySource::ReadSome(std::uint8_t* into, std::size_t size) {
    const std::size_t n = size < bytes_.size() ? size : bytes_.size();
    // An empty span may have a null data(), which memcpy must not be given even for 0 bytes.
    if (n) std::memcpy(into, bytes_.data(), n);
    bytes_ = bytes_.subspan(n);
    return static_cast<std::ptrdiff_t>(n);
}

// One ReadSome may bring less than asked, so only 0 counts as the end. With 5 bytes in memory and
// a limit of 8, the first call gives 5, the second gives 0, and the result is true with `got` 5: a
// short source is no failure, and the caller must compare `got` itself. After a failure `got`
// still counts what arrived before it.
bool ReadUpTo(ByteSource& source, std::uint8_t* into, std::size_t limit, std::size_t& got) {
    got = 0;
    while (got < limit) {
        const std::ptrdiff_t n = source.ReadSome(into + got, limit - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

#ifdef _WIN32

RegularFile::RegularFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A status that could not be determined does not count as existing either, so it ends up as
    // Missing too.
    if (!std::filesystem::exists(status)) {
        problem_ = {FileProblem::Missing, ENOENT};
        return;
    }
    if (std::filesystem::is_directory(status)) {
        problem_ = {FileProblem::Folder, 0};
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem_ = {FileProblem::Special, 0};
        return;
    }
    sizeAtOpen_ = std::filesystem::file_size(path, error);
    stream_ = std::fopen(path.c_str(), "rb");
    if (!stream_) problem_ = {FileProblem::CannotOpen, errno};
}

RegularFile::~RegularFile() {
    if (stream_) std::fclose(static_cast<std::FILE*>(stream_));
}

std::ptrdiff_t RegularFile::ReadSome(std::uint8_t* into, std::size_t size) {
    if (!stream_) return 0;
    auto* stream = static_cast<std::FILE*>(stream_);
    const std::size_t n = std::fread(into, 1, size, stream);
    // Bytes that came before an error are handed over first; -1 is returned only when none came.
    // The stream tells that it failed but not why, so EIO stands for every cause.
    if (n == 0 && std::ferror(stream)) {
        error = EIO;
        return -1;
    }
    return static_cast<std::ptrdiff_t>(n);
}

#else

namespace {

FileProblem ProblemOfType(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {FileProblem::Folder, 0};
    return {FileProblem::Special, 0};
}

}  // namespace

RegularFile::RegularFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link whose target is gone gives ENOENT and counts as Missing.
    if (::stat(path.c_str(), &info) != 0) {
        problem_ = {errno == ENOENT ? FileProblem::Missing : FileProblem::CannotOpen, errno};
        return;
    }
    problem_ = ProblemOfType(info.st_mode);
    if (problem_) return;
    // Not blocking: should a pipe have taken the name since, opening it does
    // not wait for a writer; the second look below then refuses it.
    int fd = -1;
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem_ = {errno == ENOENT ? FileProblem::Missing : FileProblem::CannotOpen, errno};
        return;
    }
    if (::fstat(fd, &info) != 0) {
        // errno is stored before close, which may overwrite it.
        problem_ = {FileProblem::CannotOpen, errno};
        ::close(fd);
        return;
    }
    // Judged by the descriptor, not the name, so this answer holds for the very file that will be
    // read.
    problem_ = ProblemOfType(info.st_mode);
    if (problem_) {
        ::close(fd);
        return;
    }
    sizeAtOpen_ = static_cast<std::uint64_t>(info.st_size);
    // Handed over only after the last check: the refusals above close `fd` themselves, and the
    // destructor then finds -1 and does not close it again.
    fd_ = fd;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::ptrdiff_t RegularFile::ReadSome(std::uint8_t* into, std::size_t size) {
    if (fd_ < 0) return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, into, size);
        if (n >= 0) return n;
        // A signal that interrupts the read before any byte came is no failure; the read is simply
        // tried again.
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

#endif

}  // namespace storage
