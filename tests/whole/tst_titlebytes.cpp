// A title keeps every byte nobody edited. A title field shows its title trimmed and
// with "*" for what it cannot show, so its text is not the title's bytes: a centred
// title, trailing zeros from the unit and bytes outside the typable codes would all
// change if the field's text were stored back on a key that edits nothing. Every
// title field of every page, over titles as LOAD brings them from the unit (OPEN
// brings the spaces; it turns the other untypable bytes into spaces): a key, a
// click or a focus change leaves the image as it was, an edit stores the field's
// text, and an untouched title comes back from a DUMP byte for byte.
#include "app/Main.h"
#include "model/DataImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "support/ImageDiff.h"
#include "support/PageRig.h"
#include "support/PutOff.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/Text.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace Module1;

namespace {

using TitleSpan = std::span<std::uint8_t, TitleBytes>;
using Title = std::array<std::uint8_t, TitleBytes>;

// A title as the unit may hold it, and what its field shows.
struct OddTitle {
    const char* name;
    Title bytes;
    const char* shown;
};

Title padded(std::initializer_list<int> bytes) {
    Title t;
    t.fill(TitlePad);
    std::size_t i = 0;
    for (int b : bytes)
        t[i++] = std::uint8_t(b);
    return t;
}

const std::vector<OddTitle>& oddTitles() {
    static const std::vector<OddTitle> titles{
        // centred on the unit's display
        {"leading spaces", padded({' ', ' ', ' ', ' ', 'C', 'L', 'E', 'A', 'N'}), "CLEAN"},
        // blanks at the end that are not all spaces
        {"trailing spaces and zeros", padded({'T', 'a', 'i', 'l', ' ', ' ', 0, ' ', 0, 0, 0, 0, 0, 0, 0, 0}),
         "Tail"},
        // 0 and 127..255 show as "*"; 123..126 show as themselves; none can be typed
        {"bytes no key can type", padded({'A', 0, 'B', '{', 'C', '~', 127, 'D', 200, 255, 'E'}),
         "A*B{C~*D**E"},
    };
    return titles;
}

// A title field, the record it retitles and the cache that shows it.
struct TitleField {
    const char* name;
    int page;                       // the page button
    std::vector<const char*> steps; // "List:row" clicks the row; a bare name clicks the button
    const char* field;
    TitleSpan (*bytes)(DataImage&);
    const std::string& (*cache)();
};

TitleSpan at(std::uint8_t* p) {
    return TitleSpan(p, TitleBytes);
}

const std::vector<TitleField>& titleFields() {
    // clang-format off
    static const std::vector<TitleField> fields{
        {"preset", 1, {"Lbx_PstPst:3"}, "Txf_PstPstTtl",
         [](DataImage& i) { return at(i.DataPst[3].data() + PstRec::Title); },
         []() -> const std::string& { return TtlPst[3]; }},
        {"song", 2, {"Lbx_SsSng:4"}, "Txf_SsSngTtl",
         [](DataImage& i) { return at(i.DataSng[4].data() + SngRec::Title); },
         []() -> const std::string& { return TtlSng[4]; }},
        {"setlist", 2, {"Lbx_SsSet:6"}, "Txf_SsSetTtl",
         [](DataImage& i) { return at(i.DataSet[6].data() + SetRec::Title); },
         []() -> const std::string& { return TtlSet[6]; }},
        // PAGE 2, switch 3: record 12
        {"switch", 3, {"Btn_SwPgUp"}, "Txf_SwSw03",
         [](DataImage& i) { return at(i.DataSw[12].data() + SwRec::Title); },
         []() -> const std::string& { return TtlSw[1][2]; }},
        {"page", 3, {"Btn_SwPgUp"}, "TxF_SwPgTtl",
         [](DataImage& i) { return at(i.DataPgTtl.data() + PgTtlRec::title(1)); },
         []() -> const std::string& { return TtlPg[1]; }},
        {"device", 5, {"Lbx_SltDev:2"}, "Txf_SltDevTtl",
         [](DataImage& i) { return at(slotEntry(i.DataDev, 2).data() + DevRec::Title); },
         []() -> const std::string& { return TtlDev[2]; }},
        {"pedal", 5, {"Lbx_SltXpdl:3"}, "Txf_SltXpdlTtl",
         [](DataImage& i) { return at(slotEntry(i.DataXpdl, 3).data() + XpdlRec::Title); },
         []() -> const std::string& { return TtlXpdl[3]; }},
        {"SysEx", 5, {"Lbx_SltSys:4"}, "Txf_SltSysTtl",
         [](DataImage& i) { return at(slotEntry(i.DataSys, 4).data() + SysRec::Title); },
         []() -> const std::string& { return TtlSys[4]; }},
    };
    // clang-format on
    return fields;
}

using Rig = pagerig::Rig<Ctn_Pst>;

// A click into the field, then `key` pressed and released there (none: the click alone).
void clickThen(QLineEdit* f, int key) {
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, f->rect().center());
    if (key != 0) QTest::keyClick(f, Qt::Key(key));
}

// What a user does in a field that edits nothing: a click and a key (`clickThen`),
// or the focus brought in by Tab, whose press went to the control before and whose
// release lands here.
struct Idle {
    const char* name;
    int key;
    bool tabIn = false;
};

const std::vector<Idle>& idles() {
    static const std::vector<Idle> all{
        {"click", 0},
        {"End", Qt::Key_End},
        {"Home", Qt::Key_Home},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Shift", Qt::Key_Shift},
        {"Tab out of the field", Qt::Key_Tab},
        {"Tab into the field", Qt::Key_Tab, true},
    };
    return all;
}

void act(QLineEdit* f, const Idle& idle) {
    if (idle.tabIn) {
        f->setFocus(Qt::TabFocusReason);
        QTest::keyRelease(f, Qt::Key(idle.key));
        return;
    }
    clickThen(f, idle.key);
}

// A real edit at the field's end or start, and the text it leaves in the field.
struct Edit {
    const char* name;
    void (*act)(QLineEdit*);
    QString (*text)(const QString& shown);
};

const std::vector<Edit>& edits() {
    static const std::vector<Edit> all{
        {"type a letter",
         [](QLineEdit* f) {
             clickThen(f, Qt::Key_End);
             Rig::type(f, QStringLiteral("x"));
         },
         [](const QString& s) { return s + 'x'; }},
        {"Backspace",
         [](QLineEdit* f) {
             clickThen(f, Qt::Key_End);
             QTest::keyClick(f, Qt::Key_Backspace);
         },
         [](const QString& s) { return s.chopped(1); }},
        {"Delete at the start",
         [](QLineEdit* f) {
             clickThen(f, Qt::Key_Home);
             QTest::keyClick(f, Qt::Key_Delete);
         },
         [](const QString& s) { return s.mid(1); }},
        {"paste",
         [](QLineEdit* f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("Pp"));
             clickThen(f, Qt::Key_End);
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         },
         [](const QString& s) { return s + "Pp"; }},
        // Back to the text the field was filled with, which is then stored as typed.
        {"undo a typed letter",
         [](QLineEdit* f) {
             clickThen(f, Qt::Key_End);
             Rig::type(f, QStringLiteral("x"));
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         },
         [](const QString& s) { return s; }},
    };
    return all;
}

} // namespace

class TstTitleBytes : public QObject {
    Q_OBJECT

    Rig p;

    // Every field's record holds `title`.
    static void loadTitles(const Title& title) {
        for (const TitleField& f : titleFields()) {
            TitleSpan bytes = f.bytes(Image);
            std::copy(title.begin(), title.end(), bytes.begin());
        }
    }

    // The field's page shown and its record chosen; the field.
    QLineEdit* reach(const TitleField& f) {
        p.main->ActMainBtn(f.page);
        for (const char* step : f.steps) {
            const QStringList s = QString::fromLatin1(step).split(':');
            if (s.size() == 2)
                Rig::clickRow(p.list(s[0]), s[1].toInt());
            else
                p.find<QAbstractButton>(s[0])->click();
        }
        return p.find<QLineEdit>(QString::fromLatin1(f.field));
    }

    // The current row: every field's record holds its title, the pages show the
    // image as after LOAD, and its field is reached on its page. `before` is the
    // image as it held the titles before any page showed them: a field that stored
    // what it shows would already have changed its title by the time it is reached.
    struct Shown {
        const TitleField& field;
        const OddTitle& title;
        int action;
        QLineEdit* edit;
        std::unique_ptr<DataImage> before;
    };
    Shown showRow() {
        QFETCH(int, field);
        QFETCH(int, title);
        QFETCH(int, action);
        const TitleField& f = titleFields()[std::size_t(field)];
        const OddTitle& t = oddTitles()[std::size_t(title)];
        loadTitles(t.bytes);
        auto before = std::make_unique<DataImage>(Image);
        p.main->DisplayLoad();
        return {f, t, action, reach(f), std::move(before)};
    }

    static void addRows(bool idle) {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("action");
        const int actions = int(idle ? idles().size() : edits().size());
        for (int f = 0; f < int(titleFields().size()); ++f)
            for (int t = 0; t < int(oddTitles().size()); ++t)
                for (int a = 0; a < actions; ++a)
                    QTest::addRow("%s, %s, %s", titleFields()[std::size_t(f)].name,
                                  oddTitles()[std::size_t(t)].name,
                                  idle ? idles()[std::size_t(a)].name : edits()[std::size_t(a)].name)
                        << f << t << a;
    }

  private slots:
    void init() { p = Rig::open<Rig>(&Main::Ctn_Pst1); }
    void cleanup() { p.close(); }

    // A key, a click or a focus change that edits nothing stores nothing.
    void nothingEditedNothingStored_data() { addRows(true); }
    void nothingEditedNothingStored() {
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const Shown r = showRow();
        const QString shown = QString::fromLatin1(r.title.shown);
        QCOMPARE(r.edit->text(), shown);

        act(r.edit, idles()[std::size_t(r.action)]);

        QCOMPARE(r.edit->text(), shown);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY2(Image == *r.before, qPrintable(imagediff::firstDifference(*r.before, Image)));
        QCOMPARE(ui::qs(r.field.cache()), shown);
    }

    // An edit stores the field's whole text as typed: the title as shown, edited.
    void editStored_data() { addRows(false); }
    void editStored() {
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const Shown r = showRow();
        const Edit& e = edits()[std::size_t(r.action)];
        auto want = std::make_unique<DataImage>(*r.before);
        const QString text = e.text(QString::fromLatin1(r.title.shown));
        const std::string stored = storeTitle(r.field.bytes(*want), text.toStdU32String());

        e.act(r.edit);

        QCOMPARE(r.edit->text(), text);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY2(Image == *want, qPrintable(imagediff::firstDifference(*want, Image)));
        QCOMPARE(r.field.cache(), stored);
    }

    // LOAD a unit whose titles no key can type back, go through every title field
    // with keys that edit nothing, DUMP all data: the unit holds every title as it did.
    void untouchedTitlesComeBackFromDump() {
        for (std::size_t i = 0; i < titleFields().size(); ++i) {
            const Title& title = oddTitles()[i % oddTitles().size()].bytes;
            TitleSpan bytes = titleFields()[i].bytes(p.unit->image());
            std::copy(title.begin(), title.end(), bytes.begin());
        }
        const auto held = std::make_unique<DataImage>(p.unit->image());
        p.script->answerOk();
        p.find<QAbstractButton>("Btn_TransLoad")->click();
        p.holdProbe();
        QCOMPARE(p.status(), QStringLiteral("Data Load completed."));

        for (const TitleField& f : titleFields()) {
            QLineEdit* edit = reach(f);
            for (const Idle& idle : idles())
                act(edit, idle);
        }

        p.main->ActMainBtn(0);
        QCOMPARE(p.popup("Dcb_Dump1")->selectedText(), QStringLiteral("All Data"));
        p.script->answerOk();
        p.find<QAbstractButton>("Btn_TransDump")->click();
        p.holdProbe();
        QCOMPARE(p.status(), QStringLiteral("Data Dump completed."));
        for (const TitleField& f : titleFields()) {
            const TitleSpan want = f.bytes(*held);
            const TitleSpan got = f.bytes(p.unit->image());
            QVERIFY2(std::equal(want.begin(), want.end(), got.begin()), f.name);
        }
    }
};

QTEST_MAIN(TstTitleBytes)
#include "tst_titlebytes.moc"
