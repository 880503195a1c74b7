// SPDX-License-Identifier: MIT
// libFuzzer target: any text as typed into the size box and the family box. Nothing may crash or
// hang, a size only ever reaches the reading box within the accepted range, and exactly the sizes
// read and accepted do; a family is kept as given and leaves the size alone.
#include "fakeplatform.h"
#include "fontcontrols.h"
#include "program.h"
#include "displaystyle.h"
#include "readingbox.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The main window as the program builds it, built once: the fuzzer calls in for every input, and
// the process ends by exit() without unwinding, so it is never destroyed.
struct Fixture {
    FakePlatform platform;
    Program program{platform};
    ReadingBox &text = *program.mainWindow().findChild<ReadingBox *>(QStringLiteral("Text1"));
    FontControls &controls = *program.mainWindow().findChild<FontControls *>();

    Fixture() { text.setPlainText(QStringLiteral("رأيت في المنام 0123456789 ٠١٢٣٤٥٦٧٨٩")); }
};

Fixture *fixture = nullptr;

QFont defaultFont()
{
    QFont font(DisplayStyle::defaultFamily);
    font.setPointSizeF(DisplayStyle::defaultSize);
    return font;
}

[[noreturn]] void fail(const char *what, const QString &input, const QString &detail)
{
    std::fprintf(stderr, "FAULT: %s\n  input (UTF-16):", what);
    for (QChar c : input)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n  %s\n", qUtf8Printable(detail));
    std::abort(); // libFuzzer keeps the input as a crash
}

// The same text with every ASCII digit and point written the Arabic way.
QString inArabicDigits(QString text)
{
    for (QChar &c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(0x0660 + (c.unicode() - u'0'));
        else if (c == u'.')
            c = QChar(0x066B);
    }
    return text;
}

void checkSize(const QString &input)
{
    const QFont start = defaultFont();
    fixture->text.setFont(start);
    const std::optional<float> read = FontControls::readSize(input);
    fixture->controls.applySize(input);
    const qreal applied = fixture->text.font().pointSizeF();

    if (!(applied >= ReadingBox::smallestSize && applied <= ReadingBox::largestSize))
        fail("the box took a size outside the accepted range", input, QString::number(applied));
    const bool acceptable = read && std::isfinite(*read) && *read >= ReadingBox::smallestSize
                            && *read <= ReadingBox::largestSize;
    if (acceptable && applied != qreal(*read))
        fail("an accepted size did not reach the box", input,
             QStringLiteral("read %1, box %2").arg(double(*read)).arg(applied));
    if (!acceptable && fixture->text.font() != start)
        fail("a refused size changed the box", input, QString::number(applied));

    if (FontControls::readSize(inArabicDigits(input)) != read)
        fail("Arabic-Indic digits read differently from ASCII ones", input, inArabicDigits(input));
}

void checkFamily(const QString &input)
{
    QFont start = defaultFont();
    start.setPointSizeF(13.5);
    fixture->text.setFont(start);
    const bool taken = fixture->text.setFamily(input);
    const QFont now = fixture->text.font();

    if (taken != !input.isEmpty())
        fail(taken ? "an empty family was taken" : "a family was refused", input, QString());
    if (taken && now.family() != input)
        fail("the family was not kept as given", input, now.family());
    if (!taken && now != start)
        fail("a refused family changed the box", input, now.family());
    if (now.pointSizeF() != start.pointSizeF())
        fail("the family changed the size", input, QString::number(now.pointSizeF()));

    // Drawing needs a real face: here the name meets the font database and its fallbacks.
    const QFontInfo face(now);
    const qreal width = QFontMetricsF(now).horizontalAdvance(fixture->text.toPlainText());
    if (face.family().isEmpty() || !(width > 0) || !std::isfinite(width))
        fail("no usable face for the family", input, QStringLiteral("%1, width %2").arg(face.family()).arg(width));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets an argument list of its own: libFuzzer's flags are none of its business.
    static int argc = 1;
    static char name[] = "fuzz_style";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    fixture = new Fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkSize(input);
    checkFamily(input);
    // What the event loop would do between two edits: among it, the font cache's timer dropping
    // faces no longer used, without which every new family name would stay in memory.
    QCoreApplication::processEvents();
    return 0;
}
