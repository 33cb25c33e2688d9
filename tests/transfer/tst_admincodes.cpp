// The administrator codes as kept in the settings file: only salted hashes are
// stored, and only the exact code matches.
#include "pages/transfer/AdminCodes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using transfer::AdminCode;

class TstAdminCodes : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void matches_data();
    void matches();
    void fileHoldsNoCode();
    void handWrittenEntryMatches();

  private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TstAdminCodes::init() {
    dir = std::make_unique<QTemporaryDir>();
    transfer::setAdminSettingsFile(dir->filePath("editor.ini"));
}

void TstAdminCodes::matches_data() {
    QTest::addColumn<QString>("stored"); // empty: not set
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("match");
    QTest::newRow("exact") << "12345678"
                           << "12345678" << true;
    QTest::newRow("trailing blank") << "12345678"
                                    << "12345678 " << false;
    QTest::newRow("leading blank") << "1234"
                                   << " 1234" << false;
    QTest::newRow("prefix") << "12345678"
                            << "1234567" << false;
    QTest::newRow("empty typed") << "1234"
                                 << "" << false;
    QTest::newRow("not set, empty typed") << ""
                                          << "" << false;
    QTest::newRow("not set") << ""
                             << "1234" << false;
}

void TstAdminCodes::matches() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, match);
    if (!stored.isEmpty()) transfer::storeAdminCode(AdminCode::Service, stored);
    QCOMPARE(transfer::adminCodeMatches(AdminCode::Service, typed), match);
    // The other code is a separate setting.
    QVERIFY(!transfer::adminCodeMatches(AdminCode::Dump, typed));
}

void TstAdminCodes::fileHoldsNoCode() {
    transfer::storeAdminCode(AdminCode::Dump, "87654321");
    transfer::storeAdminCode(AdminCode::Service, "4321");
    QFile f(transfer::adminSettingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(!text.contains("87654321"));
    QVERIFY(!text.contains("4321\n"));
    QVERIFY(text.contains("dumpCodeHash"));
    // Two stores of one code give different salts, so equal codes are not visible as equal hashes.
    QSettings s(transfer::adminSettingsFile(), QSettings::IniFormat);
    const QString firstHash = s.value("admin/dumpCodeHash").toString();
    transfer::storeAdminCode(AdminCode::Dump, "87654321");
    QSettings again(transfer::adminSettingsFile(), QSettings::IniFormat);
    QVERIFY(again.value("admin/dumpCodeHash").toString() != firstHash);
    QVERIFY(transfer::adminCodeMatches(AdminCode::Dump, "87654321"));
    transfer::clearAdminCode(AdminCode::Dump);
    QVERIFY(!transfer::adminCodeMatches(AdminCode::Dump, "87654321"));
}

void TstAdminCodes::handWrittenEntryMatches() {
    // The form an administrator writes by hand: salt, then sha256 of salt followed by the code.
    // sha256("abc" "1234")
    QFile f(transfer::adminSettingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[admin]\nserviceCodeSalt=abc\n"
            "serviceCodeHash=" +
            QCryptographicHash::hash("abc1234", QCryptographicHash::Sha256).toHex() + "\n");
    f.close();
    QVERIFY(transfer::adminCodeMatches(AdminCode::Service, "1234"));
    QVERIFY(!transfer::adminCodeMatches(AdminCode::Service, "abc1234"));
}

QTEST_APPLESS_MAIN(TstAdminCodes)
#include "tst_admincodes.moc"
