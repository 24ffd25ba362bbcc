#pragma once
// Opening the program's web and mail addresses, and showing them.

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace ui {

// An address as a caption shows it: without its scheme and trailing slash.
inline QString WithoutScheme(const char* address) {
    QString text = QString::fromUtf8(address);
    const qsizetype scheme = text.indexOf(QStringLiteral("://"));
    if (scheme >= 0) text.remove(0, scheme + 3);
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

// Hands the address to the desktop (browser or mail program). When nothing
// can open it, nothing is reported and nothing changes.
inline void OpenLink(const QUrl& address) { (void)QDesktopServices::openUrl(address); }

}  // namespace ui
