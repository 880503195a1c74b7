// SPDX-License-Identifier: MIT
// Every topic's text against its expected composition, and every built-in text against the rules
// of form: length, line breaks, first and last characters, and the Windows-1256 repertoire.
#include "catalogue.h"

#include <QDir>
#include <QSet>
#include <QTest>

using catalogue::Kind;

namespace {

// One row per topic, with the figures its text must show; the names follow from the key.
struct Expected {
    std::u16string_view topic;
    std::vector<int> lengths;         // of each piece in order, or of the long segment
    std::u16string_view segment = {}; // the long segment shown, if any
    int lineBreaks = 0;               // long segments only: CR LF pairs in all
    bool beginsWithSpace = false;     // long segments only: otherwise they begin with CR LF
};

const std::vector<Expected> &expectations()
{
    static const std::vector<Expected> table = {
    {u"mohammad", {1020}, u"Text2", 1, true},
    {u"adam", {319}},
    {u"all", {269}},
    {u"yousef", {693}},
    {u"esa", {510}},
    {u"yakop", {96}},
    {u"eshak", {212}},
    {u"esmaeel", {211}},
    {u"yones", {167}},
    {u"shoaeb", {161}},
    {u"edres", {49}},
    {u"dawood", {56}},
    {u"mh", {369}},
    {u"noh", {159}},
    {u"ayoub", {147}},
    {u"sleman", {194}},
    {u"zakareah", {52}},
    {u"yahya", {76}},
    {u"alkeder", {214}},
    {u"haj1", {415}},
    {u"haj2", {299}},
    {u"haj3", {299}},
    {u"haj4", {429}},
    {u"haj5", {365}},
    {u"haj6", {479}},
    {u"barq", {702}},
    {u"raad", {171}},
    {u"shams", {709}},
    {u"kamr", {372}},
    {u"sama", {646}},
    {u"kawakeb", {808}},
    {u"sahaab", {921}},
    {u"kawskozah", {218}},
    {u"thalg", {726}},
    {u"reah", {532}},
    {u"soyol", {289}},
    {u"matar", {684}},
    {u"helal", {450}},
    {u"noor", {635}},
    {u"q1", {463, 556}},
    {u"zakah", {589}},
    {u"awm", {768}},
    {u"q3", {467, 466}},
    {u"q2", {336, 340, 41}},
    {u"q5", {2944}, u"Text17", 12, true},
    {u"teen", {468}},
    {u"q4", {979}},
    {u"sahab", {704}},
    {u"dawa", {985}, u"Text14", 2, false},
    {u"zalzala", {267}},
    {u"jen", {937}, u"Text7", 2, false},
    {u"kanessa", {933}},
    {u"beer", {829}},
    {u"mashee", {861}},
    {u"karia", {551, 461}},
    {u"torab", {706}},
    {u"serkah", {564}},
    {u"belaad", {706}},
    {u"hadaya", {375}},
    {u"eslam", {551}},
    {u"quraan", {221}},
    {u"sdfsdfsd", {978}},
    {u"ketaal", {988}},
    {u"zena", {667}},
    {u"nekagh", {1009}},
    {u"sanabel", {886}},
    {u"kalam", {989}},
    {u"tayr", {597}},
    {u"bessat", {910}},
    {u"dahhab", {1002}},
    {u"ajooz", {617}},
    {u"awgaa", {655}},
    {u"maaden", {684}},
    {u"albahr", {1006}},
    {u"ashgar", {949}},
    {u"bothor", {526, 493}},
    {u"naar", {977}},
    {u"ard", {886}},
    {u"he1", {895}},
    {u"zccvbv", {658}},
    {u"jehad", {814}},
    {u"ekama", {930}},
    {u"qute", {258}},
    {u"xcxcxc", {302}},
    {u"salah", {964}},
    {u"sweming", {728}},
    {u"reha", {630}},
    {u"masjed", {866}},
    {u"tahawen", {410}},
    {u"games", {639}},
    {u"worod", {742}},
    {u"amwal", {806}},
    {u"karas", {250}},
    {u"dsd", {683}},
    {u"mowt", {1004}, u"Text3", 2, false},
    {u"bokax", {943}, u"Text4", 2, false},
    {u"jahnam", {968}, u"Text5", 2, false},
    {u"janna", {997}, u"Text6", 2, false},
    {u"m1", {907}, u"Text9", 3, false},
    {u"m2", {350}},
    {u"m3", {1028}, u"Text8", 2, false},
    {u"m4", {785}},
    {u"fiuerhfd", {447}},
    {u"goroh", {686}},
    {u"m5", {931}},
    {u"m6", {798}, u"Text11", 2, false},
    {u"m7", {1020}, u"Text10", 2, false},
    {u"m8", {482}},
    {u"m9", {658}},
    {u"athaam", {402}},
    {u"alfarg", {331}},
    {u"tahara", {988}},
    {u"m10", {663}},
    {u"m14", {1028}, u"Text13", 2, false},
    {u"shaer", {433}},
    {u"m11", {703}},
    {u"m12", {1029}, u"Text12", 2, false},
    {u"s1", {1022}, u"Text15", 2, false},
    {u"sdfgbvv", {683}},
    {u"egs", {490}},
    {u"s2", {1015}, u"Text16", 2, false},
    {u"atash", {903}},
    {u"q6", {1012}},
    {u"q8", {519, 503}},
    {u"sd", {673}},
    {u"q7", {519, 496}},
    {u"a1", {998}},
    {u"a6", {485}},
    {u"a7", {541, 484}},
    {u"albahre", {749}},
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

Kind kindOf(const Expected &e)
{
    return !e.segment.empty() ? Kind::LongSegment : e.lengths.size() > 1 ? Kind::Pieces : Kind::OnePiece;
}

// A piece is built in under its topic's key, numbered within a joined text; belaad shows torab's.
QStringList namesOf(const Expected &e)
{
    if (!e.segment.empty())
        return {qs(e.segment)};
    const QString key = qs(e.topic);
    if (e.lengths.size() == 1)
        return {key == u"belaad" ? QStringLiteral("torab") : key};
    QStringList names;
    for (size_t i = 1; i <= e.lengths.size(); ++i)
        names << QStringLiteral("%1-%2").arg(key).arg(i);
    return names;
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
    void everyTopicHasARow();
    void tableAndTextsFolderAgree();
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
        const QStringList names = namesOf(e);
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (seen.contains(names.at(i)))
                continue; // torab and belaad share one piece
            seen.insert(names.at(i));
            QTest::newRow(qPrintable(names.at(i))) << names.at(i) << e.lengths.at(size_t(i)) << !e.segment.empty()
                                                   << e.lineBreaks << e.beginsWithSpace;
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
    QCOMPARE(composition->kind, kindOf(*it));
    const QStringList names = namesOf(*it);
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
    int expectedLength = 2 * int(it->lengths.size() - 1);
    for (int length : it->lengths)
        expectedLength += length;
    QCOMPARE(text->size(), expectedLength);
}

void TestTexts::everyTopicHasARow()
{
    QCOMPARE(int(expectations().size()), 130);
    QStringList unexpected;
    for (const catalogue::Category &category : catalogue::Categories()) {
        for (const catalogue::Topic &topic : catalogue::TopicsOf(category.key)) {
            if (std::none_of(expectations().begin(), expectations().end(),
                             [&](const Expected &e) { return qs(e.topic) == topic.key; }))
                unexpected << topic.key;
        }
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("topics without a row here: ") + unexpected.join(u", ")));
}

// The build takes in whatever the texts folder holds, so a text the table names but the folder
// lacks, or one that no topic shows, is caught here, by name.
void TestTexts::tableAndTextsFolderAgree()
{
    QSet<QString> named;
    QStringList missing;
    for (const catalogue::Category &category : catalogue::Categories()) {
        for (const catalogue::Topic &topic : catalogue::TopicsOf(category.key)) {
            const auto composition = catalogue::CompositionOf(topic.key);
            QVERIFY2(composition, qPrintable(topic.key));
            for (const QString &name : composition->texts) {
                named.insert(name + QStringLiteral(".txt"));
                if (!catalogue::BuiltInText(name))
                    missing << QStringLiteral("resources/texts/%1.txt (%2)").arg(name, topic.key);
            }
        }
    }
    QStringList unused;
    for (const QString &file : QDir(QStringLiteral(":/texts")).entryList(QDir::Files, QDir::Name)) {
        if (!named.contains(file))
            unused << QStringLiteral("resources/texts/") + file;
    }
    QStringList faults;
    if (!missing.isEmpty())
        faults << QStringLiteral("texts that the topic table names are missing: ") + missing.join(u", ");
    if (!unused.isEmpty())
        faults << QStringLiteral("texts that no topic uses: ") + unused.join(u", ");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
