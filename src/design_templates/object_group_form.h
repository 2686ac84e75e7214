#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the name of a new object template group. OK closes it only with
// a name that is not blank.
class TObjectGroupForm : public QDialog {
    Q_OBJECT
public:
    explicit TObjectGroupForm(QWidget* parent = nullptr);

    QLineEdit& nameEdit() const { return *m_name; }
    // The name without surrounding blanks.
    QString groupName() const;

    void accept() override;

private:
    QLineEdit* m_name;
};
