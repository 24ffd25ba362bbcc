/*
 * Creates most overlays on demand and keeps a raw pointer to each, while window_ owns the widgets
 * as their parent. The name entry and the lost-game notice exist from construction, but their
 * controls come later and are relayed when made. The pause label and the panels stay null until
 * their accessor first runs, which stores the pointer and then emits made. A change of language
 * rebuilds an open panel through the same accessors.
 */
#include "Overlays.h"

#include "DifficultyPanel.h"
#include "ErrorReport.h"
#include "KeptWindows.h"
#include "LoadPanel.h"
#include "LoseOverlay.h"
#include "NameEntryOverlay.h"
#include "PauseLabel.h"
#include "SavePanel.h"

namespace ui {

Overlays::Overlays(QWidget& window, engine::GameSession& session, GameOptions& options, SaveFolderSource saveFolder,
                   const InputGuard& guard)
    : window_(window), session_(session), options_(options), saveFolder_(std::move(saveFolder)), guard_(guard) {
    // Their controls are made when first shown (a win, a loss).
    nameEntry_ = new NameEntryOverlay(&window_);
    // Passes the array on as a vector, so one signal serves six controls here and two for the
    // lost-game notice.
    connect(nameEntry_, &NameEntryOverlay::made, this, [this] {
        const std::array<QWidget*, 6> controls = nameEntry_->Controls();
        emit made({controls.begin(), controls.end()});
    });
    loseNotice_ = new LoseOverlay(&window_);
    connect(loseNotice_, &LoseOverlay::made, this, [this] {
        const std::array<QWidget*, 2> controls = loseNotice_->Controls();
        emit made({controls.begin(), controls.end()});
    });
}

PauseLabel& Overlays::Pause() {
    if (!pause_) {
        // Its 64-pixel face is loaded with it, at the first pause.
        pause_ = new PauseLabel(&window_);
        emit made({pause_});
    }
    return *pause_;
}

void Overlays::ShowPause(bool paused) {
    if (paused || pause_) Pause().setVisible(paused);
}

template <class Panel>
void Overlays::place(Panel& panel) {
    // Kept first (the caller has it), so the stacking order finds it.
    panel.setGeometry(PanelGeometry);
    panel.SetInputGuard(&guard_);
    emit made({&panel});
}

LoadPanel& Overlays::Load() {
    if (!load_) {
        place(*(load_ = new LoadPanel(session_, saveFolder_, &window_)));
        // Connected only where the panel is created: each new panel, a remade one included, gets
        // one connection, and repeated Load() calls never announce a game twice.
        connect(load_, &LoadPanel::loaded, this, &Overlays::gameLoaded);
    }
    return *load_;
}

DifficultyPanel& Overlays::Difficulty() {
    if (!difficulty_) place(*(difficulty_ = new DifficultyPanel(session_, options_, &window_)));
    return *difficulty_;
}

SavePanel& Overlays::Save() {
    if (!save_) {
        place(*(save_ = new SavePanel(session_, saveFolder_, &window_)));
        connect(save_, &SavePanel::saved, this, &Overlays::gameSaved);
    }
    return *save_;
}

// Takes the member pointer by reference, so nulling it makes the next accessor call build a fresh
// panel. The old one is hidden at once because deleteLater() destroys it only when control is back
// in the event loop.
template <class Panel>
void Overlays::remake(Panel*& panel) {
    panel->hide();
    panel->deleteLater();
    panel = nullptr;
}

bool Overlays::PanelOpen() const {
    for (const QWidget* panel : Panels())
        if (panel && panel->isVisible()) return true;
    return false;
}

bool Overlays::LoseShown() const { return loseNotice_->IsShown(); }

void Overlays::CloseOpenPanel() {
    for (QWidget* panel : Panels())
        if (panel && panel->isVisible()) panel->hide();
}

void Overlays::MakeAll() {
    Pause();
    nameEntry_->Make();
    loseNotice_->Make();
    Load();
    Difficulty();
    Save();
}

void Overlays::SetTexts() {
    nameEntry_->SetTexts();
    loseNotice_->SetTexts();
    if (pause_) pause_->SetTexts();
    // These calls come before the branches below, which take a pointer that is still set to mean
    // an open panel.
    ForgetUnlessOpen(load_);
    ForgetUnlessOpen(difficulty_);
    ForgetUnlessOpen(save_);
    // The one panel that can be open.
    if (load_) {
        remake(load_);
        Guarded(&window_, [this] { Load().Open(); });
    } else if (difficulty_) {
        // Read before remake() nulls the pointer; with entry 2 chosen, the new panel gets
        // SelectStored(2) before it opens.
        const int choice = difficulty_->CurrentIndex();
        remake(difficulty_);
        Difficulty().SelectStored(choice);
        Difficulty().Open();
    } else if (save_) {
        const QString name = save_->Name();
        remake(save_);
        Save().SetName(name);
        Guarded(&window_, [this] { Save().Open(); });
    }
}

std::array<QWidget*, 6> Overlays::NameControls() const { return nameEntry_->Controls(); }
std::array<QWidget*, 2> Overlays::LoseControls() const { return loseNotice_->Controls(); }
QWidget* Overlays::PauseControl() const { return pause_; }
std::array<QWidget*, 3> Overlays::Panels() const { return {load_, difficulty_, save_}; }

}  // namespace ui
