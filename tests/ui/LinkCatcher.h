#pragma once
// Catches the addresses the program hands to the desktop (web and mail), so
// that tests see what would open and nothing opens for real.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace uitest {

class LinkCatcher : public QObject {
    Q_OBJECT
public:
    LinkCatcher() {
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkCatcher() override {
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    static constexpr const char* Schemes[] = {"http", "https", "mailto"};
};

}  // namespace uitest
