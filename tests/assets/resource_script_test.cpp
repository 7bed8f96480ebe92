// Compiles the Windows resource script with the mingw-w64 resource compiler and reads the
// compiled resources back: the icon is the baked one, and the version record says the
// project's version.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

struct Resource {
    QVariant type; // a number, or a name
    QVariant name;
    QByteArray data;
};

quint16 u16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qsizetype align4(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// A NUL-terminated UTF-16 string at `at`; moves `at` past the NUL.
QString utf16(const QByteArray &b, qsizetype &at)
{
    QString s;
    while (at + 1 < b.size() && u16(b, at) != 0) s.append(QChar(u16(b, at))), at += 2;
    at += 2;
    return s;
}

// A type or name field of a .res entry: 0xFFFF and a number, or a string.
QVariant idOrName(const QByteArray &b, qsizetype &at)
{
    if (u16(b, at) == 0xFFFF) {
        const int id = u16(b, at + 2);
        at += 4;
        return id;
    }
    return utf16(b, at);
}

QList<Resource> parseRes(const QByteArray &res)
{
    QList<Resource> out;
    qsizetype at = 0;
    while (at + 8 <= res.size()) {
        const quint32 dataSize = u32(res, at), headerSize = u32(res, at + 4);
        qsizetype field = at + 8;
        Resource r;
        r.type = idOrName(res, field);
        r.name = idOrName(res, field);
        r.data = res.mid(at + headerSize, dataSize);
        if (dataSize > 0) out.append(r); // the file opens with an empty entry
        at = align4(at + headerSize + dataSize);
    }
    return out;
}

// Walks a VS_VERSIONINFO tree, collecting the fixed file info and every string value.
void walkVersion(const QByteArray &b, qsizetype at, QByteArray &fixed, QMap<QString, QString> &strings)
{
    const qsizetype end = at + u16(b, at);
    const quint16 valueLength = u16(b, at + 2), type = u16(b, at + 4);
    qsizetype p = at + 6;
    const QString key = utf16(b, p);
    p = align4(p);
    if (type == 1 && valueLength > 0) {
        qsizetype v = p;
        strings.insert(key, utf16(b, v));
        p += valueLength * 2;
    } else {
        if (key == "VS_VERSION_INFO") fixed = b.mid(p, valueLength);
        p += valueLength;
    }
    for (p = align4(p); p < end; p = align4(p + u16(b, p))) walkVersion(b, p, fixed, strings);
}

} // namespace

class ResourceScriptTest : public QObject {
    Q_OBJECT
    QList<Resource> resources;
    QByteArray icoFile;

    const Resource *find(int type) const
    {
        for (const Resource &r : resources)
            if (r.type == QVariant(type)) return &r;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(VELUNE_WINDRES), "x86_64-w64-mingw32-windres is missing (binutils-mingw-w64-x86-64)");
        QTemporaryDir dir;
        const QString out = dir.filePath("velune.res");
        QProcess windres;
        windres.setWorkingDirectory(VELUNE_BAKED_DIR);
        windres.start(VELUNE_WINDRES, {"--preprocessor=" VELUNE_CPP, "-I", VELUNE_BAKED_DIR,
                                       "-i", "velune.rc", "-O", "res", "-o", out});
        QVERIFY(windres.waitForFinished(60000));
        QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
                 windres.readAllStandardError().constData());
        QFile res(out), ico(QString(VELUNE_BAKED_DIR) + "/velune.ico");
        QVERIFY(res.open(QIODevice::ReadOnly) && ico.open(QIODevice::ReadOnly));
        resources = parseRes(res.readAll());
        icoFile = ico.readAll();
    }

    // The program file's icon is the baked 32 × 32 16-colour image, in a group named IDI_ICON1.
    void carriesTheIcon()
    {
        const Resource *image = find(3);   // RT_ICON
        const Resource *group = find(14);  // RT_GROUP_ICON
        QVERIFY(image && group);
        QCOMPARE(group->name.toString(), QString("IDI_ICON1"));
        QCOMPARE(image->data, icoFile.mid(u32(icoFile, 18), u32(icoFile, 14)));
        const QByteArray &g = group->data;
        QCOMPARE(u16(g, 4), quint16(1));   // one image
        QCOMPARE(uchar(g[6]), uchar(32));
        QCOMPARE(uchar(g[7]), uchar(32));
        QCOMPARE(uchar(g[8]), uchar(16));
        QCOMPARE(u16(g, 12), quint16(4));
        QCOMPARE(QVariant(int(u16(g, 18))), image->name);
    }

    void carriesTheVersion()
    {
        const Resource *version = find(16); // RT_VERSION
        QVERIFY(version);
        QByteArray fixed;
        QMap<QString, QString> strings;
        walkVersion(version->data, 0, fixed, strings);
        QCOMPARE(fixed.size(), 52);
        QCOMPARE(u32(fixed, 0), quint32(0xFEEF04BD));
        const QStringList parts = QString(VELUNE_VERSION).split('.');
        const quint32 ms = parts.value(0).toUInt() << 16 | parts.value(1).toUInt();
        QCOMPARE(u32(fixed, 8), ms);           // file version, high half
        QCOMPARE(u32(fixed, 12), quint32(0));
        QCOMPARE(u32(fixed, 16), ms);          // product version
        QCOMPARE(u32(fixed, 20), quint32(0));
        QCOMPARE(strings.value("FileVersion"), QString(VELUNE_VERSION));
        QCOMPARE(strings.value("ProductVersion"), QString(VELUNE_VERSION));
        QCOMPARE(strings.value("ProductName"), QString("Velune"));
        QCOMPARE(strings.value("OriginalFilename"), QString("velune.exe"));
    }
};

QTEST_GUILESS_MAIN(ResourceScriptTest)
#include "resource_script_test.moc"
