// The Windows resource of the editor's executable, compiled here with binutils'
// windres and read back from the compiled .res file: what Windows would show in
// the file's properties (version information), apply to the process (manifest) and
// show as the program's icon. The reader below knows just enough of the .res format
// and of the version block layout to take every field apart.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

// Windows resource type ordinals for icon images, version information, icon groups and manifests,
// as they appear in a .res entry header; UsEnglish is the language id that resourceSet requires on
// every entry.
constexpr quint16 RtIcon = 3;
constexpr quint16 RtVersion = 16;
constexpr quint16 RtGroupIcon = 14;
constexpr quint16 RtManifest = 24;
constexpr quint16 UsEnglish = 0x0409;

// One entry of the .res file, with its type and name as ordinals (a string name reads as 0xFFFF,
// see readId), its language id and the bytes of its data.
struct Resource {
    quint16 type = 0;
    quint16 name = 0;
    quint16 language = 0;
    QByteArray data;
};

// Reads a little-endian 16-bit value at byte offset `at`, so bytes 09 04 give 0x0409. Reading past
// either end throws std::out_of_range, which initTestCase turns into a test failure instead of a
// read outside the buffer.
quint16 word(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) throw std::out_of_range("word past the end");
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Same as word for 32 bits: all four bytes from `at` to `at + 3` must lie inside `b`.
quint32 dword(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size()) throw std::out_of_range("dword past the end");
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Rounds up to the next multiple of 4, because .res entries and version nodes start on 4-byte
// boundaries: 5 gives 8, 8 stays 8 and 0 stays 0.
qsizetype align4(qsizetype at) {
    return (at + 3) & ~qsizetype(3);
}

// A type or name in a resource header: an ordinal (0xFFFF, then the number) or a
// string. Only ordinals are expected here; a string name reads as 0xFFFF.
quint16 readId(const QByteArray& b, qsizetype& at) {
    // An ordinal is the 0xFFFF marker followed by the number, so four bytes are consumed.
    if (word(b, at) == 0xFFFF) {
        const quint16 id = word(b, at + 2);
        at += 4;
        return id;
    }
    // A string name is skipped up to and including its zero terminator, and its text is dropped.
    // An unterminated name runs off the end, and word then throws.
    while (word(b, at) != 0)
        at += 2;
    at += 2;
    return 0xFFFF;
}

// Every resource of a .res file but the empty first entry that marks the format.
QList<Resource> readRes(const QByteArray& b) {
    // Entries lie back to back until the end of the buffer. Each header starts with DataSize and
    // HeaderSize, both in bytes; HeaderSize covers the whole header, including those two dwords
    // and the fields after the names.
    QList<Resource> out;
    qsizetype at = 0;
    while (at < b.size()) {
        const quint32 dataSize = dword(b, at);
        const quint32 headerSize = dword(b, at + 4);
        qsizetype p = at + 8;
        Resource r;
        r.type = readId(b, p);
        r.name = readId(b, p);
        // After the aligned names: data version, memory flags, language, version, characteristics.
        r.language = word(b, at + headerSize - 10);
        // mid clips at the end of the buffer, so a DataSize that overruns the file yields fewer
        // bytes, and the size check then reports it.
        r.data = b.mid(at + headerSize, dataSize);
        if (r.data.size() != qsizetype(dataSize)) throw std::out_of_range("resource data past the end");
        // The format's leading entry has DataSize 0 and type 0 and is dropped. Any other entry is
        // kept, even one with no data.
        if (dataSize != 0 || r.type != 0) out.append(r);
        // The next header starts 4-aligned after this entry's data. For example, a 32-byte header
        // with 13 bytes of data at offset 0 puts the next entry at 48.
        at = align4(at + headerSize + dataSize);
    }
    return out;
}

// One node of a version block: key, value (text or bytes) and its children.
struct VersionNode {
    QString key;
    bool text = false;
    QByteArray value;
    QString textValue;
    QList<VersionNode> children;
};

// Parses one version node at `at`. The layout is its total length (the node with all its
// children), the value length, a type word (1 means text), a zero-terminated UTF-16 key, padding,
// the value, padding again, and then child nodes until the total length is used up. Children are
// read recursively. Alignment counts from the start of `b`, which holds the version resource's
// data with the root node at offset 0.
VersionNode readNode(const QByteArray& b, qsizetype at) {
    VersionNode n;
    const quint16 length = word(b, at);
    const quint16 valueLength = word(b, at + 2);
    n.text = word(b, at + 4) == 1;
    qsizetype p = at + 6;
    // An unterminated key throws from word rather than running on.
    while (word(b, p) != 0) {
        n.key += QChar(word(b, p));
        p += 2;
    }
    // Steps over the key's terminator, then skips the padding to the next 4-byte boundary.
    p = align4(p + 2);
    // A text value counts characters (with its terminator), a binary one bytes.
    const qsizetype valueBytes = n.text ? 2 * qsizetype(valueLength) : valueLength;
    // mid clips, so a value that runs past `b` comes back shorter instead of throwing.
    n.value = b.mid(p, valueBytes);
    if (n.text) {
        // The text stops at its first zero character. An odd trailing byte is ignored.
        for (qsizetype i = 0; i + 1 < n.value.size(); i += 2) {
            const quint16 c = word(n.value, i);
            if (c == 0) break;
            n.textValue += QChar(c);
        }
    }
    // For example, the text value "1.0" has a value length of 4 characters, so it takes 8 bytes,
    // and the first child starts at the next 4-byte boundary after them.
    p = align4(p + valueBytes);
    const qsizetype end = at + length;
    // Each child's own first word gives its length, and the next child starts 4-aligned after it.
    while (p < end) {
        n.children.append(readNode(b, p));
        p = align4(p + word(b, p));
    }
    return n;
}

// Returns the first direct child with exactly this key, or nullptr. The pointer points into `n`,
// so it stays valid only while `n` is alive and unchanged.
const VersionNode* child(const VersionNode& n, const QString& key) {
    for (const VersionNode& c : n.children)
        if (c.key == key) return &c;
    return nullptr;
}

// The manifest's elements by their path from the root, e.g.
// "assembly/dependency/dependentAssembly/assemblyIdentity".
struct Element {
    QHash<QString, QString> attributes;
    QString text;
};

// Walks the XML once and keeps a stack of open elements beside the stack of their names. Each
// element is stored when its end tag is read, under the names from the root joined by '/'.
// Repeated elements, such as the supportedOS entries, therefore share one key, which is why the
// result is a multimap. Attributes are stored under their local names, without any namespace
// prefix.
QMultiMap<QString, Element> readManifest(const QByteArray& xml, QString* error) {
    QMultiMap<QString, Element> out;
    QXmlStreamReader r(xml);
    QStringList path;
    QList<Element> open;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            path.append(r.name().toString());
            Element e;
            for (const QXmlStreamAttribute& a : r.attributes())
                e.attributes.insert(a.name().toString(), a.value().toString());
            open.append(e);
        } else if (r.isCharacters() && !open.isEmpty()) {
            // Character data is trimmed and appended to the innermost open element. Whitespace
            // between tags adds nothing, and text split around a child element is joined without a
            // space.
            open.last().text += r.text().toString().trimmed();
        } else if (r.isEndElement()) {
            // The key is built before this element's name is popped, so the path ends with the
            // element itself.
            out.insert(path.join(QLatin1Char('/')), open.takeLast());
            path.removeLast();
        }
    }
    // On malformed XML the reader stops and reports the error; elements closed before that point
    // stay in `out`.
    if (r.hasError()) *error = r.errorString();
    return out;
}

} // namespace

// initTestCase compiles and parses the resource once. Every other slot only reads the three
// members it fills, so the slots can run in any order.
class TestWinResource : public QObject {
    Q_OBJECT

    QList<Resource> m_resources;
    // If there is no version resource, this stays default-built, with an empty key and no
    // children, and fixedVersion then fails on the key.
    VersionNode m_version;
    // Stays empty when there is no manifest resource, so every manifest row then fails on its
    // count.
    QMultiMap<QString, Element> m_manifest;

    // Returns a copy of the first entry with this type and name, whatever its language.
    std::optional<Resource> find(quint16 type, quint16 name) const {
        for (const Resource& r : m_resources)
            if (r.type == type && r.name == name) return r;
        return std::nullopt;
    }

    // The one string table's entries (none when the table is missing).
    QList<VersionNode> strings() const {
        const VersionNode* info = child(m_version, QStringLiteral("StringFileInfo"));
        // Only the first table is read; oneStringTable checks that it is the only one.
        return info && !info->children.isEmpty() ? info->children.first().children : QList<VersionNode>();
    }

  private slots:
    void initTestCase() {
        // The build passes in the tool's path. An empty value, or one ending in -NOTFOUND, means
        // the tool is missing, and the suite fails rather than skipping.
        const QString windres = QStringLiteral(ZQK_WINDRES);
        if (windres.isEmpty() || windres.endsWith(QLatin1String("-NOTFOUND")))
            QFAIL("x86_64-w64-mingw32-windres not found: install Debian's binutils-mingw-w64-x86-64 "
                  "(bash tools/setup.sh test does)");
        // The directory and the .res file inside it are deleted when initTestCase returns, so the
        // file is read in full before then.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The resource script's folder is passed with -I, so files that the script includes by
        // relative path are found.
        const QString rc = QStringLiteral(ZQK_RESOURCE);
        const QString res = dir.filePath(QStringLiteral("editor.res"));
        QProcess p;
        // Merging the output channels puts windres's error messages into the failure text at the
        // exit check.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // The host's C preprocessor stands in for the cross compiler, which the resource never needs.
        p.start(windres, {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-I"),
                          QFileInfo(rc).absolutePath(), QStringLiteral("-i"), rc, QStringLiteral("-O"),
                          QStringLiteral("res"), QStringLiteral("-o"), res});
        QVERIFY2(p.waitForFinished(60000), "windres did not finish");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
        QFile f(res);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // word, dword and readId throw on truncated or malformed data, and this catch turns the
        // exception into a test failure.
        try {
            m_resources = readRes(f.readAll());
            // Only version resource number 1 is parsed.
            if (const std::optional<Resource> v = find(RtVersion, 1)) m_version = readNode(v->data, 0);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        // This runs outside the try block, because readManifest reports errors through `error`
        // rather than by throwing.
        if (const std::optional<Resource> m = find(RtManifest, 1)) {
            QString error;
            m_manifest = readManifest(m->data, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    // One version block, one manifest, one icon group of seven images, all in US English.
    void resourceSet() {
        // Counts entries per type and checks every entry's language in the same pass.
        QMap<quint16, int> perType;
        for (const Resource& r : std::as_const(m_resources)) {
            ++perType[r.type];
            QCOMPARE(r.language, UsEnglish);
        }
        // Comparing whole maps also fails when an unexpected resource type is present.
        const QMap<quint16, int> expected{{RtIcon, 7}, {RtGroupIcon, 1}, {RtVersion, 1}, {RtManifest, 1}};
        QCOMPARE(perType, expected);
        QVERIFY(find(RtVersion, 1));
        QVERIFY2(find(RtManifest, 1), "the loader takes the process manifest from resource 1");
    }

    void fixedVersion_data() {
        QTest::addColumn<int>("index"); // dword after the signature's structure
        QTest::addColumn<quint32>("expected");
        QTest::newRow("signature") << 0 << 0xFEEF04BDu;
        QTest::newRow("file version 1.0") << 2 << 0x00010000u;
        QTest::newRow("file version .5.0") << 3 << 0x00050000u;
        QTest::newRow("product version 1.0") << 4 << 0x00010000u;
        QTest::newRow("product version .5.0") << 5 << 0x00050000u;
        QTest::newRow("file flags none") << 7 << 0u;
        QTest::newRow("operating system 32-bit Windows") << 8 << 4u;
        QTest::newRow("file type application") << 9 << 1u;
    }
    void fixedVersion() {
        QFETCH(int, index);
        QFETCH(quint32, expected);
        QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
        QVERIFY(!m_version.text);
        QCOMPARE(m_version.value.size(), 52);
        // The byte offset is 4 × index, so index 9 reads bytes 36 to 39.
        QCOMPARE(dword(m_version.value, 4 * index), expected);
    }

    // Exactly one string table, US English in the Unicode code page, announced as such.
    void oneStringTable() {
        const VersionNode* info = child(m_version, QStringLiteral("StringFileInfo"));
        QVERIFY(info);
        QCOMPARE(info->children.size(), 1);
        // The table key is the language and code page in hexadecimal. toUpper makes the comparison
        // ignore the letter case.
        QCOMPARE(info->children.first().key.toUpper(), QStringLiteral("040904B0"));
        const VersionNode* vars = child(m_version, QStringLiteral("VarFileInfo"));
        QVERIFY(vars);
        const VersionNode* translation = child(*vars, QStringLiteral("Translation"));
        QVERIFY(translation);
        // Translation holds one pair of words: the language, then the code page.
        QCOMPARE(translation->value.size(), 4);
        QCOMPARE(word(translation->value, 0), UsEnglish);
        QCOMPARE(word(translation->value, 2), quint16(0x04B0));
    }

    void versionStrings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("file version") << "FileVersion"
                                      << "1.0.5.0";
        QTest::newRow("product version") << "ProductVersion"
                                         << "1.05";
        QTest::newRow("product name") << "ProductName"
                                      << "ZQK-35M Editor";
        QTest::newRow("file name") << "OriginalFilename"
                                   << "ZQK-35M Editor.exe";
        QTest::newRow("company") << "CompanyName"
                                 << "VELQUOR LAB";
        QTest::newRow("long version") << "LongVersion"
                                      << "VELQUOR LAB";
        QTest::newRow("release") << "Release"
                                 << "Development";
        // The key must still exist. textValue is also empty when the value holds only a terminator
        // or has length 0.
        QTest::newRow("file description") << "FileDescription"
                                          << "";
        QTest::newRow("internal name") << "InternalName"
                                       << "";
        QTest::newRow("package information") << "PackageInfo"
                                             << "";
    }
    void versionStrings() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const auto table = strings();
        // Takes the first entry with this key; strings() returns a copy, so the iterators stay
        // valid.
        const auto entry =
            std::find_if(table.begin(), table.end(), [&](const VersionNode& n) { return n.key == key; });
        QVERIFY2(entry != table.end(), qPrintable(key + QStringLiteral(" missing")));
        QCOMPARE(entry->textValue, value);
    }

    // The table holds the listed strings and nothing else.
    void noOtherStrings() { QCOMPARE(strings().size(), 10); }

    void manifest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("attribute"); // empty: the element's text
        QTest::addColumn<QString>("value");
        const QString id = QStringLiteral("assembly/assemblyIdentity");
        QTest::newRow("identity version") << id << "version"
                                          << "1.0.5.0";
        QTest::newRow("identity name") << id << "name"
                                       << "ZQK-35M Editor.exe";
        QTest::newRow("identity type") << id << "type"
                                       << "win32";
        QTest::newRow("identity processor") << id << "processorArchitecture"
                                            << "*";
        const QString level =
            QStringLiteral("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");
        QTest::newRow("execution level") << level << "level"
                                         << "asInvoker";
        QTest::newRow("ui access") << level << "uiAccess"
                                   << "false";
        const QString controls = QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity");
        QTest::newRow("common controls") << controls << "name"
                                         << "Microsoft.Windows.Common-Controls";
        QTest::newRow("common controls version") << controls << "version"
                                                 << "6.0.0.0";
        QTest::newRow("common controls type") << controls << "type"
                                              << "win32";
        QTest::newRow("common controls key") << controls << "publicKeyToken"
                                             << "6595b64144ccf1df";
        // The trailing '/' lets the element name be appended; these rows leave the attribute
        // empty, so they compare the element's text.
        const QString dpi = QStringLiteral("assembly/application/windowsSettings/");
        QTest::newRow("dpi awareness") << dpi + "dpiAwareness"
                                       << ""
                                       << "permonitorv2,permonitor";
        QTest::newRow("dpi aware, older setting") << dpi + "dpiAware"
                                                  << ""
                                                  << "True/pm";
    }
    void manifest() {
        QFETCH(QString, path);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // Requiring exactly one match makes a duplicated element fail, instead of letting value()
        // pick one of the copies.
        QCOMPARE(m_manifest.count(path), 1);
        const Element e = m_manifest.value(path);
        QCOMPARE(attribute.isEmpty() ? e.text : e.attributes.value(attribute), value);
    }

    // Windows 7, 8, 8.1 and 10 by their compatibility identifiers, and no other.
    void supportedSystems() {
        // The ids are lowercased and sorted, so neither their order nor their letter case in the
        // manifest matters; the expected list is written already sorted.
        QStringList ids;
        for (const Element& e :
             m_manifest.values(QStringLiteral("assembly/compatibility/application/supportedOS")))
            ids.append(e.attributes.value(QStringLiteral("Id")).toLower());
        ids.sort();
        const QStringList expected{QStringLiteral("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"),  // 8.1
                                   QStringLiteral("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"),  // 7
                                   QStringLiteral("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"),  // 8
                                   QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")}; // 10
        QCOMPARE(ids, expected);
    }

    // The icon group lists the seven images in order; each image's own header agrees
    // with its group entry, so Windows picks and draws the one it asks for.
    void iconImages_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bits");
        QTest::newRow("48, 8-bit") << 0 << 48 << 8;
        QTest::newRow("32, 8-bit") << 1 << 32 << 8;
        QTest::newRow("16, 8-bit") << 2 << 16 << 8;
        QTest::newRow("256, 32-bit") << 3 << 256 << 32;
        QTest::newRow("48, 32-bit") << 4 << 48 << 32;
        QTest::newRow("32, 32-bit") << 5 << 32 << 32;
        QTest::newRow("16, 32-bit") << 6 << 16 << 32;
    }
    void iconImages() {
        QFETCH(int, entry);
        QFETCH(int, size);
        QFETCH(int, bits);
        const std::optional<Resource> group = find(RtGroupIcon, 1);
        QVERIFY(group);
        const QByteArray& g = group->data;
        // The group data starts with a 6-byte header, followed by 14-byte entries. Each entry
        // holds width, height, colour count and a reserved byte, then planes, bits, the image's
        // byte count at +8 and its icon id at +12. Entry 3, for example, starts at 6 + 42 = 48.
        QCOMPARE(word(g, 0), quint16(0)); // reserved
        QCOMPARE(word(g, 2), quint16(1)); // icons, not cursors
        QCOMPARE(word(g, 4), quint16(7));
        const qsizetype e = 6 + 14 * entry;
        QCOMPARE(int(quint8(g.at(e))), size % 256); // 256 is written as 0
        QCOMPARE(int(quint8(g.at(e + 1))), size % 256);
        QCOMPARE(int(quint8(g.at(e + 2))), 0); // 256 colours and more count as 0
        QCOMPARE(word(g, e + 4), quint16(1));  // planes
        QCOMPARE(int(word(g, e + 6)), bits);
        // The id in the group entry names the icon image resource.
        const std::optional<Resource> image = find(RtIcon, word(g, e + 12));
        QVERIFY(image);
        // The byte count in the group entry must equal the image's actual size.
        QCOMPARE(qsizetype(dword(g, e + 8)), image->data.size());

        const QByteArray& d = image->data;
        // An image that opens with the PNG signature is read as PNG. Its header chunk follows the
        // 8-byte signature and 8 bytes of chunk length and type, so width and height sit at 16 and
        // 20 as big-endian values, with bit depth and colour type at 24 and 25.
        if (d.startsWith("\x89PNG\r\n\x1a\n")) {
            QCOMPARE(size, 256); // only the large image is stored compressed
            QCOMPARE(qFromBigEndian<quint32>(d.constData() + 16), quint32(size));
            QCOMPARE(qFromBigEndian<quint32>(d.constData() + 20), quint32(size));
            QCOMPARE(int(d.at(24)), 8); // bits per channel
            QCOMPARE(int(d.at(25)), 6); // red, green, blue and alpha: 32 bits a pixel
            return;
        }
        // Otherwise the image is a DIB without a file header. Its height is doubled because the
        // colour rows and the mask rows are stacked.
        QCOMPARE(dword(d, 0), 40u); // BITMAPINFOHEADER
        QCOMPARE(qint32(dword(d, 4)), size);
        QCOMPARE(qint32(dword(d, 8)), 2 * size); // colour bitmap and mask
        QCOMPARE(int(word(d, 14)), bits);
        QCOMPARE(dword(d, 16), 0u); // uncompressed
        // Rows are padded to 32 bits. A 48-pixel row at 8 bits takes (384 + 31) / 32 × 4 = 48
        // bytes, and its 1-bit mask row takes 8.
        const auto rowBytes = [](int b, int w) { return ((b * w + 31) / 32) * 4; };
        const int palette = bits == 8 ? 256 * 4 : 0;
        // For a 16×16, 8-bit image: 40 + 1024 + 16 × (16 + 4) = 1384 bytes.
        QCOMPARE(d.size(), 40 + palette + size * (rowBytes(bits, size) + rowBytes(1, size)));
    }
};

// No application object is created, because the suite uses only core classes.
QTEST_APPLESS_MAIN(TestWinResource)
#include "tst_winresource.moc"
