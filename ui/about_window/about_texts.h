#pragma once
// The fixed texts of the about window: the licence agreement, the author's
// contact lines and the advertisement of the author's other reference.
#include <QString>

namespace ui {

QString AboutTitle();        // "Тарвелина v.1.1"
QString AboutVersionDate();  // "от 27.02.2006 г."
QString LicenceAgreement();  // a heading line and paragraphs, lines ended by "\r\n"
QString AuthorLine();        // the word for author and the author's name
QString AuthorEmail();
QString AdvertHeading();  // one line addressed to the readers
QString AdvertText();     // a few lines on the other reference and where to get it

}  // namespace ui
