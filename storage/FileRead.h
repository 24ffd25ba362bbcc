#pragma once
// Reading the game's files so that no file can make the program wait or fill
// its memory: only a regular file is opened (a folder, a named pipe or a
// device is refused by its type first), and a reader never asks for more
// bytes than its format holds. Plain C++ so the fuzz targets build it alone;
// a format's reader takes any ByteSource, so they feed it from memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace storage {

// Why a file could not be read at all.
struct FileProblem {
    enum Kind {
        None,
        Missing,     // no such file
        Folder,      // a folder stands under the name
        Special,     // a named pipe, a device or a socket: never opened
        CannotOpen,  // `error` says why
        CannotRead,  // `error` says why
    };
    Kind kind = None;
    int error = 0;  // the system's error number, where there is one

    explicit operator bool() const { return kind != None; }
};

// What the player reads, in Russian (UTF-8): "файл не найден" and the like.
std::string DescribeFileProblem(const FileProblem& problem);
// The system's error number in Russian words ("на диске нет места", ...).
std::string SystemErrorText(int error);

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `into`: how many, 0 at the end, -1 on a failure
    // (then `error` holds the system's error number).
    virtual std::ptrdiff_t ReadSome(std::uint8_t* into, std::size_t size) = 0;
    int error = 0;
};

// Bytes already in memory: the fuzz targets' and the tests' file.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::ptrdiff_t ReadSome(std::uint8_t* into, std::size_t size) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// A file opened for reading only when it is a regular file, a symbolic link
// to one included. Its type is looked at before opening, since opening a pipe
// waits for a writer and opening a device may act on it, and again on the
// opened file, in case the name was given to something else in between.
class RegularFile final : public ByteSource {
public:
    explicit RegularFile(const std::string& path);  // the name as the system spells it
    ~RegularFile() override;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // None when the file is open.
    const FileProblem& Problem() const { return problem_; }
    std::ptrdiff_t ReadSome(std::uint8_t* into, std::size_t size) override;
    // Its size when it was opened, so a reader can refuse a file too large
    // before reading any of it.
    std::uint64_t SizeAtOpen() const { return sizeAtOpen_; }

private:
    FileProblem problem_;
    std::uint64_t sizeAtOpen_ = 0;
#ifdef _WIN32
    void* stream_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Reads until `limit` bytes are in or the source ends; `got` is how many.
// False on a failure (the source's `error` says which).
bool ReadUpTo(ByteSource& source, std::uint8_t* into, std::size_t limit, std::size_t& got);

}  // namespace storage
