#include "ui/main_window/window_size_file.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ui/platform/byte_file.h"

namespace ui {
namespace {

static_assert(std::endian::native == std::endian::little, "Form.dat is read and written as little-endian");

constexpr std::int64_t RecordLength = 28;
constexpr std::int64_t WidthOffset = 0;
constexpr std::int64_t HeightOffset = 20;

enum WidthTag : std::uint16_t { Integer16 = 2, Integer32 = 3, Single = 4, Double = 5 };

template <typename T>
bool Read(const ByteFile& file, std::int64_t offset, T& value) {
    return file.ReadAt(offset, &value, sizeof value);
}

// A value of type T at the offset, widened to a double.
template <typename T>
std::optional<double> ReadWidened(const ByteFile& file, std::int64_t offset) {
    T value;
    if (!Read(file, offset, value)) return std::nullopt;
    return static_cast<double>(value);
}

// Narrows to a float; a value beyond the float range becomes an infinity,
// which the window refuses.
float ToFloat(double v) {
    if (std::isnan(v) || std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace

std::filesystem::path DefaultFormDatPath() {
    // The link names the executable byte for byte; Qt's own path is a text,
    // which loses a folder name that is not UTF-8.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) {
        // Without /proc: Qt's path, as long as it names an existing folder.
        program = std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
        if (!program.is_absolute() || !std::filesystem::is_directory(program.parent_path(), error)) return {};
    }
    return program.parent_path() / "Form.dat";
}

std::optional<StoredWindowSize> CreateOrReadWindowSize(const std::filesystem::path& path) {
    ByteFile file;
    // A file that may be read but not written (locked, or another user's)
    // still gives its size; only closing the window then cannot store one.
    if (!file.Open(path) && !file.OpenForReading(path)) return std::nullopt;
    if (file.Size() < RecordLength) return std::nullopt;

    std::uint16_t tag = 0;
    if (!Read(file, WidthOffset, tag)) return std::nullopt;
    const std::int64_t value = WidthOffset + sizeof tag;
    std::optional<double> width;
    switch (tag) {
        case Integer16:
            width = ReadWidened<std::int16_t>(file, value);
            break;
        case Integer32:
            width = ReadWidened<std::int32_t>(file, value);
            break;
        case Single:
            width = ReadWidened<float>(file, value);
            break;
        case Double:
            width = ReadWidened<double>(file, value);
            break;
        default:
            return std::nullopt;
    }
    if (!width) return std::nullopt;
    double height = 0;
    if (!Read(file, HeightOffset, height)) return std::nullopt;
    return StoredWindowSize{ToFloat(*width), ToFloat(height)};
}

bool WriteWindowSize(const std::filesystem::path& path, float width, float height) {
    std::array<unsigned char, 6> widthField{};
    const std::uint16_t tag = Single;
    std::memcpy(widthField.data(), &tag, sizeof tag);
    std::memcpy(widthField.data() + sizeof tag, &width, sizeof width);
    const double wideHeight = height;

    ByteFile file;
    if (!file.Open(path)) return false;
    if (!file.WriteAt(WidthOffset, widthField.data(), widthField.size())) return false;
    if (!file.WriteAt(HeightOffset, &wideHeight, sizeof wideHeight)) return false;
    return file.Close();
}

}  // namespace ui
