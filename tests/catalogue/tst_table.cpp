// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void categoriesInMenuOrder();
    void topicsOfACategory();
    void topicsOfSomethingElseIsEmpty_data();
    void topicsOfSomethingElseIsEmpty();
    void findTopic_data();
    void findTopic();
    void findTopicIsExact_data();
    void findTopicIsExact();
    void keysAreDistinctAndWellFormed();
    void captionsKeepTheirOddSpacing_data();
    void captionsKeepTheirOddSpacing();
    void captionLengths();
    void topicTextEdges();
    void unknownTopicHasNoText();
};

void TestTable::categoriesInMenuOrder()
{
    const auto categories = catalogue::Categories();
    QStringList keys;
    QList<int> counts;
    for (const auto &c : categories) {
        keys << c.key;
        counts << c.topicCount;
        QCOMPARE(catalogue::TopicsOf(c.key).size(), c.topicCount);
    }
    QCOMPARE(keys, QStringList({"an", "alhaj", "hesab", "tow", "motafarekat", "moot", "jesm", "food", "anm"}));
    QCOMPARE(counts, QList<int>({19, 6, 26, 27, 16, 4, 19, 5, 8}));
    QCOMPARE(categories.first().caption, QStringLiteral("رؤية الأنبياء عليهم السلام"));
    QCOMPARE(categories.last().caption, QStringLiteral("في الحيوانات"));
    QCOMPARE(categories.at(3).caption, QStringLiteral("متفرقات 2"));
}

void TestTable::topicsOfACategory()
{
    QStringList keys;
    for (const auto &t : catalogue::TopicsOf(u"moot"))
        keys << t.key;
    QCOMPARE(keys, QStringList({"mowt", "bokax", "jahnam", "janna"}));
}

void TestTable::topicsOfSomethingElseIsEmpty_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("topic key") << "mohammad";
    QTest::newRow("empty") << "";
    QTest::newRow("capitalised") << "An";
    QTest::newRow("padded") << " an";
}

void TestTable::topicsOfSomethingElseIsEmpty()
{
    QFETCH(QString, key);
    QVERIFY(catalogue::TopicsOf(key).isEmpty());
}

void TestTable::findTopic_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("position");
    QTest::newRow("q5") << "q5" << "hesab" << 20;
    QTest::newRow("albahre") << "albahre" << "anm" << 8;
    QTest::newRow("edres") << "edres" << "an" << 11;
    QTest::newRow("first of all") << "mohammad" << "an" << 1;
    QTest::newRow("belaad") << "belaad" << "tow" << 7;
}

void TestTable::findTopic()
{
    QFETCH(QString, key);
    QFETCH(QString, category);
    QFETCH(int, position);
    const auto topic = catalogue::FindTopic(key);
    QVERIFY(topic);
    QCOMPARE(topic->category, category);
    QCOMPARE(topic->position, position);
    QCOMPARE(catalogue::TopicsOf(category).at(position - 1).caption, topic->caption);
}

void TestTable::findTopicIsExact_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("category key") << "an";
    QTest::newRow("empty") << "";
    QTest::newRow("capital first letter") << "Mohammad";
    QTest::newRow("trailing space") << "edres ";
    QTest::newRow("prefix") << "moham";
    QTest::newRow("longer") << "q55";
}

void TestTable::findTopicIsExact()
{
    QFETCH(QString, key);
    QVERIFY(!catalogue::FindTopic(key));
}

void TestTable::keysAreDistinctAndWellFormed()
{
    QSet<QString> keys;
    int topics = 0;
    const QRegularExpression topicKey(QStringLiteral("^[a-z][a-z0-9]{1,8}$"));
    const QRegularExpression categoryKey(QStringLiteral("^[a-z]{2,11}$"));
    for (const auto &c : catalogue::Categories()) {
        QVERIFY2(categoryKey.match(c.key).hasMatch(), qPrintable(c.key));
        keys.insert(c.key);
        for (const auto &t : catalogue::TopicsOf(c.key)) {
            QVERIFY2(topicKey.match(t.key).hasMatch(), qPrintable(t.key));
            keys.insert(t.key);
            ++topics;
        }
    }
    QCOMPARE(topics, 130);
    QCOMPARE(keys.size(), 139);
}

void TestTable::captionsKeepTheirOddSpacing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::newRow("nekagh: trailing space") << "nekagh" << QStringLiteral("في النكاح والطلاق والزنا واللواط والتخنث ");
    QTest::newRow("masjed: trailing space") << "masjed" << QStringLiteral("رؤيا المسجد والمحراب ");
    QTest::newRow("dsd: double space") << "dsd" << QStringLiteral("رؤيا العتاب  والغزل وغسل اليدين");
    QTest::newRow("m4: hyphens") << "m4" << QStringLiteral("القلب - الكبد -الطحال-الأمعاء");
    QTest::newRow("salah: tatweel") << "salah" << QStringLiteral("الصــلاة وأركانهــا");
    QTest::newRow("shoaeb: fathatan") << "shoaeb" << QStringLiteral("رؤية شعيباً عليه السلام");
}

void TestTable::captionsKeepTheirOddSpacing()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QCOMPARE(catalogue::FindTopic(key)->caption, caption);
}

void TestTable::captionLengths()
{
    QString shortest, longest;
    qsizetype min = 1000, max = 0;
    for (const auto &c : catalogue::Categories()) {
        for (const auto &t : catalogue::TopicsOf(c.key)) {
            QVERIFY(!t.caption.contains(u'&')); // no access-key markers
            if (t.caption.size() < min)
                min = t.caption.size(), shortest = t.key;
            if (t.caption.size() > max)
                max = t.caption.size(), longest = t.key;
        }
    }
    QCOMPARE(shortest, QStringLiteral("egs"));
    QCOMPARE(min, 5);
    QCOMPARE(longest, QStringLiteral("janna"));
    QCOMPARE(max, 53);
    // Three tatweel stretches.
    int stretches = 0;
    for (auto it = QRegularExpression(QStringLiteral("\u0640+")).globalMatch(catalogue::FindTopic(u"janna")->caption);
         it.hasNext(); it.next())
        ++stretches;
    QCOMPARE(stretches, 3);
}

void TestTable::topicTextEdges()
{
    const QStringList needed = {"q5", "edres", "q2", "torab", "belaad", "mowt", "mohammad"};
    for (const QString &key : needed)
        QVERIFY2(catalogue::TopicText(key), qPrintable(QStringLiteral("no text for %1").arg(key)));
    const QString q5 = *catalogue::TopicText(u"q5");
    QCOMPARE(q5.size(), 2944);
    QCOMPARE(q5.count(QStringLiteral("\r\n")), 12);
    QVERIFY(q5.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(catalogue::TopicText(u"edres")->size(), 49);

    const QString q2 = *catalogue::TopicText(u"q2");
    QCOMPARE(q2.size(), 721);
    QCOMPARE(q2.indexOf(QStringLiteral("\r\n")), 336);
    QCOMPARE(q2.lastIndexOf(QStringLiteral("\r\n")), 336 + 2 + 340);

    QCOMPARE(*catalogue::TopicText(u"belaad"), *catalogue::TopicText(u"torab"));
    QVERIFY(catalogue::TopicText(u"mowt")->startsWith(QStringLiteral("\r\n")));
    const QString mohammad = *catalogue::TopicText(u"mohammad");
    QVERIFY(mohammad.startsWith(u' '));
    QVERIFY(mohammad.endsWith(QStringLiteral("\r\n")));
    // Composed anew each time, the same each time.
    QCOMPARE(*catalogue::TopicText(u"q2"), q2);
}

void TestTable::unknownTopicHasNoText()
{
    for (const char *key : {"", "an", "Q5", "q5 ", "Text17", "torab-1"}) {
        QVERIFY2(!catalogue::TopicText(QString::fromLatin1(key)), key);
        QVERIFY2(!catalogue::CompositionOf(QString::fromLatin1(key)), key);
    }
}

QTEST_APPLESS_MAIN(TestTable)
#include "tst_table.moc"
