#include "ui/platform/code_page.h"

#include <QKeyEvent>
#include <iconv.h>

namespace ui {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in[0..inLen) into out; gives the number of bytes written, or -1.
    long Run(const char* in, std::size_t inLen, char* out, std::size_t outLen) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return -1;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        char* dst = out;
        std::size_t left = inLen;
        std::size_t room = outLen;
        if (iconv(cd_, &src, &left, &dst, &room) == static_cast<std::size_t>(-1)) return -1;
        return static_cast<long>(outLen - room);
    }

private:
    iconv_t cd_;
};

Converter& ToCodePage() {
    static Converter c("WINDOWS-1251", "UTF-16LE");
    return c;
}

Converter& FromCodePage() {
    static Converter c("UTF-16LE", "WINDOWS-1251");
    return c;
}

}  // namespace

std::optional<std::uint8_t> CharToCodePage(char16_t c) {
    const char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char out[4];
    if (ToCodePage().Run(in, 2, out, sizeof out) != 1) return std::nullopt;
    return static_cast<std::uint8_t>(out[0]);
}

char16_t CharFromCodePage(std::uint8_t code) {
    const char in[1] = {static_cast<char>(code)};
    unsigned char out[4];
    if (FromCodePage().Run(in, 1, reinterpret_cast<char*>(out), sizeof out) != 2) return u'\uFFFD';
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

std::optional<std::uint8_t> TypedCharCode(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;

    if (key == Qt::Key_Backspace) return static_cast<std::uint8_t>(ctrl ? 127 : 8);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return static_cast<std::uint8_t>(ctrl ? 10 : 13);
    if (key == Qt::Key_Escape) return static_cast<std::uint8_t>(27);
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint8_t>(key - Qt::Key_A + 1);

    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Menu:
        case Qt::Key_Pause:
        case Qt::Key_Print:
            return std::nullopt;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return std::nullopt;
    if (ctrl && !alt) return std::nullopt;  // Ctrl with a digit or sign types nothing

    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const char16_t c = text.at(0).unicode();
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    if (auto code = CharToCodePage(c)) return code;
    return static_cast<std::uint8_t>('?');
}

}  // namespace ui
