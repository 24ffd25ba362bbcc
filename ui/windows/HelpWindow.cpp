#include "HelpWindow.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

#include "Fonts.h"
#include "LinkLabel.h"
#include "Links.h"
#include "Settings.h"
#include "TileSheet.h"
#include "WindowPlacement.h"

namespace ui {

namespace {

// Tags of the two links: which address they open.
constexpr int AuthorMailTag = 0;
constexpr int GamePageTag = 1;

// A setting's text in the player's language (names and addresses have none).
QString Utf8(const char* text) { return QCoreApplication::translate("settings", text); }
QString Hyphens(int count) { return QString(count, QLatin1Char('-')); }

// The colours of the two example boards, row band by row band (rows 0-2,
// 3-5, 6-8), column by column. Tile sheet order: 0 red-orange, 1 lilac,
// 2 green, 3 sky blue, 4 amber, 5 dark green, 6 cyan, 7 rosy brown, 8 peach.
constexpr int ExampleBands[2][3][9] = {
    // Nine 3 x 3 blocks of one colour each.
    {{0, 0, 0, 3, 3, 3, 8, 8, 8}, {1, 1, 1, 4, 4, 4, 5, 5, 5}, {2, 2, 2, 7, 7, 7, 6, 6, 6}},
    // Groups that are not squares; still every column is three uniform triples.
    {{0, 0, 0, 0, 4, 4, 8, 6, 6}, {1, 1, 1, 1, 4, 4, 5, 5, 6}, {2, 2, 2, 2, 7, 7, 7, 7, 6}},
};

// Each line of the text was broken by hand to fit the field, and its headings
// are runs of hyphens as wide as the field; the stand-in face runs wider
// than the one the text was laid out for, so it is narrowed (never below 75 %) until the
// widest line fits again and nothing wraps.
QFont MemoFont(QFont font, const QStringList& lines, int width) {
    const qreal room = width - 2;  // the caret's width at the end of a line
    for (int stretch = 100; stretch >= 75; --stretch) {
        font.setStretch(stretch);
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        if (widest <= room) break;
    }
    return font;
}

}  // namespace

QStringList HelpWindow::MemoLines() {
    const QString mail = Utf8(settings::AuthorMail);
    const QString page = WithoutScheme(settings::SponsorGamePageUrl);
    return {
        Hyphens(52) + tr("Цель игры") + Hyphens(52),
        QString(),
        tr("Затратив как можно меньше ходов собрать кубики в 9 групп,"),
        tr("высота столбца должна быть кратна 3 кубикам (см. рисунок 1 и 2)."),
        Hyphens(51) + tr("Управление") + Hyphens(51),
        QString(),
        tr("Стрелки - перемещение рядов и колонок кратно трем кубикам."),
        tr("Левый курок мышки - вращение соседних кубиков по часовой "),
        tr("стрелке."),
        tr("Правый курок мышки - вращение соседних кубиков против часовой "),
        tr("стрелки."),
        tr("Pause - пауза."),
        Hyphens(47) + tr("Рекорды и призы") + Hyphens(45),
        QString(),
        tr("Если установите рекорд, программа запомнит расположение кубиков "),
        tr("в игре.Докажите, что Вы умнее других - пришлите Result.ini на мой "),
        QStringLiteral("email (") + mail + tr(") для публикации на сайте "),
        page + tr(" Ваших достижений."),
        QString(),
        tr("На сайте ") + page + tr(" Вы также найдете алгоритмы "),
        tr("прохождения."),
        tr("Если придумаете новый способ прохождения, отправьте мне на email "),
        QStringLiteral("(") + mail + tr(") Ваш алгоритм."),
    };
}

QImage HelpWindow::ExamplePicture(const TileSheet& tiles, int which) {
    const int scale = tiles.Scale();
    QImage picture(ExampleWidth * scale, ExampleHeight * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (int row = 0; row < engine::BoardSide; ++row)
        for (int col = 0; col < engine::BoardSide; ++col) {
            const auto colour = static_cast<engine::ColourIndex>(ExampleBands[which - 1][row / 3][col]);
            // The bottom row is cut two pixels short, as the pictures are 223 high.
            painter.drawImage(QPoint(col * TileSheet::Tile * scale, row * TileSheet::Tile * scale), tiles.Image(),
                              tiles.TileRect(colour, TileSheet::Normal));
        }
    painter.end();
    picture.setDevicePixelRatio(scale);
    return picture;
}

HelpWindow::HelpWindow(const TileSheet& tiles, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      tiles_(tiles) {
    InstallFontSubstitutes();
    setObjectName(QStringLiteral("fmhelp"));
    setWindowTitle(tr("Помощь"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    const QFont windowFont = WindowFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(windowFont);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    setPalette(look);
    setAutoFillBackground(true);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(120, 0, 369, 305);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setReadOnly(true);
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->viewport()->setCursor(Qt::ArrowCursor);
    memo_->setFont(MemoFont(windowFont, MemoLines(), memo_->width()));
    memo_->document()->setDocumentMargin(0);
    QPalette text = memo_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        text.setColor(group, QPalette::Base, Qt::black);
        text.setColor(group, QPalette::Text, QColor(0, 128, 0));
        // The selection stays visible when the text loses the focus.
        text.setColor(group, QPalette::Highlight, palette().color(QPalette::Active, QPalette::Highlight));
        text.setColor(group, QPalette::HighlightedText, palette().color(QPalette::Active, QPalette::HighlightedText));
    }
    memo_->setPalette(text);
    memo_->setPlainText(MemoLines().join(QLatin1Char('\n')));

    example1_ = new QLabel(this);
    example1_->setObjectName(QStringLiteral("Image1"));
    example1_->setGeometry(8, 32, ExampleShown, ExampleShown);
    example1_->setToolTip(tr("Рисунок 1"));
    example2_ = new QLabel(this);
    example2_->setObjectName(QStringLiteral("Image2"));
    example2_->setGeometry(8, 168, ExampleShown, ExampleShown);
    example2_->setToolTip(tr("Рисунок 2"));
    onTilesChanged();
    connect(&tiles_, &TileSheet::changed, this, &HelpWindow::onTilesChanged);

    const QString mail = Utf8(settings::AuthorMail);
    auto* invitation = new QLabel(
        tr("Нашли ошибку в программе или хотите предложить что-то полезное? Напишите автору: ") + mail,
        this);
    invitation->setObjectName(QStringLiteral("Label1"));
    invitation->setGeometry(8, 312, 481, 49);
    invitation->setWordWrap(true);
    invitation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    invitation->setFont(WindowFont(QStringLiteral("MS Sans Serif"), 13, Bold));
    QPalette lime = invitation->palette();
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    invitation->setPalette(lime);

    const QFont linkFont = WindowFont(QStringLiteral("Times New Roman"), 19, Bold | Italic | Underline);
    const struct {
        const char* name;
        int tag;
        QString caption;
        QRect geometry;
    } links[] = {
        {"Label2", AuthorMailTag, QLatin1Char(' ') + mail, {496, 8, 164, 22}},
        {"Label3", GamePageTag, QLatin1Char(' ') + WithoutScheme(settings::SponsorGamePageUrl), {496, 40, 250, 22}},
    };
    for (const auto& link : links) {
        auto* label = new LinkLabel(QString::fromLatin1(link.name), link.tag, link.caption, this);
        label->setGeometry(link.geometry);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(FittedFont(linkFont, link.caption, link.geometry.width()));
        label->setColours(QColor(0, 255, 0), QColor());
        connect(label, &LinkLabel::clicked, this, [this, label] { onLinkClicked(label); });
    }
    // First in the tab order: the text holds the focus when the window opens.
    setFocusProxy(memo_);
}

void HelpWindow::onTilesChanged() {
    for (int which : {1, 2}) {
        const QImage picture = ExamplePicture(tiles_, which);
        const qreal ratio = picture.devicePixelRatio();
        const int side = qRound(ExampleShown * ratio);
        QImage shown = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        (which == 1 ? example1_ : example2_)->setPixmap(QPixmap::fromImage(shown));
    }
}

void HelpWindow::onLinkClicked(LinkLabel* label) {
    // Chosen by the tag, not by the caption, which holds no scheme.
    if (label->tag() == AuthorMailTag)
        OpenLink(QUrl(QStringLiteral("mailto:") + Utf8(settings::AuthorMail)));
    else
        OpenLink(QUrl(QStringLiteral("http://") + WithoutScheme(settings::SponsorGamePageUrl)));
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(CentredTopLeft(frameGeometry().size(), screen->availableGeometry()));
    QDialog::showEvent(event);
    memo_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace ui
