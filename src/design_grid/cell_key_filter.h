#pragma once

#include "sheet_row.h"

#include <QObject>

class QLineEdit;

// The keys a row's in-place editor lets through: the size and timing rows
// take only digits, "-", "." and backspace; the password character row
// keeps one character. A swallowed key beeps.
class TCellKeyFilter : public QObject {
    Q_OBJECT
public:
    TCellKeyFilter(TCellKeys keys, QLineEdit& editor);

    // Whether a typed character passes the numeric filter.
    static bool numericKeyPasses(QChar typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCellKeys m_keys;
    QLineEdit& m_editor;
};
