/*
 * Tests the picture store, which loads each named picture from a folder into a shared pixmap. The
 * tests check that every picture comes at its canvas size and that a picture is read once and then
 * shared. They also check that look-alike families differ, and that a missing or unreadable file
 * gives a null pixmap and is read again on the next request. init points the store at the built-in
 * resource folder before each test, so the temporary folder set in the last test does not carry
 * over.
 */
#include "app/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
  private slots:
    void init() { Pictures::setFolder(QStringLiteral(":/pictures")); }

    void everyPictureShipsAtItsCanvasSize() {
        // There are 68 names. Pictures are 32×50 by default, the nSg family is 20 wide, and two
        // named pictures have their own sizes.
        QCOMPARE(Pictures::names().size(), 68);
        for (const QString& name : Pictures::names()) {
            const QPixmap p = Pictures::byName(name);
            QVERIFY2(!p.isNull(), qPrintable(name));
            QSize expected(32, 50);
            if (name.startsWith(QLatin1String("nSg")))
                expected = QSize(20, 50);
            else if (name == QLatin1String("Unit"))
                expected = QSize(155, 30);
            else if (name == QLatin1String("Velquor"))
                expected = QSize(200, 30);
            QCOMPARE(p.size(), expected);
        }
    }

    void aPictureIsReadOnceAndShared() {
        const QPixmap a = Pictures::nL05();
        const QPixmap b = Pictures::byName(QStringLiteral("nL05"));
        // Equal cache keys mean both calls hand out the same shared pixmap data, and the read
        // count confirms a single read.
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QCOMPARE(Pictures::readCount(QStringLiteral("nL05")), 1);
    }

    void familiesDiffer() {
        // The cursor and carry-over variants must be told apart on screen.
        const QImage n = Pictures::nL03().toImage();
        QVERIFY(n != Pictures::cL03().toImage());
        QVERIFY(n != Pictures::snL03().toImage());
        QVERIFY(Pictures::cL03().toImage() != Pictures::scL03().toImage());
        QVERIFY(Pictures::nL03().toImage() != Pictures::nL04().toImage());
    }

    void missingFileGivesNoPictureAndIsTriedAgain() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/nL01.png"), dir.filePath(QStringLiteral("nL01.png"))));
        QFile junk(dir.filePath(QStringLiteral("nL02.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        Pictures::setFolder(dir.path());

        QVERIFY(!Pictures::nL01().isNull());
        QVERIFY(Pictures::nL02().isNull()); // unreadable
        QVERIFY(Pictures::nL05().isNull()); // missing
        QVERIFY(Pictures::nL05().isNull());
        // Two reads: a failed load is not kept, so each request tries the file again.
        QCOMPARE(Pictures::readCount(QStringLiteral("nL05")), 2);

        QVERIFY(QFile::copy(QStringLiteral(":/pictures/nL05.png"), dir.filePath(QStringLiteral("nL05.png"))));
        // Once the file exists, the next request reads it and returns a real picture.
        QVERIFY(!Pictures::nL05().isNull());
    }
};

// QTEST_MAIN creates a QGuiApplication, which QPixmap needs.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
