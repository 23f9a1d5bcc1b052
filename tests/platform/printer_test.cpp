// The printers: what the recording printer keeps, and what the QPainter printer puts into a PDF.
#include "platform/glyphbatch.h"
#include "platform/japanese.h"
#include "platform/painterprinter.h"
#include "platform/printerpainting.h"
#include "platform/recordingprinter.h"
#include "platform/subjectpictures.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RecordingPrinterTest, KeepsTheSettingsBeforeTheFirstDrawingInOrder)
{
    // The settings list records each setting made before the first drawing, as text and in call
    // order. The font change after printAt is not in it, which leaves four entries.
    RecordingPrinter p;
    p.setColorMode(2);
    p.setOrientation(Printer::Orientation::Landscape);
    p.setFontName(QStringLiteral("ＭＳ 明朝"));
    p.setFontSize(12);
    p.printAt(100, 200, QStringLiteral("年間時間割"));
    p.setFontName(QStringLiteral("ＭＳ ゴシック"));

    EXPECT_EQ(p.settings(),
              QStringList({"colorMode 2", "orientation landscape", "font ＭＳ 明朝", "fontSize 12"}));
    EXPECT_EQ(p.colorMode(), 2);
    EXPECT_EQ(p.orientation(), Printer::Orientation::Landscape);
}

// Each text keeps the colour, font name and size that were current when it was drawn. A later
// change, such as the red colour and size 11 for "-1.1", does not alter the earlier "国".
TEST(RecordingPrinterTest, KeepsEveryDrawingWithTheStateItWasDrawnIn)
{
    RecordingPrinter p;
    p.setFontName(QStringLiteral("ＭＳ 明朝"));
    p.setFontSize(9);
    p.printAt(500, 600, QStringLiteral("国"));
    p.setForeColor(Qt::red);
    p.setFontSize(11);
    p.printAt(500, 600, QStringLiteral("-1.1"));
    p.setForeColor(Qt::black);
    p.setDrawWidth(6);
    p.line(0, 100, 16000, 100);
    p.setDrawWidth(1);
    p.line(10, 0, 10, 9000);
    const QImage picture = sheetPicture(0);
    p.paintPicture(picture, 1750, 3250, 1350, 1350);
    p.endDoc();

    ASSERT_EQ(p.texts().size(), 2);
    // textsAt matches exact coordinates only: both texts at (500, 600) come back in drawing order,
    // and (500, 601) gives none.
    const QList<RecordingPrinter::Text> at = p.textsAt(500, 600);
    ASSERT_EQ(at.size(), 2);
    EXPECT_EQ(at[0].text, QStringLiteral("国"));
    EXPECT_EQ(at[0].color, QColor(Qt::black));
    EXPECT_EQ(at[0].fontSize, 9);
    const RecordingPrinter::Text* diff = p.findText(QStringLiteral("-1.1"));
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->color, QColor(Qt::red));
    EXPECT_EQ(diff->fontSize, 11);
    EXPECT_EQ(diff->fontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(p.findText(QStringLiteral("社")), nullptr);
    EXPECT_TRUE(p.textsAt(500, 601).isEmpty());

    // hasLine matches either direction of a line, but the draw width must match as well.
    EXPECT_TRUE(p.hasLine(0, 100, 16000, 100, 6));
    EXPECT_TRUE(p.hasLine(16000, 100, 0, 100, 6)) << "a line is the same drawn either way";
    EXPECT_FALSE(p.hasLine(0, 100, 16000, 100, 1));
    EXPECT_TRUE(p.hasLine(10, 0, 10, 9000, 1));

    ASSERT_EQ(p.pictures().size(), 1);
    EXPECT_EQ(p.pictures()[0].image, picture);
    EXPECT_EQ(p.pictures()[0].width, 1350);
    // documentsEnded counts the calls to endDoc.
    EXPECT_EQ(p.documentsEnded(), 1);
}

// The quick way of shaping a sheet's texts gives the glyphs and places Qt's full layout gives, in each
// of the sheets' fonts at a PDF's resolution; texts it cannot vouch for take the full layout.
TEST(TextShaperTest, TheQuickWayPlacesGlyphsAsTheLayoutDoes)
{
    // The substitutions are installed first, so that the MS family names resolve to fonts that are
    // installed.
    installFontSubstitutions();
    QTemporaryDir dir;
    // The PDF writer serves only as a 1200 dpi device for font metrics; nothing is drawn on it.
    QPdfWriter device(dir.filePath(QStringLiteral("unused.pdf")));
    device.setResolution(1200);
    // The texts cover leading spaces, a minus sign, full-width digits, a separate combining mark,
    // half-width katakana, mixed Latin and kanji, and a character outside the Basic Multilingual
    // Plane, which QString stores as a surrogate pair.
    const QStringList texts = {QStringLiteral("  1.0"),
                               QStringLiteral("-12.2"),
                               QStringLiteral("国語"),
                               QStringLiteral("☆"),
                               QStringLiteral("Ⅵ"),
                               QStringLiteral("１２"),
                               QStringLiteral("年 間 時 間 割"),
                               QStringLiteral("が"),
                               QStringLiteral("か\u3099"),
                               QStringLiteral("ｸﾗﾌﾞ"),
                               QStringLiteral("担任 Smith"),
                               QStringLiteral("髙橋"),
                               QStringLiteral("\U00020BB7野")};
    // Every glyph with its place, whatever the runs it came in.
    const auto placed = [](const ShapedText& shaped) {
        // Flattening the runs means a difference only in how glyphs are split into runs does not
        // count as a mismatch.
        QList<std::pair<quint32, QPointF>> all;
        for (const QGlyphRun& run : shaped.runs)
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                all.append({run.glyphIndexes()[i], run.positions()[i]});
        return all;
    };
    for (const QString& family :
         {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック")}) {
        for (const double points : {4.5, 7.0, 14.0}) {
            QFont font(QFont::substitute(family));
            font.setPointSizeF(points);
            // QFont(font, &device) gives the font its metrics at the device's resolution, which
            // shape and layout then share.
            const TextShaper shaper(QFont(font, &device), &device);
            for (const QString& text : texts) {
                const auto quick = placed(shaper.shape(text));
                // An empty quick result is rejected here, so it cannot pass the comparison by
                // matching an empty layout.
                EXPECT_FALSE(quick.isEmpty()) << text.toStdString();
                EXPECT_EQ(quick, placed(shaper.layout(text)))
                    << family.toStdString() << ' ' << points << ' ' << text.toStdString();
            }
        }
    }
}

// Runs a poppler tool, or skips the test when it is not installed.
#define RUN_TOOL(out, tool, ...)                                                                             \
    do {                                                                                                     \
        const QString path = QStandardPaths::findExecutable(QStringLiteral(tool));                           \
        if (path.isEmpty())                                                                                  \
            GTEST_SKIP() << tool " is not installed";                                                        \
        QProcess proc;                                                                                       \
        proc.start(path, QStringList{__VA_ARGS__});                                                          \
        ASSERT_TRUE(proc.waitForFinished(30000));                                                            \
        ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();                          \
        out = QString::fromUtf8(proc.readAllStandardOutput());                                               \
    } while (false)

class PainterPrinterTest : public ::testing::Test {
protected:
    // The suite installs the substitutions once, before any PainterPrinter draws text.
    static void SetUpTestSuite() { installFontSubstitutions(); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // With 10 mm margins, every drawing position is measured from a point 10 mm in from the
        // paper's corner.
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    struct Word {
        QString text;
        double xMin, yMin, xMax, yMax;
    };
    // The words pdftotext finds, with their boxes in points from the paper's corner.
    static QList<Word> words(const QString& bboxHtml)
    {
        // The regex is compiled once and reused. Groups 1 to 4 are the box in points and group 5
        // is the word's text; a word that pdftotext escapes would keep its escapes.
        static const QRegularExpression re(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        QList<Word> found;
        for (auto it = re.globalMatch(bboxHtml); it.hasNext();) {
            const auto m = it.next();
            found.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        return found;
    }

    QTemporaryDir dir;
    QString pdf;
    QPrinter printer{QPrinter::HighResolution};
};

// Positions are in twips, 1440 to the inch: (1440, 720) is 72 by 36 points, and (2880, 2880) is
// 144 by 144 points.
TEST_F(PainterPrinterTest, TextLandsWithItsTopAtThePositionInTheSheetsFonts)
{
    {
        // The inner block ends the printer's life before the tools read the file.
        PainterPrinter p(printer, colorModeOf(printer));
        p.setColorMode(2);
        p.setOrientation(Printer::Orientation::Landscape);
        p.setFontName(QStringLiteral("ＭＳ 明朝"));
        p.setFontSize(20);
        p.printAt(1440, 720, QStringLiteral("年間時間割"));
        p.setFontName(QStringLiteral("ＭＳ ゴシック"));
        p.setFontSize(10);
        p.printAt(2880, 2880, QStringLiteral("国語"));
        p.setDrawWidth(6);
        p.line(0, 3000, 16000, 3000);
        p.paintPicture(sheetPicture(3), 1750, 3250, 1350, 1350);
        p.endDoc();
        EXPECT_FALSE(p.hasFailed());
    }
    QString info, bbox, fonts;
    RUN_TOOL(info, "pdfinfo", pdf);
    // Landscape A4 is 841 or 842 points wide, with an optional fraction, by 595 high, even though
    // the orientation was set after the printer was built.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+84[12](\.\d+)? x 595)"))))
        << "landscape A4, set before the first drawing: " << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\b)"))));

    RUN_TOOL(bbox, "pdftotext", QStringLiteral("-bbox"), pdf, QStringLiteral("-"));
    const QList<Word> found = words(bbox);
    // 10 mm is 10 / 25.4 × 72 ≈ 28.35 points.
    const double margin = 10 / 25.4 * 72; // the printable area starts 10 mm in
    auto find = [&](const QString& text) -> const Word* {
        for (const Word& w : found)
            if (w.text == text)
                return &w;
        return nullptr;
    };
    const Word* title = find(QStringLiteral("年間時間割"));
    ASSERT_NE(title, nullptr) << bbox.toStdString();
    EXPECT_NEAR(title->xMin, margin + 72, 1.0);
    EXPECT_NEAR(title->yMin, margin + 36, 1.0) << "the text's top is at y";
    EXPECT_NEAR(title->yMax - title->yMin, 20, 1.5) << "20 points high";
    const Word* subject = find(QStringLiteral("国語"));
    ASSERT_NE(subject, nullptr);
    EXPECT_NEAR(subject->xMin, margin + 144, 1.0);
    EXPECT_NEAR(subject->yMin, margin + 144, 1.0);
    EXPECT_NEAR(subject->xMax - subject->xMin, 20, 1.5) << "two full-width characters of 10 points";

    RUN_TOOL(fonts, "pdffonts", pdf);
    // The PDF embeds IPAMincho and IPAGothic, the fonts the substitutions map the MS families to.
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"))) << fonts.toStdString();
}

TEST_F(PainterPrinterTest, LineWidthsArePixelsOfA600DpiPrinterInTheCurrentColour)
{
    {
        PainterPrinter p(printer, colorModeOf(printer));
        p.setColorMode(2);
        // 6 pixels at 600 dpi is 1/100 inch, which is 3 pixels at the 300 dpi render below; 24
        // pixels gives 12.
        p.setDrawWidth(6); // 1/100 inch
        p.line(1440, 1440, 4320, 1440);
        p.setDrawWidth(24); // 1/25 inch
        p.setForeColor(QColor(255, 0, 0));
        p.line(1440, 2880, 4320, 2880);
        p.endDoc();
    }
    // Render the top left of the page at 300 dpi: the lines lie 10 mm + 1 and 2 inches down, at
    // pixels 418 and 718.
    QString ignored;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    RUN_TOOL(ignored, "pdftoppm", QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
             QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("1200"), QStringLiteral("-H"),
             QStringLiteral("1200"), pdf, prefix);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Thickness of the mark in the column through the lines' middle, and its colour.
    auto thickness = [&](int fromY, int toY, QColor* colour) {
        int dark = 0;
        for (int y = fromY; y < toY; ++y) {
            // Column 700 lies between the ends of both lines: 1440 to 4320 twips is 1 to 3 inches,
            // which is 418 to 1018 pixels at 300 dpi including the 118-pixel margin.
            const QColor c = page.pixelColor(700, y);
            // A pixel counts as dark when its grey level is below 160. The colour reported is that
            // of the last dark pixel found.
            if (qGray(c.rgb()) < 160) {
                ++dark;
                *colour = c;
            }
        }
        return dark;
    };
    QColor thin, thick;
    // The tolerance of one pixel allows for the edges of a line falling between pixel rows.
    EXPECT_NEAR(thickness(380, 460, &thin), 3, 1);
    EXPECT_NEAR(thickness(680, 760, &thick), 12, 1);
    EXPECT_LT(thin.red(), 80) << "black";
    EXPECT_GT(thick.red(), 200);
    EXPECT_LT(thick.green(), 80) << "red";
}

TEST_F(PainterPrinterTest, PrintMovesXToTheEndOfTheText)
{
    PainterPrinter p(printer, colorModeOf(printer));
    p.setFontName(QStringLiteral("ＭＳ ゴシック"));
    p.setFontSize(10);
    p.printAt(1000, 500, QStringLiteral("国語"));
    // Two full-width characters of 10 points are 20 points, 400 twips.
    EXPECT_NEAR(p.currentX(), 1400, 10);
    // Printing leaves the current Y where it was.
    EXPECT_EQ(p.currentY(), 500);
    p.setFontSize(20);
    p.print(QStringLiteral("国語"));
    // print continues from the current X: at 20 points the two characters are 40 points, or 800
    // twips, so 1400 + 800 = 2200.
    EXPECT_NEAR(p.currentX(), 2200, 20);
    p.endDoc();
}

// Texts are drawn together, after the fact: each must still come out in its own colour, on its own
// page, and under whatever was drawn over it later.
TEST_F(PainterPrinterTest, TextsKeepTheirColourPageAndDrawingOrder)
{
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(QColor(0, 160, 0));
    {
        PainterPrinter p(printer, colorModeOf(printer));
        p.setFontName(QStringLiteral("ＭＳ 明朝"));
        p.setFontSize(20);
        p.printAt(1440, 1440, QStringLiteral("国"));
        p.setForeColor(QColor(255, 0, 0));
        p.printAt(2880, 1440, QStringLiteral("国"));
        p.setForeColor(QColor(0, 0, 0));
        p.printAt(4320, 1440, QStringLiteral("国"));
        p.paintPicture(green, 4220, 1340, 600, 600); // over the third
        p.newPage();
        p.setForeColor(QColor(0, 0, 255));
        p.printAt(1440, 1440, QStringLiteral("語"));
        p.endDoc();
        EXPECT_FALSE(p.hasFailed());
    }
    // At 144 dpi a twip is a tenth of a pixel; the printable area starts 10 mm (57 pixels) in.
    QString ignored;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    RUN_TOOL(ignored, "pdftoppm", QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"), pdf,
             prefix);
    const QImage first(prefix + QStringLiteral("-1.png"));
    const QImage second(prefix + QStringLiteral("-2.png"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // The kinds of ink in the 20-point square whose top left is at (x, y) twips.
    struct Ink {
        int black = 0, red = 0, green = 0, blue = 0;
    };
    const auto inkAt = [](const QImage& page, int x, int y) {
        Ink ink;
        // At 144 dpi a 400-twip square is 40 by 40 pixels, 1600 in all.
        for (int py = 57 + y / 10; py < 57 + (y + 400) / 10; ++py)
            for (int px = 57 + x / 10; px < 57 + (x + 400) / 10; ++px) {
                const QColor c = page.pixelColor(px, py);
                if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
                    ++ink.black;
                else if (c.red() > 200 && c.green() < 100 && c.blue() < 100)
                    ++ink.red;
                else if (c.green() > 120 && c.red() < 80 && c.blue() < 80)
                    ++ink.green;
                else if (c.blue() > 200 && c.red() < 100 && c.green() < 100)
                    ++ink.blue;
            }
        return ink;
    };
    // Only one page can be painted when the text is drawn, so each text must reach its own page.
    const Ink plain = inkAt(first, 1440, 1440);
    EXPECT_GT(plain.black, 20);
    EXPECT_EQ(plain.red + plain.blue, 0);
    const Ink red = inkAt(first, 2880, 1440);
    EXPECT_GT(red.red, 20);
    EXPECT_EQ(red.black + red.blue, 0);
    // The green picture spans 4220 to 4820 twips each way, so it covers the whole square at (4320,
    // 1440); more than 700 of its 1600 pixels must be green.
    const Ink covered = inkAt(first, 4320, 1440);
    EXPECT_GT(covered.green, 700) << "the picture drawn after the text hides it";
    EXPECT_EQ(covered.black, 0);
    const Ink blue = inkAt(second, 1440, 1440);
    EXPECT_GT(blue.blue, 20);
    EXPECT_EQ(blue.black + blue.red, 0);
    // The blue text is drawn after newPage, so it must not appear on the first page.
    EXPECT_EQ(inkAt(first, 1440, 1440).blue, 0) << "the second page's text stays there";
}

TEST_F(PainterPrinterTest, NothingIsWrittenBeforeTheDocumentEnds)
{
    {
        PainterPrinter p(printer, colorModeOf(printer));
        p.setOrientation(Printer::Orientation::Portrait);
        // The file must still not exist after the orientation is set.
        EXPECT_FALSE(QFile::exists(pdf)) << "setting up draws nothing";
        p.printAt(0, 0, QStringLiteral("週間時間割"));
        p.endDoc();
    }
    QString info;
    RUN_TOOL(info, "pdfinfo", pdf);
    // The page is portrait, as set before the first drawing: 595 by 841 or 842 points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595(\.\d+)? x 84[12])"))));
}

TEST_F(PainterPrinterTest, AnUnwritableFileIsReportedAndDrawingIsSafe)
{
    // The folder does not exist, so the file cannot be created.
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/sheet.pdf")));
    PainterPrinter p(printer, colorModeOf(printer));
    // The failure is not known yet at construction; it shows only once the document ends. Drawing
    // in between must not crash.
    EXPECT_FALSE(p.hasFailed());
    p.printAt(0, 0, QStringLiteral("国語"));
    p.line(0, 0, 100, 100);
    p.paintPicture(sheetPicture(0), 0, 0, 100, 100);
    p.endDoc();
    EXPECT_TRUE(p.hasFailed());
}

TEST_F(PainterPrinterTest, ColourModeTwoPrintsInColour)
{
    PainterPrinter p(printer, colorModeOf(printer));
    // Colour mode 1 sets the printer to grayscale and 2 sets it to colour.
    p.setColorMode(1);
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
    p.setColorMode(2);
    EXPECT_EQ(printer.colorMode(), QPrinter::Color);
}

} // namespace
