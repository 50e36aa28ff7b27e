/*
 * Implements the byte sources that decoders pull from. MemoryInput copies from a buffer it refers
 * to but does not own and moves a position forward. FileInput opens a regular file by descriptor,
 * takes its length from fstat and reads in a loop until it has enough bytes or hits end of file.
 * ByteReader works on either source: it refills a fixed buffer and throws the format's
 * "incomplete" error when a read needs bytes the input lacks. PeekStart and ReadAll size their
 * buffers from the input's known length. PeekStart rewinds afterwards, so decoding can start again
 * at byte zero.
 */
#include "U_Main/files/picture_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ink {

void PictureInput::readExactly(uint8_t* out, size_t count) {
    // read throws on errors itself, so a short count here can only mean the input ended.
    if (read(out, count) != count)
        throw PictureError("The picture is incomplete: " + name() + " ends too early.");
}

size_t MemoryInput::read(uint8_t* out, size_t count) {
    // position_ never passes data_.size(), so the subtraction cannot wrap; at the end n is 0 and
    // nothing is copied.
    const size_t n = std::min(count, data_.size() - position_);
    if (n > 0) std::memcpy(out, data_.data() + position_, n);
    position_ += n;
    return n;
}

FileInput::FileInput(const std::string& path) : path_(path) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw PictureError("Cannot open " + path + ": " + std::strerror(errno) + ".");
    struct stat status {};
    // fstat works on the open descriptor, so the file that is checked is the one that will be
    // read.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        // If fstat failed, `status` is still zeroed, so this is false and the message for a file
        // that is not regular is used.
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd_);
        fd_ = -1;
        throw PictureError(
            "Cannot open " + path +
            (folder ? ": it is a folder, not a picture file." : ": it is not a regular file."));
    }
    // After the checks, the flags are set back to blocking, so later reads wait for data as usual.
    size_ = static_cast<uint64_t>(status.st_size);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

FileInput::~FileInput() {
    if (fd_ >= 0) ::close(fd_);
}

size_t FileInput::read(uint8_t* out, size_t count) {
    size_t done = 0;
    // A read may return fewer bytes than asked; only end of file (n == 0) stops the loop early, so
    // a short total means the file ended.
    while (done < count) {
        const ssize_t n = ::read(fd_, out + done, count - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw PictureError("Cannot read " + path_ + ": " + std::strerror(errno) + ".");
        }
        done += static_cast<size_t>(n);
    }
    return done;
}

void FileInput::rewind() {
    // lseek returns the new offset, so any value other than 0 means it failed.
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw PictureError("Cannot read " + path_ + ": " + std::strerror(errno) + ".");
}

bool ByteReader::refill() {
    // consumed_ counts every byte ever loaded, so position() is consumed_ minus the unread bytes.
    // After loads of 16384 and 100 bytes with next_ at 40, that is 16484 - 60 = 16424.
    next_ = 0;
    end_ = input_.read(buffer_, sizeof buffer_);
    consumed_ += end_;
    return end_ > 0;
}

void ByteReader::incomplete() const {
    throw PictureError(std::string("This ") + format_ + " picture is damaged or incomplete: " +
                       input_.name() + " ends before the picture does.");
}

uint8_t ByteReader::u8() {
    if (next_ == end_ && !refill()) incomplete();
    return buffer_[next_++];
}

uint16_t ByteReader::u16() {
    const uint16_t low = u8();
    // Little-endian: the first byte read is the low one, and it is read in its own statement, so
    // the order is fixed. The bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(low | (u8() << 8));
}

uint32_t ByteReader::u32() {
    const uint32_t low = u16();
    return low | (static_cast<uint32_t>(u16()) << 16);
}

void ByteReader::skip(uint64_t count) {
    while (count > 0) {
        if (next_ == end_ && !refill()) incomplete();
        // n is at least 1 here, because refill returns true only when it loaded bytes.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, end_ - next_));
        next_ += n;
        count -= n;
    }
}

bool ByteReader::atEnd() {
    return next_ == end_ && !refill();
}

Bytes PeekStart(PictureInput& input, size_t count) {
    // The buffer starts at the smaller of `count` and the input length, then is cut down to the
    // bytes actually read.
    Bytes start(static_cast<size_t>(std::min<uint64_t>(count, input.size())));
    start.resize(input.read(start.data(), start.size()));
    input.rewind();
    return start;
}

Bytes ReadAll(PictureInput& input, uint64_t limit) {
    // The check uses the declared size, so an input that is too large is refused before anything
    // is allocated.
    if (input.size() > limit)
        throw PictureError("Cannot read " + input.name() + ": it is larger than " +
                           std::to_string(limit) + " bytes.");
    Bytes data(static_cast<size_t>(input.size()));
    data.resize(input.read(data.data(), data.size()));
    return data;
}

}  // namespace ink
