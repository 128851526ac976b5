#pragma once
// A file read and written at byte offsets.
//
//   ui::ByteFile f;
//   if (f.Open(path)) {                 // creates a missing file, truncates nothing
//       std::uint8_t tag[2];
//       if (f.ReadAt(0, tag, 2)) ...    // false when fewer bytes are there
//       f.WriteAt(20, bytes, 8);        // extends the file if needed, never shortens it
//   }                                   // closed by Close() or the destructor
//
// Every call reports failure by returning false; nothing throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace ui {

class ByteFile {
public:
    ByteFile() = default;
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    bool Open(const std::filesystem::path& path);
    std::int64_t Size() const;  // -1 when unknown
    bool ReadAt(std::int64_t offset, void* data, std::size_t length) const;
    bool WriteAt(std::int64_t offset, const void* data, std::size_t length);
    bool Close();

private:
    int fd_ = -1;
};

}  // namespace ui
