#pragma once
// Fixtures shared by the picture-file tests: a scratch folder and hand-made streams.

#include <QTemporaryDir>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink::test {

inline std::string DataFile(const char* name) {
    return std::string(INK_TEST_DATA_DIR) + "/" + name;
}

class ScratchDir {
  public:
    std::string path(const std::string& name) const {
        return dir_.path().toStdString() + "/" + name;
    }
    std::string root() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
};

inline void WriteBytes(const std::string& path, const Bytes& data) {
    WriteFileAtomically(path, data);
}

// A 2 x 2 GIF: red, green / blue, and a transparent fourth pixel.
inline Bytes TinyGif() {
    return {'G',  'I', 'F', '8', '9',  'a', 2,    0,    2,    0,    0xF1, 0,   0,
            0xFF, 0,   0,   0,   0xFF, 0,   0,    0,    0xFF, 0,    0,    0,   0x21,
            0xF9, 4,   1,   0,   0,    3,   0,    0x2C, 0,    0,    0,    0,   2,
            0,    2,   0,   0,   2,    4,   0x04, 0x43, 0x71, 0x05, 0,    0x3B};
}

}  // namespace ink::test
