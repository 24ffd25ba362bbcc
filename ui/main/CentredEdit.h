#pragma once
// A one-line edit box whose text can be aligned left, centred or right.

#include <QLineEdit>

#include <cstdint>

enum TAlign : std::uint8_t { eaLeft = 0, eaCenter = 1, eaRight = 2 };

class CentredEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CentredEdit(QWidget* parent = nullptr);

    // Storing the alignment changes nothing on screen; it takes effect when
    // the box is created, that is at its first showing or at RecreateWnd.
    TAlign Alignment() const { return alignment_; }
    void SetAlignment(TAlign alignment) { alignment_ = alignment; }
    void RecreateWnd();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TAlign alignment_ = eaLeft;
    bool created_ = false;
    void CreateWnd();
};
