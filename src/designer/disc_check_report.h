#pragma once

#include "discbuild/disc_problem.h"

#include <QDialog>

#include <vector>

class QTreeWidget;

// The problems the check found before a save, one row each with its page
// and object; "Save anyway" accepts, "Cancel" rejects.
class TDiscCheckReport : public QDialog {
    Q_OBJECT
public:
    TDiscCheckReport(const std::vector<TDiscProblem>& problems, QWidget* parent = nullptr);

    QTreeWidget& problemList() const { return *m_list; }

private:
    QTreeWidget* m_list;
};

// Shows the report as a modal window; true when the user saves anyway.
bool confirmDiscProblems(const std::vector<TDiscProblem>& problems, QWidget* parent);
