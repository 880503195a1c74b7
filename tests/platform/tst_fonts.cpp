// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTest>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void familyNames_data();
    void familyNames();
    void installedFamiliesOnceAndSelectable();
};

void TestFonts::familyNames_data()
{
    QTest::addColumn<QStringList>("database");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two foundries, one family")
        << QStringList{"C059 [UKWN]", "DejaVu Sans", "C059 [urw]"} << QStringList{"C059", "DejaVu Sans"};
    QTest::newRow("foundry with a blank, first place kept")
        << QStringList{"D050000L [urw]", "Noto Sans Arabic UI", "D050000L [URW ]"}
        << QStringList{"D050000L", "Noto Sans Arabic UI"};
    QTest::newRow("untagged kept as they are, in order")
        << QStringList{"Serif", "Sans Serif", "Monospace"} << QStringList{"Serif", "Sans Serif", "Monospace"};
    QTest::newRow("brackets that are no tag")
        << QStringList{"[Odd]", "Odd [x", "Name [a] b"} << QStringList{"[Odd]", "Odd [x", "Name [a] b"};
    QTest::newRow("tagged and untagged alike") << QStringList{"Z003", "Z003 [urw]"} << QStringList{"Z003"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestFonts::familyNames()
{
    QFETCH(QStringList, database);
    QFETCH(QStringList, names);
    QCOMPARE(DesktopPlatform::familyNames(database), names);
}

void TestFonts::installedFamiliesOnceAndSelectable()
{
    const QStringList families = DesktopPlatform().fontFamilies();
    QVERIFY(!families.isEmpty());
    QCOMPARE(QSet<QString>(families.cbegin(), families.cend()).size(), families.size());
    for (const QString &family : families)
        QVERIFY2(!family.contains(QStringLiteral(" [")), qPrintable(family));
    // A family the database tags by foundry is drawn by its plain name, from either foundry.
    for (const QString &tagged : QFontDatabase::families()) {
        if (!tagged.endsWith(u']'))
            continue;
        const QString family = tagged.section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(families.contains(family), qPrintable(tagged));
        const QString drawn = QFontInfo(QFont(family)).family();
        QVERIFY2(drawn.startsWith(family + QStringLiteral(" [")), qPrintable(family + QStringLiteral(" drew ") + drawn));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
