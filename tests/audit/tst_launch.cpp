// SPDX-License-Identifier: MIT
// Addresses handed to the desktop: what reaches the handler, byte for byte and as one argument,
// and what never starts it. The handler here is a script that writes down its arguments.
#include "busguard.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addressReachesTheHandlerWhole_data();
    void addressReachesTheHandlerWhole();
    void refusedAddressStartsNothing_data();
    void refusedAddressStartsNothing();
    void missingHandlerIsReported();
    void busAutolaunchIsPrevented_data();
    void busAutolaunchIsPrevented();

private:
    // Every call of the handler so far: its arguments, in the order of the calls' process ids.
    QList<QStringList> calls() const;
    // Opens a harmless address and waits for its call, so every call started before it has had
    // time to be written down too.
    void waitForMarker();

    QTemporaryDir dir;
    QString handler;
    static inline const QString marker = QStringLiteral("https://example.org/marker");
};

void TestLaunch::initTestCase()
{
    QVERIFY(dir.isValid());
    handler = dir.filePath(QStringLiteral("handler"));
    QFile script(handler);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each argument ends with a NUL, so spaces, quotes and new lines stay visible; the file is
    // renamed into place so the test never reads half of it.
    script.write("#!/bin/sh\n"
                 "cd '" + QFile::encodeName(dir.path()) + "' || exit 1\n"
                 "printf '%s\\0' \"$@\" >part.$$\n"
                 "printf '%s' \"${DBUS_SESSION_BUS_ADDRESS-unset}\" >bus.$$\n"
                 "mv part.$$ call.$$\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestLaunch::init()
{
    for (const QString &name : QDir(dir.path()).entryList({"call.*", "bus.*"}, QDir::Files))
        QVERIFY(QFile::remove(dir.filePath(name)));
}

QList<QStringList> TestLaunch::calls() const
{
    QList<QStringList> result;
    for (const QString &name : QDir(dir.path()).entryList({"call.*"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList arguments;
        const QList<QByteArray> fields = file.readAll().split('\0');
        for (qsizetype i = 0; i + 1 < fields.size(); ++i) // the last NUL ends the last argument
            arguments << QString::fromUtf8(fields.at(i));
        result << arguments;
    }
    return result;
}

void TestLaunch::waitForMarker()
{
    DesktopPlatform platform(handler);
    QVERIFY(platform.openAddress(marker));
    QTRY_VERIFY(calls().contains(QStringList{marker}));
}

void TestLaunch::addressReachesTheHandlerWhole_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("semicolon and command") << "http://example.org/a;rm -rf ~;b";
    QTest::newRow("ampersands and pipe") << "https://example.org/?a=1&b=2|cat&&id";
    QTest::newRow("dollar expansions") << "https://example.org/$HOME/${IFS}$(id)";
    QTest::newRow("backticks") << "http://example.org/`touch pwned`";
    QTest::newRow("single quote closing") << "http://example.org/'; echo 'x";
    QTest::newRow("double quotes") << "https://example.org/\"quoted\" part";
    QTest::newRow("spaces around words") << "http://example.org/two words  and more";
    QTest::newRow("everything in a mail") << "mailto:reader@example.org?subject=a;b&body=$(id) `x` 'y' \"z\" | w";
    QTest::newRow("leading dash in the path") << "https://example.org/--version";
    QTest::newRow("already escaped") << "https://example.org/a%20b%3Bc";
    QTest::newRow("upper-case scheme") << "HTTPS://example.org/";
    QTest::newRow("Arabic path") << QStringLiteral("https://example.org/تفسير الأحلام");
}

void TestLaunch::addressReachesTheHandlerWhole()
{
    QFETCH(QString, target);
    DesktopPlatform platform(handler);
    QVERIFY(platform.openAddress(target));
    QTRY_COMPARE(calls().size(), 1);
    QCOMPARE(calls().constFirst(), QStringList{target});
}

void TestLaunch::refusedAddressStartsNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("javascript with a host look") << "javascript://example.org/%0Aalert(1)";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>";
    QTest::newRow("other scheme") << "ftp://example.org/";
    QTest::newRow("bare word") << "example";
    QTest::newRow("host without a scheme") << "example.org/a;id";
    QTest::newRow("shell command") << "; xdg-open http://example.org";
    QTest::newRow("option") << "--help";
    QTest::newRow("empty") << "";
    QTest::newRow("web address without a host") << "http:///a b";
    QTest::newRow("mail without an address") << "mailto:";
}

void TestLaunch::refusedAddressStartsNothing()
{
    QFETCH(QString, target);
    DesktopPlatform platform(handler);
    QVERIFY(!platform.openAddress(target));
    waitForMarker();
    QCOMPARE(calls(), QList<QStringList>{QStringList{marker}});
}

void TestLaunch::missingHandlerIsReported()
{
    DesktopPlatform platform(dir.filePath(QStringLiteral("no-such-handler")));
    QVERIFY(!platform.openAddress(marker));
}

void TestLaunch::busAutolaunchIsPrevented_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("busSocket");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no bus anywhere") << QByteArray() << false << QByteArray("disabled:");
    QTest::newRow("bus named by the desktop") << QByteArray("unix:path=/nowhere") << false
                                              << QByteArray("unix:path=/nowhere");
    QTest::newRow("bus in the runtime folder") << QByteArray() << true << QByteArray();
}

void TestLaunch::busAutolaunchIsPrevented()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, busSocket);
    QFETCH(QByteArray, expected);
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    if (busSocket) {
        QFile bus(runtime.filePath(QStringLiteral("bus")));
        QVERIFY(bus.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (address.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    const QStringList ownVariables = preventBusAutolaunch();
    const QByteArray after = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Whatever we set for ourselves, the handler sees the desktop's own environment.
    DesktopPlatform platform(handler, ownVariables);
    QVERIFY(platform.openAddress(marker));
    QTRY_COMPARE(calls().size(), 1);
    const QStringList seen = QDir(dir.path()).entryList({"bus.*"}, QDir::Files);
    QCOMPARE(seen.size(), 1);
    QFile seenFile(dir.filePath(seen.constFirst()));
    QVERIFY(seenFile.open(QIODevice::ReadOnly));
    const QByteArray handlerSaw = seenFile.readAll();

    savedAddress.isNull() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS")
                          : qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    QCOMPARE(after, expected);
    QCOMPARE(handlerSaw, address.isNull() ? QByteArray("unset") : address);
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
