// SPDX-License-Identifier: MIT
// Every topic's text against its expected composition, and every built-in text against the rules
// of form: length, line breaks, first and last characters, and the Windows-1256 repertoire.
#include "catalogue.h"

#include <QSet>
#include <QTest>

using catalogue::Kind;

namespace {

struct Part {
    std::u16string_view name;
    int length;
};

struct Expected {
    std::u16string_view topic;
    Kind kind;
    std::vector<Part> parts;
    int lineBreaks;          // long segments only: CR LF pairs in all
    bool beginsWithSpace;    // long segments only: otherwise they begin with CR LF
};

const std::vector<Expected> &expectations()
{
    static const std::vector<Expected> table = {
    {u"mohammad", Kind::LongSegment, {{u"Text2", 1020}}, 1, true},
    {u"adam", Kind::OnePiece, {{u"adam", 319}}, 0, false},
    {u"all", Kind::OnePiece, {{u"all", 269}}, 0, false},
    {u"yousef", Kind::OnePiece, {{u"yousef", 693}}, 0, false},
    {u"esa", Kind::OnePiece, {{u"esa", 510}}, 0, false},
    {u"yakop", Kind::OnePiece, {{u"yakop", 96}}, 0, false},
    {u"eshak", Kind::OnePiece, {{u"eshak", 212}}, 0, false},
    {u"esmaeel", Kind::OnePiece, {{u"esmaeel", 211}}, 0, false},
    {u"yones", Kind::OnePiece, {{u"yones", 167}}, 0, false},
    {u"shoaeb", Kind::OnePiece, {{u"shoaeb", 161}}, 0, false},
    {u"edres", Kind::OnePiece, {{u"edres", 49}}, 0, false},
    {u"dawood", Kind::OnePiece, {{u"dawood", 56}}, 0, false},
    {u"mh", Kind::OnePiece, {{u"mh", 369}}, 0, false},
    {u"noh", Kind::OnePiece, {{u"noh", 159}}, 0, false},
    {u"ayoub", Kind::OnePiece, {{u"ayoub", 147}}, 0, false},
    {u"sleman", Kind::OnePiece, {{u"sleman", 194}}, 0, false},
    {u"zakareah", Kind::OnePiece, {{u"zakareah", 52}}, 0, false},
    {u"yahya", Kind::OnePiece, {{u"yahya", 76}}, 0, false},
    {u"alkeder", Kind::OnePiece, {{u"alkeder", 214}}, 0, false},
    {u"haj1", Kind::OnePiece, {{u"haj1", 415}}, 0, false},
    {u"haj2", Kind::OnePiece, {{u"haj2", 299}}, 0, false},
    {u"haj3", Kind::OnePiece, {{u"haj3", 299}}, 0, false},
    {u"haj4", Kind::OnePiece, {{u"haj4", 429}}, 0, false},
    {u"haj5", Kind::OnePiece, {{u"haj5", 365}}, 0, false},
    {u"haj6", Kind::OnePiece, {{u"haj6", 479}}, 0, false},
    {u"barq", Kind::OnePiece, {{u"barq", 702}}, 0, false},
    {u"raad", Kind::OnePiece, {{u"raad", 171}}, 0, false},
    {u"shams", Kind::OnePiece, {{u"shams", 709}}, 0, false},
    {u"kamr", Kind::OnePiece, {{u"kamr", 372}}, 0, false},
    {u"sama", Kind::OnePiece, {{u"sama", 646}}, 0, false},
    {u"kawakeb", Kind::OnePiece, {{u"kawakeb", 808}}, 0, false},
    {u"sahaab", Kind::OnePiece, {{u"sahaab", 921}}, 0, false},
    {u"kawskozah", Kind::OnePiece, {{u"kawskozah", 218}}, 0, false},
    {u"thalg", Kind::OnePiece, {{u"thalg", 726}}, 0, false},
    {u"reah", Kind::OnePiece, {{u"reah", 532}}, 0, false},
    {u"soyol", Kind::OnePiece, {{u"soyol", 289}}, 0, false},
    {u"matar", Kind::OnePiece, {{u"matar", 684}}, 0, false},
    {u"helal", Kind::OnePiece, {{u"helal", 450}}, 0, false},
    {u"noor", Kind::OnePiece, {{u"noor", 635}}, 0, false},
    {u"q1", Kind::Pieces, {{u"q1-1", 463}, {u"q1-2", 556}}, 0, false},
    {u"zakah", Kind::OnePiece, {{u"zakah", 589}}, 0, false},
    {u"awm", Kind::OnePiece, {{u"awm", 768}}, 0, false},
    {u"q3", Kind::Pieces, {{u"q3-1", 467}, {u"q3-2", 466}}, 0, false},
    {u"q2", Kind::Pieces, {{u"q2-1", 336}, {u"q2-2", 340}, {u"q2-3", 41}}, 0, false},
    {u"q5", Kind::LongSegment, {{u"Text17", 2944}}, 12, true},
    {u"teen", Kind::OnePiece, {{u"teen", 468}}, 0, false},
    {u"q4", Kind::OnePiece, {{u"q4", 979}}, 0, false},
    {u"sahab", Kind::OnePiece, {{u"sahab", 704}}, 0, false},
    {u"dawa", Kind::LongSegment, {{u"Text14", 985}}, 2, false},
    {u"zalzala", Kind::OnePiece, {{u"zalzala", 267}}, 0, false},
    {u"jen", Kind::LongSegment, {{u"Text7", 937}}, 2, false},
    {u"kanessa", Kind::OnePiece, {{u"kanessa", 933}}, 0, false},
    {u"beer", Kind::OnePiece, {{u"beer", 829}}, 0, false},
    {u"mashee", Kind::OnePiece, {{u"mashee", 861}}, 0, false},
    {u"karia", Kind::Pieces, {{u"karia-1", 551}, {u"karia-2", 461}}, 0, false},
    {u"torab", Kind::OnePiece, {{u"torab", 706}}, 0, false},
    {u"serkah", Kind::OnePiece, {{u"serkah", 564}}, 0, false},
    {u"belaad", Kind::OnePiece, {{u"torab", 706}}, 0, false},
    {u"hadaya", Kind::OnePiece, {{u"hadaya", 375}}, 0, false},
    {u"eslam", Kind::OnePiece, {{u"eslam", 551}}, 0, false},
    {u"quraan", Kind::OnePiece, {{u"quraan", 221}}, 0, false},
    {u"sdfsdfsd", Kind::OnePiece, {{u"sdfsdfsd", 978}}, 0, false},
    {u"ketaal", Kind::OnePiece, {{u"ketaal", 988}}, 0, false},
    {u"zena", Kind::OnePiece, {{u"zena", 667}}, 0, false},
    {u"nekagh", Kind::OnePiece, {{u"nekagh", 1009}}, 0, false},
    {u"sanabel", Kind::OnePiece, {{u"sanabel", 886}}, 0, false},
    {u"kalam", Kind::OnePiece, {{u"kalam", 989}}, 0, false},
    {u"tayr", Kind::OnePiece, {{u"tayr", 597}}, 0, false},
    {u"bessat", Kind::OnePiece, {{u"bessat", 910}}, 0, false},
    {u"dahhab", Kind::OnePiece, {{u"dahhab", 1002}}, 0, false},
    {u"ajooz", Kind::OnePiece, {{u"ajooz", 617}}, 0, false},
    {u"awgaa", Kind::OnePiece, {{u"awgaa", 655}}, 0, false},
    {u"maaden", Kind::OnePiece, {{u"maaden", 684}}, 0, false},
    {u"albahr", Kind::OnePiece, {{u"albahr", 1006}}, 0, false},
    {u"ashgar", Kind::OnePiece, {{u"ashgar", 949}}, 0, false},
    {u"bothor", Kind::Pieces, {{u"bothor-1", 526}, {u"bothor-2", 493}}, 0, false},
    {u"naar", Kind::OnePiece, {{u"naar", 977}}, 0, false},
    {u"ard", Kind::OnePiece, {{u"ard", 886}}, 0, false},
    {u"he1", Kind::OnePiece, {{u"he1", 895}}, 0, false},
    {u"zccvbv", Kind::OnePiece, {{u"zccvbv", 658}}, 0, false},
    {u"jehad", Kind::OnePiece, {{u"jehad", 814}}, 0, false},
    {u"ekama", Kind::OnePiece, {{u"ekama", 930}}, 0, false},
    {u"qute", Kind::OnePiece, {{u"qute", 258}}, 0, false},
    {u"xcxcxc", Kind::OnePiece, {{u"xcxcxc", 302}}, 0, false},
    {u"salah", Kind::OnePiece, {{u"salah", 964}}, 0, false},
    {u"sweming", Kind::OnePiece, {{u"sweming", 728}}, 0, false},
    {u"reha", Kind::OnePiece, {{u"reha", 630}}, 0, false},
    {u"masjed", Kind::OnePiece, {{u"masjed", 866}}, 0, false},
    {u"tahawen", Kind::OnePiece, {{u"tahawen", 410}}, 0, false},
    {u"games", Kind::OnePiece, {{u"games", 639}}, 0, false},
    {u"worod", Kind::OnePiece, {{u"worod", 742}}, 0, false},
    {u"amwal", Kind::OnePiece, {{u"amwal", 806}}, 0, false},
    {u"karas", Kind::OnePiece, {{u"karas", 250}}, 0, false},
    {u"dsd", Kind::OnePiece, {{u"dsd", 683}}, 0, false},
    {u"mowt", Kind::LongSegment, {{u"Text3", 1004}}, 2, false},
    {u"bokax", Kind::LongSegment, {{u"Text4", 943}}, 2, false},
    {u"jahnam", Kind::LongSegment, {{u"Text5", 968}}, 2, false},
    {u"janna", Kind::LongSegment, {{u"Text6", 997}}, 2, false},
    {u"m1", Kind::LongSegment, {{u"Text9", 907}}, 3, false},
    {u"m2", Kind::OnePiece, {{u"m2", 350}}, 0, false},
    {u"m3", Kind::LongSegment, {{u"Text8", 1028}}, 2, false},
    {u"m4", Kind::OnePiece, {{u"m4", 785}}, 0, false},
    {u"fiuerhfd", Kind::OnePiece, {{u"fiuerhfd", 447}}, 0, false},
    {u"goroh", Kind::OnePiece, {{u"goroh", 686}}, 0, false},
    {u"m5", Kind::OnePiece, {{u"m5", 931}}, 0, false},
    {u"m6", Kind::LongSegment, {{u"Text11", 798}}, 2, false},
    {u"m7", Kind::LongSegment, {{u"Text10", 1020}}, 2, false},
    {u"m8", Kind::OnePiece, {{u"m8", 482}}, 0, false},
    {u"m9", Kind::OnePiece, {{u"m9", 658}}, 0, false},
    {u"athaam", Kind::OnePiece, {{u"athaam", 402}}, 0, false},
    {u"alfarg", Kind::OnePiece, {{u"alfarg", 331}}, 0, false},
    {u"tahara", Kind::OnePiece, {{u"tahara", 988}}, 0, false},
    {u"m10", Kind::OnePiece, {{u"m10", 663}}, 0, false},
    {u"m14", Kind::LongSegment, {{u"Text13", 1028}}, 2, false},
    {u"shaer", Kind::OnePiece, {{u"shaer", 433}}, 0, false},
    {u"m11", Kind::OnePiece, {{u"m11", 703}}, 0, false},
    {u"m12", Kind::LongSegment, {{u"Text12", 1029}}, 2, false},
    {u"s1", Kind::LongSegment, {{u"Text15", 1022}}, 2, false},
    {u"sdfgbvv", Kind::OnePiece, {{u"sdfgbvv", 683}}, 0, false},
    {u"egs", Kind::OnePiece, {{u"egs", 490}}, 0, false},
    {u"s2", Kind::LongSegment, {{u"Text16", 1015}}, 2, false},
    {u"atash", Kind::OnePiece, {{u"atash", 903}}, 0, false},
    {u"q6", Kind::OnePiece, {{u"q6", 1012}}, 0, false},
    {u"q8", Kind::Pieces, {{u"q8-1", 519}, {u"q8-2", 503}}, 0, false},
    {u"sd", Kind::OnePiece, {{u"sd", 673}}, 0, false},
    {u"q7", Kind::Pieces, {{u"q7-1", 519}, {u"q7-2", 496}}, 0, false},
    {u"a1", Kind::OnePiece, {{u"a1", 998}}, 0, false},
    {u"a6", Kind::OnePiece, {{u"a6", 485}}, 0, false},
    {u"a7", Kind::Pieces, {{u"a7-1", 541}, {u"a7-2", 484}}, 0, false},
    {u"albahre", Kind::OnePiece, {{u"albahre", 749}}, 0, false},
    };
    return table;
}

// The upper half of Windows-1256; the lower half is ASCII.
constexpr char16_t cp1256Upper[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

bool inCp1256(QChar c)
{
    if (c.unicode() < 0x80)
        return true;
    return std::find(std::begin(cp1256Upper), std::end(cp1256Upper), c.unicode()) != std::end(cp1256Upper);
}

// Only these four pieces begin with characters of their own that are not printable.
QString leadingMarks(QStringView name)
{
    if (name == u"a6")
        return QString(QChar(0x0001));
    if (name == u"goroh")
        return QString(QChar(0x0002));
    if (name == u"m4")
        return QString(QChar(0x0010)) + QChar(0x0003);
    if (name == u"a7-1")
        return QString(QChar(0x200F));
    return {};
}

QString qs(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

QString describe(QStringView text, qsizetype at)
{
    return QStringLiteral("U+%1 at %2").arg(text.at(at).unicode(), 4, 16, QLatin1Char('0')).arg(at);
}

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void eachTextHasItsForm_data();
    void eachTextHasItsForm();
    void eachTopicComposesItsTexts_data();
    void eachTopicComposesItsTexts();
    void tableCoversEveryTopic();
};

void TestTexts::eachTextHasItsForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("segment");
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<bool>("beginsWithSpace");
    QSet<QString> seen;
    for (const Expected &e : expectations()) {
        for (const Part &part : e.parts) {
            const QString name = qs(part.name);
            if (seen.contains(name))
                continue; // torab and belaad share one piece
            seen.insert(name);
            QTest::newRow(qPrintable(name)) << name << part.length << (e.kind == Kind::LongSegment) << e.lineBreaks
                                            << e.beginsWithSpace;
        }
    }
    QCOMPARE(seen.size(), 138);
}

void TestTexts::eachTextHasItsForm()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(bool, segment);
    QFETCH(int, lineBreaks);
    QFETCH(bool, beginsWithSpace);

    const auto text = catalogue::BuiltInText(name);
    QVERIFY2(text, qPrintable(QStringLiteral("text %1 is not built into the program").arg(name)));
    QCOMPARE(text->size(), length);

    for (qsizetype i = 0; i < text->size(); ++i) {
        if (!inCp1256(text->at(i)))
            QFAIL(qPrintable(QStringLiteral("outside Windows-1256: ") + describe(*text, i)));
    }

    const QString marks = leadingMarks(name);
    QVERIFY2(text->startsWith(marks), "a piece that owns leading marks lost them");
    for (qsizetype i = marks.size(); i < text->size(); ++i) {
        const QChar c = text->at(i);
        const bool lineBreak = segment && (c == u'\r' || c == u'\n');
        if ((c.unicode() < 0x20 && !lineBreak) || c.category() == QChar::Other_Format)
            QFAIL(qPrintable(QStringLiteral("control or format character: ") + describe(*text, i)));
    }

    if (!segment) {
        QVERIFY2(!text->contains(u'\r') && !text->contains(u'\n'), "a piece holds no line break");
        return;
    }
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c == u'\r' && (i + 1 == text->size() || text->at(i + 1) != u'\n'))
            QFAIL(qPrintable(QStringLiteral("lone CR: ") + describe(*text, i)));
        if (c == u'\n' && (i == 0 || text->at(i - 1) != u'\r'))
            QFAIL(qPrintable(QStringLiteral("lone LF: ") + describe(*text, i)));
    }
    QCOMPARE(text->count(QStringLiteral("\r\n")), lineBreaks);
    QVERIFY(text->endsWith(QStringLiteral("\r\n")));
    if (beginsWithSpace)
        QVERIFY(text->startsWith(u' '));
    else
        QVERIFY(text->startsWith(QStringLiteral("\r\n")));
}

void TestTexts::eachTopicComposesItsTexts_data()
{
    QTest::addColumn<QString>("topic");
    for (const Expected &e : expectations())
        QTest::newRow(qPrintable(qs(e.topic))) << qs(e.topic);
}

void TestTexts::eachTopicComposesItsTexts()
{
    QFETCH(QString, topic);
    const auto it = std::find_if(expectations().begin(), expectations().end(),
                                 [&](const Expected &e) { return qs(e.topic) == topic; });
    QVERIFY(it != expectations().end());

    const auto composition = catalogue::CompositionOf(topic);
    QVERIFY(composition);
    QCOMPARE(composition->kind, it->kind);
    QStringList names;
    for (const Part &part : it->parts)
        names << qs(part.name);
    QCOMPARE(composition->texts, names);

    QStringList missing;
    for (const QString &name : names) {
        if (!catalogue::BuiltInText(name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not built into the program: ") + missing.join(u", ")));

    const auto text = catalogue::TopicText(topic);
    QVERIFY(text);
    // Joining is plain: each piece unchanged, one CR LF between neighbours and nothing else.
    qsizetype at = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString piece = *catalogue::BuiltInText(names.at(i));
        QCOMPARE(text->mid(at, piece.size()), piece);
        at += piece.size();
        if (i + 1 < names.size()) {
            QCOMPARE(text->mid(at, 2), QStringLiteral("\r\n"));
            at += 2;
        }
    }
    QCOMPARE(text->size(), at);
    int expectedLength = 2 * int(it->parts.size() - 1);
    for (const Part &part : it->parts)
        expectedLength += part.length;
    QCOMPARE(text->size(), expectedLength);
}

void TestTexts::tableCoversEveryTopic()
{
    QCOMPARE(int(expectations().size()), 130);
    int topics = 0;
    for (const catalogue::Category &category : catalogue::Categories()) {
        for (const catalogue::Topic &topic : catalogue::TopicsOf(category.key)) {
            ++topics;
            QVERIFY2(std::any_of(expectations().begin(), expectations().end(),
                                 [&](const Expected &e) { return qs(e.topic) == topic.key; }),
                     qPrintable(topic.key));
        }
    }
    QCOMPARE(topics, 130);
}

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
