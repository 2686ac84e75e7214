// Start-up time of the player against a bare Qt Widgets window: the wall time
// from starting the process to the first frame its first top-level window
// shows on the X server. The programs start in turn in the same run, the
// same way and with the same environment, so that a ratio tells what the
// player adds to the start-up cost of Qt itself.
//
// What a visitor runs is the disc's player: a copy of Example1 laid out as a
// save lays it out, with the gathered runtime, started by its start script
// ("disc by autorun.sh") and by the script's last step alone, the loader
// with the runtime's libraries and plugins ("disc player"). Its baseline is
// the bare window started the same way on the runtime's Qt. The designer
// executable under the player's name, as the build folder runs it, is timed
// against the bare window on the system's Qt. Each bare window has a twin
// with one line of text, which tells how much of the difference is Qt's own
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
#include <signal.h>
#include <unistd.h>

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

qint64 parentProcess(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

bool isSameOrDescendant(qint64 candidate, qint64 ancestor)
{
    for (qint64 pid = candidate; pid > 1; pid = parentProcess(pid))
        if (pid == ancestor)
            return true;
    return false;
}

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
    // The window's process is pid or one it started (the disc's start
    // script runs the player as its child).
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
    return isSameOrDescendant(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
                              pid);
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
    QStringList launch;    // what is started before the program's own arguments (a loader's)
    QStringList arguments; // the program's own, set from the player's first window
    QProcessEnvironment extraEnvironment;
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
        QProcessEnvironment environment = m_environment;
        environment.insert(program.extraEnvironment);
        process.setProcessEnvironment(environment);
        // A group of its own, so that a start script's children end with it.
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.setWorkingDirectory(m_workingFolder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program.path, program.launch + program.arguments);
        QString error;
        std::optional<FirstFrame> frame;
        if (process.waitForStarted())
            frame = m_watcher.waitForFirstFrame(process, clock, error);
        else
            error = process.errorString();
        if (process.processId() > 0)
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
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

void reportRatio(const Program& measured, const Program& baseline)
{
    out() << "ratio " << measured.name << " / " << baseline.name << ": median "
          << QString::number(median(measured.milliseconds) / median(baseline.milliseconds), 'f', 2)
          << "   min "
          << QString::number(minimum(measured.milliseconds) / minimum(baseline.milliseconds), 'f',
                             2)
          << Qt::endl;
}

// Lays out a disc as a save does: the project, and the runtime's files at
// the paths its manifest gives, the manifest last in AutoRunLib.
bool layOutDisc(const QString& example, const QString& runtime, const QString& disc)
{
    if (!copyFolder(example, disc))
        return false;
    QFile manifest(runtime + QStringLiteral("/manifest"));
    if (!manifest.open(QIODevice::ReadOnly))
        return false;
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        const QString path = line.section(u' ', 2);
        if (path.isEmpty())
            continue;
        const QString target = disc + u'/' + path;
        if (!QDir().mkpath(QFileInfo(target).path()) ||
            !QFile::copy(runtime + u'/' + path, target) ||
            !QFile::setPermissions(target, QFile(runtime + u'/' + path).permissions()))
            return false;
    }
    return QFile::copy(manifest.fileName(), disc + QStringLiteral("/AutoRunLib/manifest"));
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
    // The designer under the player's name, beside the project, as the
    // build folder runs it.
    QTemporaryDir designerDisc;
    const QString designerPlayer = designerDisc.path() + QStringLiteral("/autorun");
    if (!designerDisc.isValid() || !copyFolder(example, designerDisc.path()) ||
        !QFile::link(binFolder + QStringLiteral("/Quillmere"), designerPlayer)) {
        err() << "player-startup-bench: cannot make a disc folder from " << example << Qt::endl;
        return 1;
    }
    // What a visitor runs: the saved disc, started by its start script.
    QTemporaryDir disc;
    const QString runtime = binFolder + QStringLiteral("/disc-player");
    if (!disc.isValid() || !layOutDisc(example, runtime, disc.path())) {
        err() << "player-startup-bench: cannot lay out a disc from " << example << " and "
              << runtime << Qt::endl;
        return 1;
    }
    const QString runtimeLibraries = disc.path() + QStringLiteral("/AutoRunLib/lib");
    QProcessEnvironment runtimePlugins;
    runtimePlugins.insert(QStringLiteral("QT_PLUGIN_PATH"),
                          disc.path() + QStringLiteral("/AutoRunLib/plugins"));
    const QString loader = QStringLiteral("/lib64/ld-linux-x86-64.so.2");
    const QString barePath = binFolder + QStringLiteral("/bare-window");

    Program player{QStringLiteral("designer as player"), designerPlayer, {}, {}, {}, {}};
    Program bare{QStringLiteral("bare window"), barePath, {}, {}, {}, {}};
    Program text{QStringLiteral("text window"), barePath, {}, {}, {}, {}};
    Program script{QStringLiteral("disc by autorun.sh"),
                   QStringLiteral("/bin/sh"),
                   {disc.path() + QStringLiteral("/autorun.sh")},
                   {},
                   {},
                   {}};
    // The start script's last step alone: its loader, libraries and plugins.
    Program discPlayer{QStringLiteral("disc player"),
                       loader,
                       {QStringLiteral("--library-path"), runtimeLibraries,
                        QStringLiteral("--argv0"), disc.path() + QStringLiteral("/autorun"),
                        disc.path() + QStringLiteral("/AutoRunLib/autorun")},
                       {},
                       runtimePlugins,
                       {}};
    const QStringList onRuntime{QStringLiteral("--library-path"), runtimeLibraries, barePath};
    Program runtimeBare{
        QStringLiteral("bare on runtime"), loader, onRuntime, {}, runtimePlugins, {}};
    Program runtimeText{
        QStringLiteral("text on runtime"), loader, onRuntime, {}, runtimePlugins, {}};
    const std::vector<Program*> baselines{&bare, &text, &runtimeBare, &runtimeText};
    const std::vector<Program*> all{&player, &script,      &discPlayer, &bare,
                                    &text,   &runtimeBare, &runtimeText};
    Launcher launcher(*watcher, disc.path());
    out() << "start to first frame, " << runs << " runs of each, DISPLAY=" << display << Qt::endl;
    for (int run = 0; run < runs; ++run) {
        for (Program* program : all) {
            const std::optional<FirstFrame> first = launcher.measure(*program);
            if (!first)
                return 1;
            if (run > 0 || program != &player)
                continue;
            out() << "player's first window: \"" << first->title << "\" " << first->width << 'x'
                  << first->height << Qt::endl;
            const QStringList window{QString::number(first->width), QString::number(first->height),
                                     first->title};
            for (Program* baseline : baselines)
                baseline->arguments = window;
            text.arguments += first->title;
            runtimeText.arguments += first->title;
        }
    }
    for (const Program* program : all) {
        out() << program->name.leftJustified(20) << " median "
              << milliseconds(median(program->milliseconds)) << "   min "
              << milliseconds(minimum(program->milliseconds)) << Qt::endl;
    }
    reportRatio(discPlayer, runtimeBare);
    reportRatio(discPlayer, runtimeText);
    reportRatio(script, runtimeBare);
    reportRatio(player, bare);
    reportRatio(player, text);
    return 0;
}
