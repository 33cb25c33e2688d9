#pragma once
// One editor per user on this machine. Every program that has the unit open gets its
// reports, and the unit takes requests in whatever order they come, so a second
// editor's probe landing inside the first's write is stored as part of a record.
// The guard is a lock file with a local server beside it, in each of two folders:
// the user's runtime folder, and the shared folder (SingleInstanceFolder.h), which
// every start of the user shares whatever its environment names as its runtime
// folder. A start that finds the lock held asks the running editor, through the
// server beside it, to bring its window to the front, and ends.
#include "app/SingleInstanceDisplay.h"
#include "app/SingleInstanceFolder.h"
#include "app/SingleInstanceLock.h"

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QLocalSocket;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // A runtime folder named by a path that does not begin with "/" is none, as the
    // XDG rules ask: Qt would make it under wherever the start was made, and put the
    // lock there. So is such a temporary folder (TMPDIR), and one that names no
    // folder: where no runtime folder is fit for use, Qt makes its stand-in for one,
    // "<temp>/runtime-<user>", in the temporary folder, which it would take under
    // wherever the start was made, or as "/". Each value dropped is said on stderr,
    // once. Called before the application object is made, as Qt reads both then.
    static void ignoreUnfitFolders();
    // The user's runtime folder: one per user, private to that user, emptied when the
    // user's last login ends. Empty when there is none fit for use.
    static QString runtimeFolder();
    // display as startdisplay::ofThisStart() names it.
    explicit SingleInstance(const QString& runtime = runtimeFolder(),
                            const SharedFolder& shared = SharedFolder::ofThisStart(),
                            const QString& display = startdisplay::ofThisStart());
    // Stops answering before the locks go, so a start that takes a lock next never has
    // its server's file removed by this one.
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the guard in each folder that can hold a lock, and starts answering later
    // starts beside each. False only while another editor holds it in either folder:
    // this start then holds nothing. A folder that can hold no lock of this start's
    // (read-only to it, or not to be made) is only looked at. Only the operating
    // system's lock on the file counts, never what the file says, so a lock that no
    // process holds is taken over however its last holder ended; and only on a plain
    // file of the user's own: a folder's lock file that is not one is passed over,
    // with a warning. Where this start holds no lock and sees none held, no editor is
    // kept from starting: true, unguarded, with a warning saying why. An editor that
    // holds no lock in the shared folder, or has none, says so with the folder and
    // the reason, as a start from another environment will not find it. A server that
    // cannot listen is reported, and the editor holds the guard all the same.
    bool take();

    // What a start is to do.
    enum class Start {
        Editor,         // it holds the guard: it is the user's editor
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

    // Where the guard is: the first folder this editor holds it in (the runtime
    // folder where it holds both), or the one a start that take() refused found the
    // editor in; the runtime folder when unguarded.
    QString lockPath() const;
    QString serverPath() const;

  private:
    // A start's question to the editor that holds the guard, and what came of it.
    enum class Answer { CameForward, StayedPut, None };
    // Asks the editor to bring its window to the front, and waits a few seconds for
    // it to say whether it did: it stays put when its window is on another display,
    // closing or not made yet. None when it cannot be reached or does not answer.
    Answer askToComeForward();
    void listen(const OpenFolder& folder);
    void answer(QLocalServer& server);
    void readRequest(QLocalSocket& socket);
    bool comeForward();

    QString m_runtime;
    SharedFolder m_shared;
    QString m_folder; // where the guard is
    QString m_display;
    SingleInstanceLocks m_locks;
    // Each folder the guard holds a lock in, kept open while its server answers there.
    std::vector<OpenFolder> m_held;
    // One beside each lock held; closed before the folders and the locks go.
    std::vector<std::unique_ptr<QLocalServer>> m_servers;
    QPointer<QWidget> m_window;
};
