#pragma once

#include <QObject>

class QLineEdit;

// The keys a row's in-place editor lets through: the size and timing rows
// take only digits, "-", "." and backspace; the password character row
// keeps one character. A swallowed key beeps.
class TCellKeyFilter : public QObject {
    Q_OBJECT
public:
    TCellKeyFilter(const QString& label, QLineEdit& editor);

    // Whether the row's editor takes only the keys of a number.
    static bool isNumericLabel(const QString& label);
    // Whether a typed character passes the numeric filter.
    static bool numericKeyPasses(QChar typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_label;
    QLineEdit& m_editor;
};
