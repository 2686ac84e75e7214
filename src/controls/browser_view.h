#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What a browser object needs from the widget that renders its pages, so that
// it behaves the same whichever engine draws them.
class TBrowserView {
public:
    // Asked before the view moves on by itself (a link, a key); false keeps the
    // page where it is.
    using TNavigationRequest = std::function<bool(const QUrl& target)>;

    virtual ~TBrowserView() = default;

    virtual QWidget* widget() = 0;
    virtual void setNavigationRequest(TNavigationRequest request) = 0;
    // Once set, no local file outside `folder` is shown (after ".." and
    // symbolic links), and its local pages may embed any of its files; without
    // one, local pages embed only files of their own folder.
    virtual void setLocalRoot(const QString& folder) = 0;
    // Shows `address` without asking: the caller has decided already.
    virtual void open(const QUrl& address) = 0;
    virtual void showNothing() = 0;
    // The page shown; empty while there is none.
    virtual QUrl address() const = 0;
};
