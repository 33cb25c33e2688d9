#pragma once
// One editor per user session. Every program that has the unit open gets its
// reports, and the unit takes requests in whatever order they come, so a second
// editor's probe landing inside the first's write is stored as part of a record.
// The guard is a lock file in the user's runtime folder with a local server beside
// it: a start that cannot take the lock asks the running editor, through the
// server, to bring its window to the front, and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // The user's runtime folder: one per user, private to that user, emptied when the
    // user's last session ends.
    static QString sessionFolder();

    explicit SingleInstance(const QString& folder = sessionFolder());
    // Stops answering before the lock goes, so a start that takes the lock next never
    // has its server's file removed by this one.
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the guard and starts answering later starts. False only while another
    // editor holds it; a lock whose process is gone is taken over. A folder that holds
    // no lock at all keeps no editor from starting, so that answers true, unguarded.
    bool take();
    // For a start that did not get the guard: asks the editor that holds it to bring
    // its window to the front and waits a few seconds for it to say it did. False when
    // it cannot be reached or does not answer (its window is closing or not made yet).
    bool askToComeForward();

    // The window a later start brings to the front (un-minimised, raised, activated).
    void setWindow(QWidget& window);

    QString lockPath() const;
    QString serverPath() const;

  private:
    void answer();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_server;
    QPointer<QWidget> m_window;
};
