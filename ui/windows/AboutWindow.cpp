#include "AboutWindow.h"

#include <QCoreApplication>
#include <QBitmap>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "Clickable.h"
#include "CreditsPanel.h"
#include "Fonts.h"
#include "Language.h"
#include "LinkLabel.h"
#include "Links.h"
#include "Pictures.h"
#include "Settings.h"
#include "WindowPlacement.h"

namespace ui {

namespace {

// Tags of the link labels: what the caption is.
constexpr int WebTag = 0;
constexpr int MailTag = 1;

// A setting's text in the player's language (names and addresses have none).
QString Utf8(const char* text) { return QCoreApplication::translate("settings", text); }

// The outline: a rounded rectangle over the whole window with corner
// ellipses of CornerDiameter, drawn without smoothing so every pixel is
// either in or out.
QRegion RoundedOutline(int width, int height, int corner) {
    QBitmap bits(width, height);
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(0, 0, width, height), corner / 2.0, corner / 2.0);
    painter.end();
    return QRegion(bits);
}

}  // namespace

QStringList AboutWindow::CreditLines() {
    return {
        tr("БИМОРА версия 4.0"),
        QString(),
        QString(),
        tr("* АВТОР ПРОГРАММЫ И ИДЕИ *"),
        Utf8(settings::AuthorSurname) + QLatin1Char(' ') + Utf8(settings::AuthorGivenName) + QLatin1Char(' ') +
            Utf8(settings::AuthorPatronymic),
        QString(),
        tr("электронная почта"),
        Utf8(settings::AuthorMail),
        QString(),
        tr("адрес в интернете"),
        Utf8(settings::AuthorSiteUrl),
        Utf8(settings::SponsorGamePageUrl),
        QString(),
        tr("* ПРИЗЫ ПРЕДОСТАВЛЯЕТ *"),
        tr("компания ") + Utf8(settings::SponsorName).toUpper(),
        QString(),
        tr("электронная почта"),
        Utf8(settings::SponsorMail),
        QString(),
        tr("адрес в интернете"),
        Utf8(settings::SponsorUrl),
        QString(),
        tr("В новой версии добавлены возможности:"),
        tr("повторить ход"),
        tr("отменить  последние ходы"),
        tr("новый интерфейс"),
        tr("просмотреть игру"),
        tr("исправлены ошибки"),
        tr("8 уровней сложности"),
        tr("ВЫИГРАТЬ ПРИЗ"),
    };
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    InstallFontSubstitutes();
    LoadBuiltInPictures();
    setObjectName(QStringLiteral("fmabout"));
    setWindowTitle(tr("О игре"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);
    setAutoFillBackground(true);
    // Clicks outside the outline go to whatever lies behind the window.
    setMask(RoundedOutline(ClientWidth, ClientHeight, CornerDiameter));

    // Image1Click: the whole surface is one clickable backdrop, and the
    // contents stand on it where they stood on the window. The name, the
    // picture and the credits leave the mouse to it; the links keep their own.
    auto* surface = new Clickable(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setGeometry(rect());
    connect(surface, &Clickable::clicked, this, &QDialog::accept);

    auto* name =
        new QLabel(Utf8(settings::AuthorSurname) + QLatin1Char(' ') + Utf8(settings::AuthorGivenName), surface);
    name->setObjectName(QStringLiteral("Label1"));
    name->setGeometry(0, 0, 481, 25);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name->setFont(WindowFont(QStringLiteral("Courier New"), 24, Bold));

    auto* title = new QLabel(surface);
    title->setObjectName(QStringLiteral("Image1"));
    // The game's name and version in the player's language.
    const QPixmap titlePicture = WithBottomLeftTransparent(BuiltInPicture(
        CurrentLanguage() == Language::English ? QStringLiteral("about_title_en") : QStringLiteral("about_title")));
    title->setPixmap(titlePicture);
    // Two pixels wider than the window: its right edge is cut off.
    title->setGeometry(QRect(QPoint(0, 24), titlePicture.deviceIndependentSize().toSize()));

    const QFont linkFont = WindowFont(QStringLiteral("Courier New"), 19, Bold | Italic);
    struct Link {
        const char* name;
        int tag;
        QString caption;
        QRect geometry;
        Qt::Alignment alignment;
    };
    const Link links[] = {
        {"lbmail", MailTag, Utf8(settings::AuthorMail), {0, 208, 203, 22}, Qt::AlignLeft},
        {"lbsit", WebTag, WithoutScheme(settings::AuthorSiteUrl), {216, 208, 265, 22}, Qt::AlignHCenter},
        {"Label2", MailTag, Utf8(settings::SponsorMail), {8, 360, 193, 22}, Qt::AlignLeft},
        {"Label3", WebTag, WithoutScheme(settings::SponsorUrl), {288, 356, 192, 22}, Qt::AlignHCenter},
    };
    for (const Link& link : links) {
        auto* label = new LinkLabel(QString::fromLatin1(link.name), link.tag, link.caption, surface);
        label->setGeometry(link.geometry);
        label->setAlignment(link.alignment | Qt::AlignTop);
        label->setFont(FittedFont(linkFont, link.caption, link.geometry.width()));
        label->setColours(Qt::white, QColor(0, 255, 255));
        label->setPressShift(true);
        connect(label, &LinkLabel::clicked, this, [this, label] { onLinkClicked(label); });
    }

    // Above the labels where they overlap.
    auto* credits = new CreditsPanel(CreditLines(), BuiltInPicture(QStringLiteral("about_portrait")), surface);
    credits->setObjectName(QStringLiteral("SecretPanel1"));
    credits->setGeometry(0, 232, 481, 127);
    credits->setFont(WindowFont(QStringLiteral("Arial"), 16, Bold));
    credits->setPalette(look);
    credits->raise();
}

void AboutWindow::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(CentredTopLeft(size(), screen->availableGeometry()));
    QDialog::showEvent(event);
}

void AboutWindow::onLinkClicked(LinkLabel* label) {
    // A mail caption gets its scheme; a web caption is a bare host name,
    // which the desktop opens only with a scheme in front.
    const QString caption = label->text();
    OpenLink(label->tag() == MailTag ? QUrl(QStringLiteral("mailto:") + caption) : QUrl::fromUserInput(caption));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Enter, Esc, the space bar and letters type a character; arrows and
    // function keys do not.
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    event->ignore();
}

}  // namespace ui
