#include "RecordKeeper.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "Boxes.h"
#include "FileLock.h"
#include "ErrorReport.h"
#include "Leaderboard.h"
#include "Leftovers.h"
#include "LoseOverlay.h"
#include "NameEntryOverlay.h"
#include "RecordsFile.h"
#include "RecordsStore.h"
#include "RecordsWindow.h"
#include "TextCodec.h"

namespace ui {

RecordKeeper::RecordKeeper(QWidget* window, engine::GameSession& session, NameEntryOverlay& nameEntry,
                           LoseOverlay& loseOverlay, std::function<void(int)> showRecord, const InputGuard& guard)
    : window_(window),
      session_(session),
      nameEntry_(nameEntry),
      loseOverlay_(loseOverlay),
      showRecord_(std::move(showRecord)),
      guard_(guard),
      table_(static_cast<storage::RecordsTable*>(std::calloc(1, sizeof(storage::RecordsTable)))) {
    if (!table_) throw std::bad_alloc();
    connect(&nameEntry_, &NameEntryOverlay::entered, this, &RecordKeeper::nameEntered);
    if (window_) window_->installEventFilter(this);
    session_.AddObserver(this);
}

RecordKeeper::~RecordKeeper() {
    session_.RemoveObserver(this);
    if (window_) window_->removeEventFilter(this);
    delete recordsWindow_.data();
}

QMessageBox* RecordKeeper::LoadAtStart() {
    // The working folder's first use in a run: what interrupted writes of
    // earlier runs left beside the records and the options goes first.
    storage::RemoveWorkingFolderLeftovers();
    // The table is as calloc gave it until the first load.
    const auto contents = loaded_ ? storage::TableContents::Any : storage::TableContents::Zeros;
    loaded_ = true;
    // The notice comes before the conversion; a report of the load follows
    // the notice once it is answered, as one box after the other.
    QPointer<QMessageBox> notice;
    const storage::RecordsLoad load = storage::LoadRecords(
        *table_,
        [this, &notice] {
            notice = OpenBox(window_, QMessageBox::Information, tr("Информация"),
                             tr("Обнаружен файл рекордов старой версии!\n"
                                            "Сейчас будет произведено конвертирование в новый формат."));
        },
        storage::RecordsFileName, contents);
    const auto report = [this, &notice](const QString& text) {
        // (A notice answered at once, by a script, is gone already.)
        if (!notice || !notice->isVisible()) {
            ReportFailure(window_, text);
            return;
        }
        QWidget* parent = window_;
        connect(notice, &QDialog::finished, this, [parent, text] { ReportFailure(parent, text); });
    };
    const QString emptyTable = tr("Игра начинается с пустой таблицей рекордов.");
    switch (load.kind) {
        case storage::RecordsLoad::Damaged:
        case storage::RecordsLoad::Unreadable: {
            // Only a backup that exists is named; a file left in place is
            // never written over, so the records it may hold stay.
            QString text = (load.kind == storage::RecordsLoad::Damaged
                                ? tr("Файл рекордов «%1» повреждён: %2.")
                                : tr("Файл рекордов «%1» не удалось прочитать: %2."))
                               .arg(storage::RecordsFileName, load.problem);
            if (!load.backup.isEmpty())
                text += tr(" Он сохранён под именем «%1».").arg(load.backup);
            else
                text += tr(" Он оставлен как есть, и новые рекорды не будут записаны поверх него, пока его "
                                       "не удастся прочитать.");
            report(text + QLatin1Char(' ') + emptyTable);
            break;
        }
        case storage::RecordsLoad::Converted:
            if (!load.problem.isEmpty()) report(load.problem);
            break;
        case storage::RecordsLoad::Missing:
        case storage::RecordsLoad::Current: break;
    }
    if (showRecord_) showRecord_(storage::RecordMoves(table_->Entries[0]));
    return notice && notice->isVisible() ? notice.data() : nullptr;
}

void RecordKeeper::ForgetRecordsWindow() {
    if (!recordsWindow_ || recordsWindow_->isVisible()) return;
    recordsWindow_->deleteLater();
    recordsWindow_ = nullptr;
}

void RecordKeeper::ShowRecordsWindow() {
    reloadTable();
    if (!recordsWindow_) {
        recordsWindow_ = new RecordsWindow(
            [this](int slot, QWidget* parent, Via via) { StartChallenge(slot, parent, via); }, window_);
        // A challenge started from the window closes it.
        connect(this, &RecordKeeper::challengeStarted, recordsWindow_, [window = recordsWindow_.data()] {
            if (window->isVisible()) window->accept();
        });
    }
    if (!awaiting_) {
        recordsWindow_->ShowModal(*table_, -1);
        return;
    }
    // The rows as they will be stored, the awaited game's name yet unknown.
    const auto shown = std::make_unique<storage::RecordsTable>();
    std::memcpy(static_cast<void*>(shown.get()), table_.get(), sizeof(storage::RecordsTable));
    fillAwaited(*shown, QStringLiteral("…"));
    recordsWindow_->ShowModal(*shown, awaiting_->slot);
}

void RecordKeeper::fillAwaited(storage::RecordsTable& table, const QString& name) const {
    const engine::WonGame& game = awaiting_->game;
    storage::ShortString255 field;
    storage::AssignText(field, name);
    storage::FillSlot(table.Entries[static_cast<std::size_t>(awaiting_->slot)], field,
                      engine::DifficultyIndexOf(game.level), game.lastIndex, game.history);
}

QMessageBox* RecordKeeper::StartChallenge(int slot, QWidget* boxParent, Via via) {
    if (slot < 0 || slot >= storage::RecordSlots || !guard_.Permits(Input::Challenge, via)) return nullptr;
    const storage::RecordEntry& entry = table_->Entries[static_cast<std::size_t>(slot)];
    if (storage::IsFree(entry)) return nullptr;
    const QString text =
        QStringList{tr("Вы хотите обыграть игрока занимающего %1 место?").arg(slot + 1),
                    tr("Вам будет предложен тот же расклад."),
                    tr("Если Вы потратите меньше ходов, то сотрете его из списка лучших,"),
                    tr("если больше, то, наоборот, Ваш результат не будет защитан...")}
            .join(QLatin1Char('\n'));
    // While the box is open the gate refuses every input that could change
    // the slot or the state, so the answer acts on what was asked about.
    QMessageBox* box = NewBox(boxParent ? boxParent : window_, QMessageBox::NoIcon, tr("Внимание!"), text,
                              QMessageBox::Ok | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("challengeBox"));
    box->setEscapeButton(QMessageBox::Cancel);
    return OpenBox(box, [this, slot](int answer) {
        if (answer == QMessageBox::Ok) playChallenge(slot);
    });
}

void RecordKeeper::playChallenge(int slot) {
    const storage::RecordEntry& entry = table_->Entries[static_cast<std::size_t>(slot)];
    const int moves = storage::RecordMoves(entry);
    if (showRecord_) showRecord_(moves);
    if (session_.StartChallenge(slot, storage::RecordDeal(entry), moves)) emit challengeStarted();
}

bool RecordKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && awaiting_ &&
        (event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous())))
        abandonName();
    return QObject::eventFilter(watched, event);
}

// ---- A won game -------------------------------------------------------------------

void RecordKeeper::GameWon(const engine::WonGame& won) {
    // One name at a time: the game already waiting keeps its place.
    if (awaiting_ || refuseImplausible(won)) return;
    // Placed against the table as the file holds it now: another window of
    // the game may have stored games since.
    reloadTable();
    const std::optional<int> slot = placeFor(won);
    if (!slot) {
        loseOverlay_.Show();
        return;
    }
    std::unique_ptr<storage::RecordsTable> before;
    if (won.challengeSlot < 0) {
        // Kept so that a wait that ends without a name leaves the table as it was.
        before = std::make_unique<storage::RecordsTable>();
        std::memcpy(static_cast<void*>(before.get()), table_.get(), sizeof(storage::RecordsTable));
        storage::MoveDown(*table_, *slot);
    }
    askName(won, *slot, std::move(before));
}

std::optional<int> RecordKeeper::placeFor(const engine::WonGame& won) {
    if (won.challengeSlot >= 0) {
        if (!storage::BeatsRecord(*table_, won.challengeSlot, won.moves)) return std::nullopt;
        return won.challengeSlot;
    }
    const int place = storage::FindPlace(*table_, won.moves);
    if (place >= storage::NoPlace) return std::nullopt;
    return place;
}

void RecordKeeper::askName(const engine::WonGame& won, int slot, std::unique_ptr<storage::RecordsTable> before) {
    awaiting_ = std::make_unique<AwaitedName>();
    awaiting_->game = won;
    awaiting_->slot = slot;
    awaiting_->before = std::move(before);
    nameEntry_.Show();
}

void RecordKeeper::nameEntered() {
    if (!awaiting_) return;
    // An empty name would leave the slot looking free: the game would be
    // invisible and the record it pushed out lost for nothing.
    if (nameEntry_.Text().isEmpty()) {
        abandonName();
        return;
    }
    fillAwaited(*table_, nameEntry_.Text());
    const std::unique_ptr<AwaitedName> awaited = std::move(awaiting_);
    storage::ShortString255 field;
    storage::AssignText(field, nameEntry_.Text());
    syncChallengeTarget();
    save(storage::RecordOf(awaited->game, field));
    emit nameWaitEnded();
}

void RecordKeeper::abandonName() {
    const std::unique_ptr<AwaitedName> awaited = std::move(awaiting_);
    nameEntry_.Hide();
    if (awaited->before) std::memcpy(static_cast<void*>(table_.get()), awaited->before.get(), sizeof(storage::RecordsTable));
    syncChallengeTarget();
    emit nameWaitEnded();
}

void RecordKeeper::syncChallengeTarget() {
    const int slot = session_.ChallengeSlot();
    if (slot >= 0 && slot < storage::RecordSlots)
        session_.SetChallengeTarget(storage::RecordMoves(table_->Entries[static_cast<std::size_t>(slot)]));
}

void RecordKeeper::save(storage::NewRecord record) {
    // Stored into the file as it stands now, which another window of the
    // game may have changed; the table then shows the file. A failed write
    // is reported, and the game goes with the next store; while another
    // window holds the file it is kept and tried again shortly.
    unsaved_.push_back(std::move(record));
    storeUnsaved(false);
}

QString RecordKeeper::storeUnsaved(bool quiet) {
    if (unsaved_.empty()) {
        wait_.End();
        return {};
    }
    try {
        const storage::RecordsStored stored = storage::StoreRecordsLocked(unsaved_, *table_);
        unsaved_.clear();
        wait_.End();
        syncChallengeTarget();
        if (!stored.notice.isEmpty() && !quiet) ReportFailure(window_, stored.notice);
        return {};
    } catch (const storage::LockBusy& busy) {
        wait_.Begin();
        return QString::fromStdString(busy.what());
    } catch (const std::exception& failure) {
        wait_.End();
        const QString text = QString::fromStdString(failure.what());
        if (!quiet) ReportFailure(window_, text);
        return text;
    }
}

void RecordKeeper::retryUnsaved() {
    if (awaiting_)
        wait_.Begin();
    else
        storeUnsaved(false);
}

QString RecordKeeper::StoreUnsavedNow() { return storeUnsaved(true); }

bool RecordKeeper::refuseImplausible(const engine::WonGame& won) {
    if (storage::PlausibleHistory(won.history, won.lastIndex)) return false;
    ReportFailure(window_, tr("Эта партия не попадёт в таблицу рекордов: в её истории, взятой из сохранённой игры, есть "
                              "невозможные числа ходов, время или цвета."));
    return true;
}

void RecordKeeper::reloadTable() {
    // A game waiting for its name, or one whose store failed, keeps its
    // place in the table shown.
    if (!awaiting_ && unsaved_.empty() && storage::ReloadRecords(*table_)) syncChallengeTarget();
}

}  // namespace ui
