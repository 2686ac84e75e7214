// Start-up time of the player against a bare Qt Widgets window: the wall time
// from starting the process to the first frame its first top-level window
// shows on the X server. The programs start in turn in the same run, the
// same way and with the same environment, so that the ratio player/bare tells
// what the player adds to the start-up cost of Qt itself. A second baseline,
// the bare window with one line of text, tells how much of that is Qt's own
// first text: loading the font configuration and a font, which the empty
// window never does and a page with text cannot avoid.
//
//   player-startup-bench [runs]      (default 20 runs of each program)
//
// How the first frame is seen: the bench is an X client of its own. It selects
// SubstructureNotify on the root window once, before any process starts, so it
// hears of every top-level window from its CreateNotify on. At CreateNotify it
// puts a DAMAGE object (report level NonEmpty) on the window and selects
// StructureNotify on it; the window exists but cannot be drawn yet, since
// nothing is drawn before the client has mapped it and received its Expose,
// which takes many requests after the create. The first window that maps,
// is not override-redirect and carries the started process's _NET_WM_PID is
// the one measured; its first DamageNotify is the moment the client's first
// frame reached the server. Expose alone would only say when the server asks
// for a frame, not when one arrives. Qt creates its top-level windows with
// no background pixmap, so the server paints nothing there by itself and the
// damage comes from the program only. Listening on the window itself, not
// only on the root, keeps this working under a reparenting window manager.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int DefaultRuns = 20;
constexpr int FrameTimeoutMs = 30000;
constexpr int PollSliceMs = 50;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

struct FirstFrame {
    double milliseconds = 0;
    int width = 0;
    int height = 0;
    QString title;
};

class FrameWatcher {
public:
    // Connects to $DISPLAY; on failure returns nothing and says why in error.
    static std::unique_ptr<FrameWatcher> open(QString& error);
    ~FrameWatcher() { xcb_disconnect(m_connection); }
    FrameWatcher(const FrameWatcher&) = delete;
    FrameWatcher& operator=(const FrameWatcher&) = delete;

    // Waits for the first frame of the first top-level window of process,
    // timed by clock (started just before the process). Says why in error when
    // the process ends or the time runs out first.
    std::optional<FirstFrame> waitForFirstFrame(QProcess& process, const QElapsedTimer& clock,
                                                QString& error);

private:
    explicit FrameWatcher(xcb_connection_t* connection);
    xcb_atom_t atom(const char* name) const;
    void watch(xcb_window_t window);
    bool belongsTo(xcb_window_t window, qint64 pid) const;
    FirstFrame describe(xcb_window_t window, double milliseconds) const;
    // Handles one event; returns the window whose first frame it reports.
    std::optional<xcb_window_t> handle(const xcb_generic_event_t& event, qint64 pid);

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageNotify = 0;
    xcb_atom_t m_pidAtom = XCB_NONE;
    xcb_atom_t m_nameAtom = XCB_NONE;
    xcb_atom_t m_utf8Atom = XCB_NONE;
    xcb_window_t m_measured = XCB_NONE;
};

FrameWatcher::FrameWatcher(xcb_connection_t* connection)
    : m_connection(connection)
{
}

std::unique_ptr<FrameWatcher> FrameWatcher::open(QString& error)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        error = QStringLiteral("cannot connect to the X server");
        return nullptr;
    }
    std::unique_ptr<FrameWatcher> watcher(new FrameWatcher(connection));
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        error = QStringLiteral("the X server has no DAMAGE extension");
        return nullptr;
    }
    owned(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    watcher->m_damageNotify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    watcher->m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    watcher->m_pidAtom = watcher->atom("_NET_WM_PID");
    watcher->m_nameAtom = watcher->atom("_NET_WM_NAME");
    watcher->m_utf8Atom = watcher->atom("UTF8_STRING");
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    owned(xcb_request_check(connection,
                            xcb_change_window_attributes_checked(connection, watcher->m_root,
                                                                 XCB_CW_EVENT_MASK, &rootEvents)));
    return watcher;
}

xcb_atom_t FrameWatcher::atom(const char* name) const
{
    const auto reply = owned(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

void FrameWatcher::watch(xcb_window_t window)
{
    // Errors for windows that are gone before these requests arrive come back
    // as events and are ignored there; the server frees the damage object
    // together with its window.
    const uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &windowEvents);
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(m_connection);
}

bool FrameWatcher::belongsTo(xcb_window_t window, qint64 pid) const
{
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(uint32_t))
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == pid;
}

FirstFrame FrameWatcher::describe(xcb_window_t window, double milliseconds) const
{
    FirstFrame frame;
    frame.milliseconds = milliseconds;
    if (const auto geometry = owned(xcb_get_geometry_reply(
            m_connection, xcb_get_geometry(m_connection, window), nullptr))) {
        frame.width = geometry->width;
        frame.height = geometry->height;
    }
    if (const auto name = owned(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_nameAtom, m_utf8Atom, 0, 1024), nullptr))) {
        frame.title =
            QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                              xcb_get_property_value_length(name.get()));
    }
    return frame;
}

std::optional<xcb_window_t> FrameWatcher::handle(const xcb_generic_event_t& event, qint64 pid)
{
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == m_root)
            watch(created.window);
    } else if (type == XCB_MAP_NOTIFY) {
        // Arrives twice without a window manager (from the root and from the
        // window itself); the first one decides.
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (m_measured == XCB_NONE && !mapped.override_redirect && belongsTo(mapped.window, pid))
            m_measured = mapped.window;
    } else if (type == m_damageNotify) {
        const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        if (m_measured != XCB_NONE && damaged.drawable == m_measured)
            return m_measured;
        // NonEmpty reports once until the damage is emptied; empty it so a
        // window that is measured later still reports its next drawing.
        xcb_damage_subtract(m_connection, damaged.damage, XCB_NONE, XCB_NONE);
        xcb_flush(m_connection);
    }
    return std::nullopt;
}

std::optional<FirstFrame>
FrameWatcher::waitForFirstFrame(QProcess& process, const QElapsedTimer& clock, QString& error)
{
    m_measured = XCB_NONE;
    const qint64 pid = process.processId();
    pollfd display{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto owner = owned(event);
            if (const auto window = handle(*event, pid))
                return describe(*window, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        if (xcb_connection_has_error(m_connection)) {
            error = QStringLiteral("lost the connection to the X server");
            return std::nullopt;
        }
        if (process.waitForFinished(0)) {
            error = QStringLiteral("the process ended (exit code %1) before showing a window:\n%2")
                        .arg(process.exitCode())
                        .arg(QString::fromLocal8Bit(process.readAll()));
            return std::nullopt;
        }
        if (clock.elapsed() > FrameTimeoutMs) {
            error = QStringLiteral("no window frame within %1 s").arg(FrameTimeoutMs / 1000);
            return std::nullopt;
        }
        poll(&display, 1, PollSliceMs);
    }
}

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    const QDir source(from);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (entries.fileInfo().isSymLink())
            continue; // a player link of the example's own (scripts/run.sh puts one there)
        const QString target = to + u'/' + source.relativeFilePath(path);
        const bool copied =
            entries.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(path, target);
        if (!copied)
            return false;
    }
    return true;
}

struct Program {
    QString name;
    QString path;
    QStringList arguments;
    std::vector<double> milliseconds;
};

class Launcher {
public:
    Launcher(FrameWatcher& watcher, QString workingFolder)
        : m_watcher(watcher)
        , m_workingFolder(std::move(workingFolder))
    {
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    // Starts program, waits for its first frame, then kills it.
    std::optional<FirstFrame> measure(Program& program)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setWorkingDirectory(m_workingFolder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program.path, program.arguments);
        QString error;
        std::optional<FirstFrame> frame;
        if (process.waitForStarted())
            frame = m_watcher.waitForFirstFrame(process, clock, error);
        else
            error = process.errorString();
        process.kill();
        process.waitForFinished();
        if (!frame) {
            err() << program.name << ": " << error << Qt::endl;
            return std::nullopt;
        }
        program.milliseconds.push_back(frame->milliseconds);
        return frame;
    }

private:
    FrameWatcher& m_watcher;
    QString m_workingFolder;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

QString milliseconds(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

void reportRatio(const Program& player, const Program& baseline, const QString& name)
{
    out() << "ratio player/" << name << ": median "
          << QString::number(median(player.milliseconds) / median(baseline.milliseconds), 'f', 2)
          << "   min "
          << QString::number(minimum(player.milliseconds) / minimum(baseline.milliseconds), 'f', 2)
          << Qt::endl;
}

void report(const Program& player, const Program& bare, const Program& text)
{
    for (const Program* program : {&player, &bare, &text}) {
        out() << program->name.leftJustified(12) << " median "
              << milliseconds(median(program->milliseconds)) << "   min "
              << milliseconds(minimum(program->milliseconds)) << Qt::endl;
    }
    reportRatio(player, bare, QStringLiteral("bare"));
    reportRatio(player, text, QStringLiteral("text window"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool valid = true;
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt(&valid) : DefaultRuns;
    if (!valid || runs < 1) {
        err() << "usage: player-startup-bench [runs]   (runs >= 1, default " << DefaultRuns << ')'
              << Qt::endl;
        return 2;
    }

    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        err() << "player-startup-bench: no X display (DISPLAY is not set). Start one first, "
                 "e.g. run it from a shell that has sourced scripts/services.sh."
              << Qt::endl;
        return 2;
    }
    QString error;
    const std::unique_ptr<FrameWatcher> watcher = FrameWatcher::open(error);
    if (!watcher) {
        err() << "player-startup-bench: no usable X display at DISPLAY=" << display << ": " << error
              << Qt::endl;
        return 2;
    }

    const QString binFolder = QCoreApplication::applicationDirPath();
    const QString example = binFolder + QStringLiteral("/Example1");
    QTemporaryDir disc;
    const QString playerPath = disc.path() + QStringLiteral("/autorun");
    if (!disc.isValid() || !copyFolder(example, disc.path()) ||
        !QFile::link(binFolder + QStringLiteral("/Quillmere"), playerPath)) {
        err() << "player-startup-bench: cannot make a disc folder from " << example << Qt::endl;
        return 1;
    }

    Program player{QStringLiteral("player"), playerPath, {}, {}};
    Program bare{QStringLiteral("bare window"), binFolder + QStringLiteral("/bare-window"), {}, {}};
    Program text{QStringLiteral("text window"), bare.path, {}, {}};
    Launcher launcher(*watcher, disc.path());
    out() << "start to first frame, " << runs << " runs of each, DISPLAY=" << display << Qt::endl;
    for (int run = 0; run < runs; ++run) {
        const std::optional<FirstFrame> first = launcher.measure(player);
        if (!first)
            return 1;
        if (run == 0) {
            out() << "player's first window: \"" << first->title << "\" " << first->width << 'x'
                  << first->height << Qt::endl;
            bare.arguments = {QString::number(first->width), QString::number(first->height),
                              first->title};
            text.arguments = bare.arguments + QStringList{first->title};
        }
        if (!launcher.measure(bare) || !launcher.measure(text))
            return 1;
    }
    report(player, bare, text);
    return 0;
}
