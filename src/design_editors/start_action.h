#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// An action as a page or an object keeps it.
struct TActionSetting {
    QString action;
    QString target; // file, folder, address, message, sub page or media object
    QString parameter;
    bool close = false;
    friend bool operator==(const TActionSetting&, const TActionSetting&) = default;
};

// What the names of the target list come from.
struct TActionContext {
    QStringList subPageNames;
    QStringList mediaObjectNames; // of the current page
    bool onSubPage = false;       // whether "Exit" may close
};

// "..." beside the target: asks for a file (folder false) or a folder
// (folder true) and gives the value to store, or nothing when cancelled.
using TTargetBrowser = std::function<std::optional<QString>(bool folder)>;

// The action editor: the start action of a page or the click action of an
// object in one go. Each action enables the inputs it uses.
class TStartAction : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Start, Click };

    explicit TStartAction(QWidget* parent = nullptr);

    void setBrowser(TTargetBrowser browser) { m_browser = std::move(browser); }
    void load(Mode mode, const TActionSetting& setting, const TActionContext& context);
    // The setting as OK stores it.
    TActionSetting setting() const;

    // The action list's choice by a person.
    void pickAction(int index);
    void browse();

private:
    void fillTargetList(const QString& action);
    // The inputs the action uses; `storedClose` is what an enabled Close shows.
    void applyStates(bool storedClose);

    TTargetBrowser m_browser;
    TActionContext m_context;
    QLabel* m_title = nullptr;
    QComboBox* m_actions = nullptr;
    QLabel* m_targetLabel = nullptr;
    QLineEdit* m_target = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_targets = nullptr;
    QLineEdit* m_parameter = nullptr;
    QCheckBox* m_close = nullptr;
};
