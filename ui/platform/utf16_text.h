#pragma once
// The bridge between the catalogue's UTF-16 texts and Qt's: both hold UTF-16
// code units, so the texts pass over unchanged, unit for unit.
#include <QString>
#include <string_view>

namespace ui {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A QString over the text's own units, without a copy. Only for texts that
// outlive every copy of the QString and never change, as the catalogue's
// static texts do; a QString copies the units before it changes them.
inline QString ToStaticQString(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A view of the string's units; valid while the string lives unchanged.
inline std::u16string_view ToView(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace ui
