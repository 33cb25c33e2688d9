#include "Suites.h"

#include "ui/Refill.h"

#include <QTest>

#include <memory>
#include <vector>

class TestRefill : public QObject {
    Q_OBJECT
  private slots:
    // Scoped refills and a held one in any order the pages use: the flag is on while
    // any of them holds it and off only once the outermost has ended.
    void flagFollowsRefills_data();
    void flagFollowsRefills();
};

void TestRefill::flagFollowsRefills_data() {
    // "(" starts a scoped refill, ")" ends the latest, "h" holds, "r" releases; `flags`
    // is the flag after each step.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("flags");
    QTest::newRow("nested scopes") << "(())"
                                   << "1110";
    QTest::newRow("scope inside a hold") << "h()r"
                                         << "1110";
    QTest::newRow("hold twice, one release") << "hhr"
                                             << "110";
    QTest::newRow("release without a hold") << "r(r)"
                                            << "0110";
    QTest::newRow("hold and release inside a scope") << "(hr)"
                                                     << "1110";
}

void TestRefill::flagFollowsRefills() {
    QFETCH(QString, steps);
    QFETCH(QString, flags);
    qint64 flag = 0;
    std::vector<std::unique_ptr<ui::Refill>> scopes;
    ui::HeldRefill held(flag);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QChar step = steps[i];
        if (step == '(') scopes.push_back(std::make_unique<ui::Refill>(flag));
        if (step == ')') scopes.pop_back();
        if (step == 'h') held.hold();
        if (step == 'r') held.release();
        QCOMPARE(flag, qint64(flags[i].digitValue()));
    }
}

int runRefillTests(int argc, char** argv) {
    TestRefill t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_refill.moc"
