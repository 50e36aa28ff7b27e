#pragma once
// Where a picture's bytes come from: a file read piece by piece, or bytes already in memory (a
// download). Decoders pull from it, so a file is never held whole in memory, and they know its
// length before they commit memory to the size its header declares.

#include <cstdint>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {

class PictureInput {
  public:
    virtual ~PictureInput() = default;
    // Up to `count` bytes into `out`; fewer only at the end. Throws PictureError on a read error.
    virtual size_t read(uint8_t* out, size_t count) = 0;
    // Back to the first byte.
    virtual void rewind() = 0;
    // The whole length, known before reading.
    virtual uint64_t size() const = 0;
    // How the input is named in messages ("photo.jpg", "the download").
    virtual std::string name() const = 0;

    // Exactly `count` bytes, or PictureError naming the picture as incomplete.
    void readExactly(uint8_t* out, size_t count);
};

class MemoryInput : public PictureInput {
  public:
    explicit MemoryInput(const Bytes& data, std::string name = "the picture")
        : data_(data), name_(std::move(name)) {}
    size_t read(uint8_t* out, size_t count) override;
    void rewind() override { position_ = 0; }
    uint64_t size() const override { return data_.size(); }
    std::string name() const override { return name_; }

  private:
    const Bytes& data_;
    size_t position_ = 0;
    std::string name_;
};

// A regular file. Opening never blocks (a FIFO or a device is refused before any read) and
// reading goes through a small buffer.
class FileInput : public PictureInput {
  public:
    explicit FileInput(const std::string& path);
    ~FileInput() override;
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    size_t read(uint8_t* out, size_t count) override;
    void rewind() override;
    uint64_t size() const override { return size_; }
    std::string name() const override { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;
};

// Sequential little-endian reading through a buffer, for the checks that walk a whole stream.
// Reading past the end throws PictureError ("incomplete").
class ByteReader {
  public:
    ByteReader(PictureInput& input, const char* format) : input_(input), format_(format) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    void skip(uint64_t count);
    uint64_t position() const { return consumed_ - (end_ - next_); }
    bool atEnd();
    [[noreturn]] void incomplete() const;

  private:
    bool refill();

    PictureInput& input_;
    const char* format_;
    uint8_t buffer_[16384];
    size_t next_ = 0, end_ = 0;
    uint64_t consumed_ = 0;  // bytes taken from the input into the buffer so far
};

// The first `count` bytes (fewer when the input is shorter), then back to the start.
Bytes PeekStart(PictureInput& input, size_t count);

// Reads a whole input into memory, refusing one longer than `limit` bytes before reading it.
Bytes ReadAll(PictureInput& input, uint64_t limit);

}  // namespace ink
