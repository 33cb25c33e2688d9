#pragma once
// One editor per user session. Every program that has the unit open gets its
// reports, and the unit takes requests in whatever order they come, so a second
// editor's probe landing inside the first's write is stored as part of a record.
// The guard is a lock file in the user's runtime folder (or, where that holds no
// lock, in a folder of the program's own) with a local server beside it: a start
// that cannot take the lock asks the running editor, through the server, to bring
// its window to the front, and ends.
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalSocket;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // The user's runtime folder: one per user, private to that user, emptied when the
    // user's last session ends. Empty when there is none fit for use.
    static QString sessionFolder();
    // The guard's place when the runtime folder can hold no lock: a folder of the
    // program's own in the user's cache, for this machine alone (a home folder may be
    // shared by several), that only the user may enter. Made when first needed.
    static QString ownFolder();
    // The display this start shows its windows on, as the window system names it: for
    // X, the display its connection was opened to (Qt's "-display" option where given,
    // else DISPLAY).
    static QString thisDisplay();
    // An X display name in the one form under which two names are equal only where
    // they surely reach the same server: through this machine's local socket (no
    // host, the host "unix" or the protocol "unix"), ":number" whatever the screen;
    // over TCP, which can reach any server (a forward to another machine's among
    // them), "[protocol/]host:number" with the host in lower case; a name the X
    // library cannot read, as written.
    static QString canonicalXDisplay(const QString& name);

    explicit SingleInstance(const QString& folder = sessionFolder(), const QString& fallback = ownFolder(),
                            const QString& display = thisDisplay());
    // Stops answering before the lock goes, so a start that takes the lock next never
    // has its server's file removed by this one.
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the guard, in the runtime folder or else in the fallback, and starts
    // answering later starts. False only while another editor holds it. Only the
    // operating system's lock on the file counts, never what the file says, so a lock
    // that no process holds is taken over however its last holder ended; and only on
    // a plain file of the user's own: a folder's lock file that is not one is passed
    // over, with a warning. Where no folder can hold a lock of the user's own, no
    // editor is kept from starting: true, unguarded, with a warning saying why. An
    // editor that holds the guard in the other folder (it started while this one
    // could hold no lock) counts as holding it here too. A server that cannot listen
    // is reported, and the editor holds the guard all the same.
    bool take();

    // What a start is to do.
    enum class Start {
        Editor,         // it holds the guard: it is the session's editor
        BroughtForward, // the running editor came forward in its place
        AlreadyRunning, // another editor runs, and this start cannot show it
    };
    // The start's whole decision: the guard; else the editor that holds it, asked to
    // bring its window to the front; else, when it gave no answer, the guard once
    // more, for an editor that ended meanwhile.
    Start claim();

    // The window a later start on this display brings to the front (un-minimised,
    // raised, activated).
    void setWindow(QWidget& window);

    // Where the guard is: the runtime folder's, or the fallback's once take() went
    // there.
    QString lockPath() const;
    QString serverPath() const;

  private:
    class Lock;

    // The X display name the application's connection was opened with; DISPLAY where
    // there is no such connection to ask.
    static QString connectedXDisplay();

    // A start's question to the editor that holds the guard, and what came of it.
    enum class Answer { CameForward, StayedPut, None };
    // Asks the editor to bring its window to the front, and waits a few seconds for
    // it to say whether it did: it stays put when its window is on another display,
    // closing or not made yet. None when it cannot be reached or does not answer.
    Answer askToComeForward();
    void answer();
    void readRequest(QLocalSocket& socket);
    bool comeForward();

    QString m_runtime;
    QString m_fallback;
    QString m_folder; // where the guard is
    QString m_display;
    std::unique_ptr<Lock> m_lock;
    QLocalServer m_server;
    QPointer<QWidget> m_window;
};
