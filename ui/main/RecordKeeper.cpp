#include "RecordKeeper.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <new>

#include "ErrorReport.h"
#include "Leaderboard.h"
#include "Leftovers.h"
#include "LoseOverlay.h"
#include "NameEntryOverlay.h"
#include "RecordsFile.h"
#include "RecordsWindow.h"
#include "TextCodec.h"

namespace ui {

RecordKeeper::RecordKeeper(QWidget* window, engine::GameSession& session, NameEntryOverlay& nameEntry,
                           LoseOverlay& loseOverlay, std::function<void(int)> showRecord)
    : window_(window),
      session_(session),
      nameEntry_(nameEntry),
      loseOverlay_(loseOverlay),
      showRecord_(std::move(showRecord)),
      table_(static_cast<storage::RecordsTable*>(std::calloc(1, sizeof(storage::RecordsTable)))) {
    if (!table_) throw std::bad_alloc();
    connect(&nameEntry_, &NameEntryOverlay::entered, this, [this] {
        entered_ = true;
        if (nameLoop_) nameLoop_->quit();
    });
    if (window_) window_->installEventFilter(this);
}

RecordKeeper::~RecordKeeper() {
    if (nameLoop_) nameLoop_->quit();
    if (window_) window_->removeEventFilter(this);
    delete recordsWindow_.data();
}

void RecordKeeper::LoadAtStart() {
    // The working folder's first use in a run: what interrupted writes of
    // earlier runs left beside the records and the options goes first.
    storage::RemoveWorkingFolderLeftovers();
    // The table is as calloc gave it until the first load.
    const auto contents = loaded_ ? storage::TableContents::Any : storage::TableContents::Zeros;
    loaded_ = true;
    const storage::RecordsLoad load = storage::LoadRecords(
        *table_,
        [this] {
            QMessageBox::information(window_, QStringLiteral("Информация"),
                                     QStringLiteral("Обнаружен файл рекордов старой версии!\n"
                                                    "Сейчас будет произведено конвертирование в новый формат."));
        },
        storage::RecordsFileName, contents);
    const QString emptyTable = QStringLiteral("Игра начинается с пустой таблицей рекордов.");
    switch (load.kind) {
        case storage::RecordsLoad::Damaged: {
            // Only a backup that exists is named.
            QString text = QStringLiteral("Файл рекордов «%1» повреждён: %2.").arg(storage::RecordsFileName, load.problem);
            if (!load.backup.isEmpty()) text += QStringLiteral(" Он сохранён под именем «%1».").arg(load.backup);
            ReportFailure(window_, text + QLatin1Char(' ') + emptyTable);
            break;
        }
        case storage::RecordsLoad::Unreadable:
            ReportFailure(window_, QStringLiteral("Файл рекордов «%1» не удалось прочитать: %2. Он оставлен как есть. %3")
                                       .arg(storage::RecordsFileName, load.problem, emptyTable));
            break;
        case storage::RecordsLoad::Converted:
            if (!load.problem.isEmpty()) ReportFailure(window_, load.problem);
            break;
        case storage::RecordsLoad::Missing:
        case storage::RecordsLoad::Current: break;
    }
    if (showRecord_) showRecord_(storage::RecordMoves(table_->Entries[0]));
}

void RecordKeeper::ShowRecordsWindow() {
    if (!recordsWindow_)
        recordsWindow_ = new RecordsWindow([this](int slot, QWidget* parent) { return StartChallenge(slot, parent); },
                                           window_);
    recordsWindow_->ShowModal(*table_);
}

bool RecordKeeper::StartChallenge(int slot, QWidget* boxParent) {
    if (slot < 0 || slot >= storage::RecordSlots) return false;
    const storage::RecordEntry& entry = table_->Entries[static_cast<std::size_t>(slot)];
    if (storage::IsFree(entry)) return false;
    const QString text =
        QStringList{QStringLiteral("Вы хотите обыграть игрока занимающего %1 место?").arg(slot + 1),
                    QStringLiteral("Вам будет предложен тот же расклад."),
                    QStringLiteral("Если Вы потратите меньше ходов, то сотрете его из списка лучших,"),
                    QStringLiteral("если больше, то, наоборот, Ваш результат не будет защитан...")}
            .join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Внимание!"), text, QMessageBox::Ok | QMessageBox::Cancel,
                    boxParent ? boxParent : window_);
    box.setObjectName(QStringLiteral("challengeBox"));
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) return false;
    if (storage::IsFree(entry)) return false;  // the slot changed while the box was open
    if (showRecord_) showRecord_(storage::RecordMoves(entry));
    return session_.StartChallenge(slot, storage::RecordDeal(entry));
}

std::optional<QString> RecordKeeper::AskPlayerName() {
    if (waiting_) return std::nullopt;
    waiting_ = true;
    entered_ = false;
    nameEntry_.Show();
    QEventLoop loop;
    nameLoop_ = &loop;
    // Ends on Enter in the name field, on the main window closing, or when
    // the program quits (which ends every running loop).
    loop.exec();
    nameLoop_ = nullptr;
    waiting_ = false;
    if (!entered_) {
        nameEntry_.Hide();
        return std::nullopt;
    }
    return nameEntry_.Text();
}

bool RecordKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && nameLoop_ &&
        (event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous())))
        nameLoop_->quit();
    return QObject::eventFilter(watched, event);
}

void RecordKeeper::PlaceWonGame() {
    // A further win while a name is being typed is not placed again: the
    // entry being filled takes the game as it stands when Enter comes.
    if (waiting_) return;
    const int place = storage::FindPlace(*table_, session_.MoveCounter());
    if (place >= storage::NoPlace) {
        loseOverlay_.Show();
        return;
    }
    // Kept so that a wait that ends without a name leaves the table as it was.
    auto before = std::make_unique<storage::RecordsTable>();
    std::memcpy(static_cast<void*>(before.get()), table_.get(), sizeof(storage::RecordsTable));
    storage::MoveDown(*table_, place);
    const std::optional<QString> name = AskPlayerName();
    if (!name) {
        std::memcpy(static_cast<void*>(table_.get()), before.get(), sizeof(storage::RecordsTable));
        return;
    }
    storeGame(place, *name);
}

void RecordKeeper::FinishChallenge() {
    if (waiting_) return;
    const int slot = session_.ChallengeSlot();
    if (!storage::BeatsRecord(*table_, slot, session_.MoveCounter())) {
        loseOverlay_.Show();
        return;
    }
    const std::optional<QString> name = AskPlayerName();
    if (!name) return;
    storeGame(slot, *name);
}

int RecordKeeper::ChallengedRecordMoves(int slot) {
    if (slot < 0 || slot >= storage::RecordSlots) return 0;
    return storage::RecordMoves(table_->Entries[static_cast<std::size_t>(slot)]);
}

void RecordKeeper::storeGame(int slot, const QString& name) {
    storage::ShortString255 field;
    storage::AssignText(field, name);
    // Level, index and history are read now, after the wait.
    storage::FillSlot(table_->Entries[static_cast<std::size_t>(slot)], field, session_.DifficultyIndex(),
                      session_.MoveIndex(), session_.History());
    save();
}

void RecordKeeper::save() {
    // A failed write is reported; the table keeps the game, so the next
    // successful write stores it.
    Guarded(window_, [this] { storage::SaveRecords(*table_); });
    emit recordsChanged();
}

}  // namespace ui
