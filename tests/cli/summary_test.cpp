// mirte-cli summary and tally --csv as scripts and spreadsheets see them: hand-made plans of several
// grades and two school years, a damaged file, figures counted by hand and against each plan's own
// tally, and the CSV read back by Python's csv module.
#include "clirun.h"
#include "planbuilder.h"

#include "planfile/planwriter.h"
#include "totals/yeartotals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Periods 1 to 4 of every weekday last 45 minutes (3 units); 0, 5 and 6 are not held.
void evenPeriods(Plan& s)
{
    for (QString& lengths : s.strTimeCredit)
        lengths = u"0333300"_s;
}

void planTerms(Plan& s, Field field, Units perTerm)
{
    for (RivoSeasonTotal* t : s.objYearPlan->terms()) {
        (*t)[field] = perTerm;
        t->recomputeSubtotals();
    }
    calculate(*s.objYearPlan);
}

Plan classPlan(int year, int grade, const QString& cls, const QString& teacher)
{
    Plan s = plainPlan(year, grade);
    s.strClass = cls;
    s.strTeacher = teacher;
    evenPeriods(s);
    return s;
}

class Summary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 平成17年度 3年2組: 国語 and 算数 planned; days before, on and after 31 October.
        Plan a = classPlan(2005, 3, u"2"_s, u"佐藤 一郎"_s);
        planTerms(a, Field::kokugo, 100);
        planTerms(a, Field::sannsuu, 50);
        addDay(a, QDate(2005, 4, 11), u"　国国算体　　"_s);
        addDay(a, QDate(2005, 10, 31), u"　国算算切　　"_s);
        addDay(a, QDate(2005, 11, 1), u"　国国国国　　"_s);
        fileA = save(a, u"3-2.rv"_s);

        // 1年1組: one registered day and one withdrawn.
        Plan b = classPlan(2005, 1, u"1"_s, u"鈴木"_s);
        addDay(b, QDate(2005, 6, 6), u"　生生音学　　"_s);
        addDay(b, QDate(2005, 6, 7), u"　国国国国　　"_s, {}, true);
        fileB = save(b, u"1-1.rv"_s);

        // 3年10組 comes after 3年2組; its only day lies in March.
        Plan c = classPlan(2005, 3, u"10"_s, u"田中"_s);
        addDay(c, QDate(2006, 3, 1), u"　理理　　　　"_s);
        fileC = save(c, u"3-10.rv"_s);

        // 6年1組: nothing registered; a teacher's name a spreadsheet must quote.
        fileD = save(classPlan(2005, 6, u"1"_s, u"松本 \"ゆき\", 副担任"_s), u"6-1.rv"_s);

        // The year before: 平成16年度 5年1組.
        Plan e = classPlan(2004, 5, u"1"_s, u"高橋"_s);
        addDay(e, QDate(2004, 5, 10), u"　家家　　　　"_s);
        fileE = save(e, u"5-1-2004.rv"_s);

        // Line 8, the grade, is no number.
        QList<QByteArray> lines = serializePlan(a).split('\n');
        lines[7] = "x\r";
        fileBad = save(lines.join('\n'), u"damaged.rv"_s);
    }

    QString save(const Plan& plan, const QString& name) { return save(serializePlan(plan), name); }
    QString save(const QByteArray& bytes, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Given out of order, with the damaged file among them.
    QStringList allFiles() const { return {fileC, fileBad, fileA, fileE, fileD, fileB}; }

    QTemporaryDir m_dir;
    QString fileA, fileB, fileC, fileD, fileE, fileBad;
};

int at(const QJsonObject& o, const char* block, const char* field)
{
    const QJsonObject map = o.value(QLatin1String(block)).toObject();
    EXPECT_TRUE(map.contains(QLatin1String(field))) << block << ' ' << field;
    return map.value(QLatin1String(field)).toInt(-99999);
}

} // namespace

TEST_F(Summary, OrderErrorsAndExitStatusOverTwoSchoolYears)
{
    const CliRun r = cli(QStringList{u"summary"_s} + allFiles() + QStringList{u"--json"_s});
    EXPECT_EQ(r.exitCode, 1) << "a damaged file among good ones";
    EXPECT_EQ(r.err.trimmed().split(u'\n').size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(fileBad + u":8: "_s)) << r.err.toStdString();

    const QJsonObject root = r.json().object();
    EXPECT_TRUE(root.value(u"date"_s).isNull());
    const QJsonArray classes = root.value(u"classes"_s).toArray();
    ASSERT_EQ(classes.size(), 5);
    const struct {
        QString file;
        int year;
        int grade;
        QString cls;
    } order[] = {
        {fileE, 2004, 5, u"1"_s},  {fileB, 2005, 1, u"1"_s}, {fileA, 2005, 3, u"2"_s},
        {fileC, 2005, 3, u"10"_s}, {fileD, 2005, 6, u"1"_s},
    };
    for (int i = 0; i < 5; ++i) {
        const QJsonObject c = classes[i].toObject();
        EXPECT_EQ(c.value(u"file"_s).toString(), order[i].file) << i;
        EXPECT_EQ(c.value(u"schoolYear"_s).toInt(), order[i].year) << i;
        EXPECT_EQ(c.value(u"grade"_s).toInt(), order[i].grade) << i;
        EXPECT_EQ(c.value(u"class"_s).toString(), order[i].cls) << i;
        EXPECT_EQ(c.value(u"plan"_s).toObject().size(), 21);
        EXPECT_EQ(c.value(u"diff"_s).toObject().size(), 21);
    }
    EXPECT_EQ(classes[4].toObject().value(u"teacher"_s).toString(), u"松本 \"ゆき\", 副担任"_s);

    const QJsonArray errors = root.value(u"errors"_s).toArray();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toObject().value(u"file"_s).toString(), fileBad);
    EXPECT_EQ(errors[0].toObject().value(u"line"_s).toInt(), 8);
    EXPECT_FALSE(errors[0].toObject().value(u"message"_s).toString().isEmpty());

    // Without a bad file the status is 0; with only bad files there is nothing to summarise.
    EXPECT_EQ(cli({u"summary"_s, fileA, fileB, u"--json"_s}).exitCode, 0);
    const CliRun onlyBad = cli({u"summary"_s, fileBad, m_dir.filePath(u"missing.rv"_s), u"--json"_s});
    EXPECT_EQ(onlyBad.exitCode, 1);
    EXPECT_EQ(onlyBad.json().object().value(u"classes"_s).toArray().size(), 0);
    EXPECT_EQ(onlyBad.json().object().value(u"errors"_s).toArray().size(), 2);

    // The text form: one table per school year, the earlier first.
    const CliRun text = cli(QStringList{u"summary"_s} + allFiles());
    EXPECT_EQ(text.exitCode, 1);
    const QString t = text.out;
    const qsizetype h16 = t.indexOf(u"平成16年度"_s);
    const qsizetype h17 = t.indexOf(u"平成17年度"_s);
    ASSERT_GE(h16, 0);
    ASSERT_GT(h17, h16);
    EXPECT_TRUE(t.mid(h16, h17 - h16).contains(u"1学級"_s));
    EXPECT_TRUE(t.mid(h17).contains(u"4学級"_s));
    EXPECT_LT(t.indexOf(u"鈴木"_s), t.indexOf(u"佐藤 一郎"_s));
    EXPECT_LT(t.indexOf(u"佐藤 一郎"_s), t.indexOf(u"田中"_s));
}

// The text table stays in columns for a terminal, where a full-width character takes two: a class
// named in kana lines its figures up with a class named by a number.
TEST_F(Summary, TextColumnsLineUpWithFullWidthClassNames)
{
    const QString kana = save(classPlan(2005, 2, u"ひまわり"_s, u"中村"_s), u"himawari.rv"_s);
    const CliRun r = cli({u"summary"_s, fileB, kana});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto columnOf = [](const QString& line, const QString& text) {
        // Display columns as a terminal counts them: CJK, kana and full-width forms take two.
        int column = 0;
        for (const QChar c : line.left(line.indexOf(text)))
            column += c.unicode() >= 0x1100 ? 2 : 1;
        return column;
    };
    const QStringList lines = r.out.split(u'\n');
    const auto lineWith = [&](const QString& text) {
        for (const QString& line : lines)
            if (line.contains(text))
                return line;
        ADD_FAILURE() << text.toStdString() << " not in\n" << r.out.toStdString();
        return QString();
    };
    // The teacher column starts in one place on the heading and both rows.
    const int teacher = columnOf(lineWith(u"担任"_s), u"担任"_s);
    EXPECT_EQ(columnOf(lineWith(u"鈴木"_s), u"鈴木"_s), teacher) << r.out.toStdString();
    EXPECT_EQ(columnOf(lineWith(u"中村"_s), u"中村"_s), teacher) << r.out.toStdString();
}

TEST_F(Summary, FiguresCountedByHandAndCutOffAtTheDate)
{
    struct Expect {
        const char* field;
        int plan;
        int actualAll;
        int actualTo31October;
    };
    // 3年2組: 11 April 国国算体, 31 October 国算算切, 1 November 国国国国, three units a period.
    const Expect a[] = {
        {"kokugo", 300, 21, 9},         {"sannsuu", 150, 9, 9}, {"taiiku", 0, 3, 3},
        {"KyoukaSyoukei", 450, 33, 21}, {"uchikiri", 0, 3, 3},  {"SouJyugyouJisuu", 450, 33, 21},
        {"SouJisuu", 450, 36, 24},      {"rika", 0, 0, 0},
    };
    const CliRun all = cli({u"summary"_s, fileA, fileB, fileC, fileE, u"--json"_s});
    const CliRun cut =
        cli({u"summary"_s, fileA, fileB, fileC, fileE, u"--json"_s, u"--date"_s, u"2005-10-31"_s});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    ASSERT_EQ(cut.exitCode, 0) << cut.err.toStdString();
    EXPECT_EQ(cut.json().object().value(u"date"_s).toString(), u"2005-10-31"_s);
    const QJsonArray allClasses = all.json().object().value(u"classes"_s).toArray();
    const QJsonArray cutClasses = cut.json().object().value(u"classes"_s).toArray();
    ASSERT_EQ(allClasses.size(), 4);
    ASSERT_EQ(cutClasses.size(), 4);
    // E (2004), B, A, C.
    for (const Expect& e : a) {
        const QJsonObject whole = allClasses[2].toObject();
        const QJsonObject upTo = cutClasses[2].toObject();
        EXPECT_EQ(at(whole, "plan", e.field), e.plan) << e.field;
        EXPECT_EQ(at(whole, "actual", e.field), e.actualAll) << e.field;
        EXPECT_EQ(at(whole, "diff", e.field), e.actualAll - e.plan) << e.field;
        EXPECT_EQ(at(upTo, "plan", e.field), e.plan) << e.field;
        EXPECT_EQ(at(upTo, "actual", e.field), e.actualTo31October) << e.field;
        EXPECT_EQ(at(upTo, "diff", e.field), e.actualTo31October - e.plan) << e.field;
    }
    // 1年1組: the withdrawn day counts nowhere.
    const QJsonObject b = allClasses[1].toObject();
    EXPECT_EQ(at(b, "actual", "seikatsu"), 6);
    EXPECT_EQ(at(b, "actual", "onngaku"), 3);
    EXPECT_EQ(at(b, "actual", "kokugo"), 0);
    EXPECT_EQ(at(b, "actual", "TokkatsuSyoukei"), 3);
    EXPECT_EQ(at(b, "actual", "SouJisuu"), 12);
    // 3年10組's March day lies after the date; 2004's May day before it.
    EXPECT_EQ(at(allClasses[3].toObject(), "actual", "rika"), 6);
    EXPECT_EQ(at(cutClasses[3].toObject(), "actual", "rika"), 0);
    EXPECT_EQ(at(cutClasses[0].toObject(), "actual", "katei"), 6);
}

TEST_F(Summary, EveryClassEqualsItsOwnTally)
{
    const CliRun summary = cli({u"summary"_s, fileA, fileB, fileC, fileD, fileE, u"--json"_s});
    ASSERT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    const QJsonArray classes = summary.json().object().value(u"classes"_s).toArray();
    ASSERT_EQ(classes.size(), 5);
    for (const QJsonValue& v : classes) {
        const QJsonObject c = v.toObject();
        const CliRun tally = cli({u"tally"_s, c.value(u"file"_s).toString(), u"--json"_s});
        ASSERT_EQ(tally.exitCode, 0) << tally.err.toStdString();
        const QJsonObject year = tally.json().object().value(u"year"_s).toObject();
        for (const char* block : {"plan", "actual", "diff"})
            EXPECT_EQ(c.value(QLatin1String(block)).toObject(), year.value(QLatin1String(block)).toObject())
                << c.value(u"file"_s).toString().toStdString() << ' ' << block;
    }
}

TEST_F(Summary, UsageErrors)
{
    const QStringList bad[] = {
        {u"summary"_s},
        {u"summary"_s, fileA, u"--date"_s, u"2005-13-01"_s},
        {u"summary"_s, fileA, u"--json"_s, u"--csv"_s},
        {u"summary"_s, fileA, u"--csv"_s, u"--output"_s, m_dir.filePath(u"x.pdf"_s)},
        {u"summary"_s, fileA, u"--csv"_s, u"--encoding"_s, u"latin1"_s},
        {u"summary"_s, fileA, u"--encoding"_s, u"cp932"_s},
        {u"tally"_s, fileA, u"--json"_s, u"--csv"_s},
    };
    for (const QStringList& args : bad) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.bytes.isEmpty()) << args.join(u' ').toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// CSV, read by a real CSV reader

namespace {

// Python's csv module reads the file in the given encoding; the rows come back as JSON.
// Under Wine a Windows build cannot start the Linux Python: there the CSV is compared byte for byte with
// the Linux build's instead (scripts/windows --test), and these tests skip from there on.
#ifdef _WIN32
#define SKIP_WITHOUT_PYTHON()                                                                                \
    do {                                                                                                     \
        if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())                                          \
            GTEST_SKIP() << "python3 cannot be started here";                                                \
    } while (false)
#else
#define SKIP_WITHOUT_PYTHON() static_cast<void>(0)
#endif

QJsonArray readWithPython(const QString& path, const char* encoding)
{
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is needed to read the CSV back";
        return {};
    }
    const QString script = u"import csv, json, sys\n"
                           u"with open(sys.argv[1], newline='', encoding=sys.argv[2]) as f:\n"
                           u"    rows = list(csv.reader(f, strict=True))\n"
                           u"sys.stdout.write(json.dumps(rows))\n"_s;
    const CliRun r = run(python, {u"-c"_s, script, path, QLatin1String(encoding)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.bytes).array();
}

// What a spreadsheet makes of the file: Python's csv module reads it, and every column whose heading
// names minutes is added up as a teacher would add a column, over the rows of each subtotal's parts,
// beside the subtotal's own row. Rows are named by their first cell (the tally) or, with `across`,
// the parts are columns "<part> <figure>（分）" of each row (the summary). The answer: for each column
// (or figure and row) and subtotal, [sum of the parts, the subtotal's own value].
QJsonObject sumsWithPython(const QString& path, const char* encoding, bool across = false)
{
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is needed to read the CSV back";
        return {};
    }
    const QString script =
        u"import csv, json, sys\n"
        u"parts = {'教科小計': ['国語', '社会', '算数', '理科', '生活', '音楽', '図工', '家庭', '体育', "
        u"'外国語'],\n"
        u"         '特活小計': ['学活', 'クラブ', 'ｸﾗﾌﾞ', '児童会', '学校行事'],\n"
        u"         '総授業時数': ['教科小計', '総合', '道徳', '外国語活動', '特活小計'],\n"
        u"         '総時数': ['総授業時数', '打切時数', '予備時数']}\n"
        u"with open(sys.argv[1], newline='', encoding=sys.argv[2]) as f:\n"
        u"    rows = list(csv.reader(f, strict=True))\n"
        u"head, body = rows[0], rows[1:]\n"
        u"def number(cell):\n"
        u"    return int(cell) if cell else 0\n"
        u"out = {}\n"
        u"if sys.argv[3] == 'down':\n"
        u"    for col, name in enumerate(head):\n"
        u"        if not name.endswith('（分）'): continue\n"
        u"        cells = {r[0]: r[col] for r in body}\n"
        u"        out[name] = {t: [sum(number(cells[p]) for p in ps if p in cells), number(cells[t])]\n"
        u"                     for t, ps in parts.items()}\n"
        u"else:\n"
        u"    for i, r in enumerate(body):\n"
        u"        cells = dict(zip(head, r))\n"
        u"        for figure in ['計画', '実績', '増減']:\n"
        u"            def cell(p): return cells.get(p + ' ' + figure + '（分）')\n"
        u"            out['%d %s' % (i + 1, figure)] = {\n"
        u"                t: [sum(number(cell(p)) for p in ps if cell(p) is not None), number(cell(t))]\n"
        u"                for t, ps in parts.items()}\n"
        u"sys.stdout.write(json.dumps(out))\n"_s;
    const CliRun r =
        run(python, {u"-c"_s, script, path, QLatin1String(encoding), across ? u"across"_s : u"down"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.bytes).object();
}

// The table's own value of a subtotal in a column (or figure and row) of sumsWithPython's answer.
int ownSubtotal(const QJsonObject& sums, const char* column, const char* subtotal)
{
    return sums.value(QString::fromUtf8(column))
        .toObject()
        .value(QString::fromUtf8(subtotal))
        .toArray()[1]
        .toInt();
}

// Every subtotal of every column equals the sum of its parts.
void expectSumsAddUp(const QJsonObject& sums, qsizetype columns)
{
    EXPECT_EQ(sums.size(), columns);
    for (auto column = sums.begin(); column != sums.end(); ++column) {
        const QJsonObject subtotals = column.value().toObject();
        EXPECT_EQ(subtotals.size(), 4);
        for (auto t = subtotals.begin(); t != subtotals.end(); ++t) {
            const QJsonArray pair = t.value().toArray();
            EXPECT_EQ(pair[0].toInt(), pair[1].toInt())
                << column.key().toStdString() << ' ' << t.key().toStdString();
        }
    }
}

QString saveBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

} // namespace

TEST_F(Summary, CsvReadBackByPythonInBothEncodings)
{
    const CliRun utf8 = cli({u"summary"_s, fileD, fileA, fileE, u"--csv"_s});
    ASSERT_EQ(utf8.exitCode, 0) << utf8.err.toStdString();
    EXPECT_TRUE(utf8.bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark first";
    EXPECT_TRUE(utf8.bytes.contains("\r\n"));
    const CliRun sjis = cli({u"summary"_s, fileD, fileA, fileE, u"--csv"_s, u"--encoding"_s, u"cp932"_s});
    ASSERT_EQ(sjis.exitCode, 0) << sjis.err.toStdString();
    EXPECT_FALSE(sjis.bytes.startsWith("\xEF\xBB\xBF"));

    SKIP_WITHOUT_PYTHON();
    const QJsonArray rows = readWithPython(saveBytes(m_dir, u"u.csv"_s, utf8.bytes), "utf-8-sig");
    const QJsonArray rowsSjis = readWithPython(saveBytes(m_dir, u"s.csv"_s, sjis.bytes), "cp932");
    EXPECT_EQ(rows, rowsSjis) << "the same table in either encoding";
    ASSERT_EQ(rows.size(), 4) << "a heading and three classes";

    // The hour text keeps the places it always had; the same figures in minutes follow the file.
    const QJsonArray heading = rows[0].toArray();
    // Then the forecast's columns (three per field and for the standard's total, twice, and three more).
    ASSERT_EQ(heading.size(), 4 + 21 * 3 + 1 + 21 * 3 + 1 + (21 + 1) * 3 * 2 + 3);
    EXPECT_EQ(heading[0].toString(), u"年度"_s);
    EXPECT_EQ(heading[3].toString(), u"担任"_s);
    EXPECT_EQ(heading[4].toString(), u"国語 計画（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[6].toString(), u"国語 増減（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[67].toString(), u"ファイル"_s);
    EXPECT_EQ(heading[68].toString(), u"国語 計画（分）"_s);
    EXPECT_EQ(heading[130].toString(), u"総時数 増減（分）"_s);
    EXPECT_EQ(heading[131].toString(), u"実績の集計範囲"_s);
    for (const QJsonValue& row : rows)
        EXPECT_EQ(row.toArray().size(), heading.size());

    // 2004 first; then 3年2組 before 6年1組.
    EXPECT_EQ(rows[1].toArray()[0].toString(), u"平成16年度"_s);
    const QJsonArray a = rows[2].toArray();
    EXPECT_EQ(a[0].toString(), u"平成17年度"_s);
    EXPECT_EQ(a[1].toString(), u"3"_s);
    EXPECT_EQ(a[2].toString(), u"2"_s);
    // 国語: plan 300 units, 21 registered, 279 short.
    EXPECT_EQ(a[4].toString(), u"100.0"_s);
    EXPECT_EQ(a[5].toString(), u"7.0"_s);
    EXPECT_EQ(a[6].toString(), u"-93.0"_s);
    EXPECT_EQ(a[67].toString(), fileA);
    EXPECT_EQ(a[68].toString(), u"4500"_s) << "300 units of 15 minutes";
    EXPECT_EQ(a[69].toString(), u"315"_s);
    EXPECT_EQ(a[70].toString(), u"-4185"_s);
    EXPECT_EQ(a[131].toString(), u"登録したすべての日"_s);
    // The comma and the quotes of the teacher's name survive.
    EXPECT_EQ(rows[3].toArray()[3].toString(), u"松本 \"ゆき\", 副担任"_s);
}

TEST_F(Summary, Cp932RefusesWhatItCannotHold)
{
    // A file name with a character the code page lacks: refused, not replaced by "?".
    QFile::copy(fileA, m_dir.filePath(u"한국.rv"_s));
    const CliRun r = cli({u"summary"_s, m_dir.filePath(u"한국.rv"_s), u"--csv"_s, u"--encoding=cp932"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(r.err.contains(u"ファイル"_s) && r.err.contains(u"U+D55C"_s)) << r.err.toStdString();
    EXPECT_EQ(cli({u"summary"_s, m_dir.filePath(u"한국.rv"_s), u"--csv"_s}).exitCode, 0) << "UTF-8 holds it";
}

TEST_F(Summary, TallyCsvIsTheTallyGrid)
{
    const CliRun r = cli({u"tally"_s, fileA, u"--date"_s, u"2005-10-31"_s, u"--csv"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    SKIP_WITHOUT_PYTHON();
    const QJsonArray rows = readWithPython(saveBytes(m_dir, u"t.csv"_s, r.bytes), "utf-8-sig");
    ASSERT_EQ(rows.size(), 22);
    const QStringList figures{u"週･計画"_s,   u"週･実績"_s,   u"週･増減"_s,   u"学期･計画"_s, u"学期･実績"_s,
                              u"学期･増減"_s, u"年間･計画"_s, u"年間･実績"_s, u"年間･増減"_s};
    QStringList heading{u"教科"_s};
    for (const QString& f : figures)
        heading << f + u"（時数・0.1＝15分）"_s;
    for (const QString& f : figures)
        heading << f + u"（分）"_s;
    heading << u"年度"_s << u"学年"_s << u"組"_s << u"担任"_s << u"週の初日"_s << u"週の最終日"_s
            << u"学期"_s;
    EXPECT_EQ(rows[0].toArray().toVariantList(), QVariantList(heading.begin(), heading.end()));
    // The week of 31 October: 国語 3 + 12 units, nothing planned for the empty timetable; the second
    // term's plan 100 units; the year's 300 against 21 registered. Then the same in minutes, and whose
    // week it is.
    const QStringList kokugo{
        u"国語"_s,  u"0.0"_s,       u"5.0"_s,        u"5.0"_s,        u"33.1"_s,  u"5.0"_s,        u"-28.1"_s,
        u"100.0"_s, u"7.0"_s,       u"-93.0"_s,      u"0"_s,          u"225"_s,   u"225"_s,        u"1500"_s,
        u"225"_s,   u"-1275"_s,     u"4500"_s,       u"315"_s,        u"-4185"_s, u"平成17年度"_s, u"3"_s,
        u"2"_s,     u"佐藤 一郎"_s, u"2005-10-31"_s, u"2005-11-05"_s, u"2"_s};
    EXPECT_EQ(rows[1].toArray().toVariantList(), QVariantList(kokugo.begin(), kokugo.end()));
    EXPECT_EQ(rows[14].toArray()[0].toString(), u"ｸﾗﾌﾞ"_s);
    EXPECT_EQ(rows[21].toArray()[0].toString(), u"総時数"_s);
}

TEST_F(Summary, PdfHasAPagePerSchoolYear)
{
    const QString pdf = m_dir.filePath(u"summary.pdf"_s);
    const CliRun r = cli({u"summary"_s, fileA, fileE, fileB, u"--output"_s, pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const CliRun info = run(u"pdfinfo"_s, {pdf});
    if (!info.started)
        GTEST_SKIP() << "pdfinfo cannot be started here";
    EXPECT_TRUE(info.out.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(u"Page size:\\s+842[.0-9]* x 595"_s)))
        << "A4 landscape: " << info.out.toStdString();
    for (int page : {1, 2}) {
        const CliRun text = run(
            u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
        const QString t = text.out;
        EXPECT_TRUE(t.contains(u"学校全体の授業時数集計"_s)) << page;
        EXPECT_TRUE(t.contains(page == 1 ? u"平成16年度"_s : u"平成17年度"_s)) << t.toStdString();
        EXPECT_TRUE(t.contains(page == 1 ? u"高橋"_s : u"佐藤 一郎"_s)) << t.toStdString();
    }
}

TEST_F(Summary, PdfWithTheForecastFollowsEachYearWithItsForecastPage)
{
    const QString pdf = m_dir.filePath(u"forecast.pdf"_s);
    const CliRun r =
        cli({u"summary"_s, fileA, fileE, u"--forecast"_s, u"--date"_s, u"2005-10-31"_s, u"--output"_s, pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const CliRun info = run(u"pdfinfo"_s, {pdf});
    if (!info.started)
        GTEST_SKIP() << "pdfinfo cannot be started here";
    EXPECT_TRUE(info.out.contains(QRegularExpression(u"Pages:\\s+4\\n"_s))) << info.out.toStdString();
    const auto page = [&](int n) {
        return run(u"pdftotext"_s, {u"-f"_s, QString::number(n), u"-l"_s, QString::number(n), pdf, u"-"_s})
            .out;
    };
    // 平成16年度 is over by that date: forecast on its last day. 平成17年度 on the date itself.
    EXPECT_TRUE(page(2).contains(u"学校全体の授業時数の見込み"_s)) << page(2).toStdString();
    EXPECT_TRUE(page(2).contains(u"2005年3月31日 までの実績からの見込み"_s)) << page(2).toStdString();
    EXPECT_TRUE(page(3).contains(u"学校全体の授業時数集計"_s)) << page(3).toStdString();
    EXPECT_TRUE(page(4).contains(u"2005年10月31日 までの実績からの見込み"_s)) << page(4).toStdString();
}

TEST_F(Summary, LaterSubjectsCountOnlyInTheSchoolYearsThatHaveThem)
{
    // 令和6年度 5年1組: 外国語 70 hours planned (70 units a term), two periods of it registered on
    // Monday 15 April, one of 外国語活動 typed although grade 5 has none since 2020.
    Plan later = classPlan(2024, 5, u"1"_s, u"山本"_s);
    planTerms(later, Field::gaikokugo, 70);
    addDay(later, QDate(2024, 4, 15), u"　外外国英　　"_s);
    const QString fileLater = save(later, u"5-1-2024.rv"_s);

    const CliRun json = cli({u"summary"_s, fileA, fileLater, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray classes = json.json().object().value(u"classes"_s).toArray();
    ASSERT_EQ(classes.size(), 2);
    const QJsonObject old = classes[0].toObject();
    const QJsonObject now = classes[1].toObject();
    EXPECT_EQ(now.value(u"schoolYear"_s).toInt(), 2024);
    EXPECT_FALSE(old.value(u"plan"_s).toObject().contains(u"gaikokugo"_s));
    EXPECT_EQ(at(now, "plan", "gaikokugo"), 210);
    EXPECT_EQ(at(now, "actual", "gaikokugo"), 6);
    EXPECT_EQ(at(now, "actual", "KyoukaSyoukei"), 9) << "外国語 and 国語 in the subject subtotal";
    EXPECT_EQ(at(now, "actual", "gaikokugokatsudou"), 3);
    EXPECT_EQ(at(now, "actual", "SouJyugyouJisuu"), 12) << "外国語活動 outside it, in the total";

    const CliRun csv = cli({u"summary"_s, fileA, fileLater, u"--csv"_s});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    SKIP_WITHOUT_PYTHON();
    const QJsonArray rows = readWithPython(saveBytes(m_dir, u"l.csv"_s, csv.bytes), "utf-8-sig");
    ASSERT_EQ(rows.size(), 3);
    const QJsonArray heading = rows[0].toArray();
    ASSERT_EQ(heading.size(), 4 + 23 * 3 + 1 + 23 * 3 + 1 + (23 + 1) * 3 * 2 + 3); // the forecast's last
    // 体育 is the ninth field: columns 28–30; 外国語 follows it, before 教科小計.
    EXPECT_EQ(heading[30].toString(), u"体育 増減（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[31].toString(), u"外国語 計画（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[34].toString(), u"教科小計 計画（時数・0.1＝15分）"_s);
    const qsizetype doutoku = heading.toVariantList().indexOf(u"道徳 増減（時数・0.1＝15分）"_s);
    ASSERT_GT(doutoku, 0);
    EXPECT_EQ(heading[doutoku + 1].toString(), u"外国語活動 計画（時数・0.1＝15分）"_s);
    // The minutes in the same order after the file's column.
    EXPECT_EQ(heading[73].toString(), u"ファイル"_s);
    EXPECT_EQ(heading[74 + 31 - 4].toString(), u"外国語 計画（分）"_s);
    // The 2005 class has no such subjects: empty cells, not zeros, in either form.
    EXPECT_EQ(rows[1].toArray()[31].toString(), QString());
    EXPECT_EQ(rows[1].toArray()[74 + 31 - 4].toString(), QString());
    EXPECT_EQ(rows[2].toArray()[31].toString(), u"70.0"_s);
    EXPECT_EQ(rows[2].toArray()[32].toString(), u"2.0"_s);
    EXPECT_EQ(rows[2].toArray()[74 + 31 - 4].toString(), u"3150"_s);
    EXPECT_EQ(rows[2].toArray()[74 + 32 - 4].toString(), u"90"_s);

    // The class's own tally CSV lists 外国語 after 体育 too, and 外国語活動 after 道徳.
    const CliRun tally = cli({u"tally"_s, fileLater, u"--date"_s, u"2024-04-15"_s, u"--csv"_s});
    ASSERT_EQ(tally.exitCode, 0) << tally.err.toStdString();
    const QJsonArray grid = readWithPython(saveBytes(m_dir, u"g.csv"_s, tally.bytes), "utf-8-sig");
    ASSERT_EQ(grid.size(), 24);
    EXPECT_EQ(grid[9].toArray()[0].toString(), u"体育"_s);
    const QStringList foreign{u"外国語"_s, u"0.0"_s,   u"2.0"_s,  u"2.0"_s, u"23.1"_s,
                              u"2.0"_s,    u"-21.1"_s, u"70.0"_s, u"2.0"_s, u"-68.0"_s};
    EXPECT_EQ(grid[10].toArray().toVariantList().mid(0, 10), QVariantList(foreign.begin(), foreign.end()));
    EXPECT_EQ(grid[11].toArray()[0].toString(), u"教科小計"_s);
    EXPECT_EQ(grid[13].toArray()[0].toString(), u"道徳"_s);
    EXPECT_EQ(grid[14].toArray()[0].toString(), u"外国語活動"_s);
}

// A spreadsheet reads the hour text 26.2 as the decimal 26.2. The minutes beside it add up: summed
// down the tally's columns and across the summary's rows, each subtotal equals the table's own.
TEST_F(Summary, MinutesAddUpInASpreadsheet)
{
    // 令和8年度 4年2組. Plan per term: 国語 80 units (26.2), 社会 29 (9.2), 算数 50 (16.2),
    // 理科 31 (10.1), 体育 34 (11.1): the hour text of the term's 教科小計 says 74.2 (224 units,
    // 3360 minutes) where the decimals add up to 73.8.
    Plan plan = classPlan(2026, 4, u"2"_s, u"佐藤 花子"_s);
    planTerms(plan, Field::kokugo, 80);
    planTerms(plan, Field::syakai, 29);
    planTerms(plan, Field::sannsuu, 50);
    planTerms(plan, Field::rika, 31);
    planTerms(plan, Field::taiiku, 34);
    // Monday has a 15-minute period 0 and a 30-minute period 5.
    plan.strTimeCredit[0] = u"1333320"_s;
    setTimetable(plan, {u"国国算理体社　"_s, u"　　　　　　　"_s, u"　　　　　　　"_s, u"　　　　　　　"_s,
                        u"　　　　　　　"_s, u"　　　　　　　"_s});
    // Week of 13 April: Monday as the timetable (国語 4 units, 算数 3, 理科 3, 体育 3, 社会 2);
    // Tuesday 学活, 学校行事, 打切り, 予備; Wednesday 外国語活動, 道徳, 総合, 国語: 3 units each.
    addDay(plan, QDate(2026, 4, 13), u"国国算理体社　"_s);
    addDay(plan, QDate(2026, 4, 14), u"　学行切予　　"_s);
    addDay(plan, QDate(2026, 4, 15), u"　英道総国　　"_s);
    const QString file = save(plan, u"4-2.rv"_s);

    const CliRun utf8 = cli({u"tally"_s, file, u"--date"_s, u"2026-04-15"_s, u"--csv"_s});
    const CliRun sjis =
        cli({u"tally"_s, file, u"--date"_s, u"2026-04-15"_s, u"--csv"_s, u"--encoding"_s, u"cp932"_s});
    ASSERT_EQ(utf8.exitCode, 0) << utf8.err.toStdString();
    ASSERT_EQ(sjis.exitCode, 0) << sjis.err.toStdString();
    const QString utf8File = saveBytes(m_dir, u"t8.csv"_s, utf8.bytes);
    const QString sjisFile = saveBytes(m_dir, u"tj.csv"_s, sjis.bytes);
    SKIP_WITHOUT_PYTHON();
    const QJsonObject sums = sumsWithPython(utf8File, "utf-8-sig");
    EXPECT_EQ(sums, sumsWithPython(sjisFile, "cp932"));
    expectSumsAddUp(sums, 9);
    // The figures counted by hand. 教科小計: the term's plan 224 units, the year's 672 (10080 minutes);
    // the week's plan and the week's registered subjects 15 units; the week's 総時数 39 units.
    EXPECT_EQ(ownSubtotal(sums, "学期･計画（分）", "教科小計"), 3360);
    EXPECT_EQ(ownSubtotal(sums, "年間･計画（分）", "教科小計"), 10080);
    EXPECT_EQ(ownSubtotal(sums, "週･計画（分）", "教科小計"), 225);
    EXPECT_EQ(ownSubtotal(sums, "週･実績（分）", "教科小計"), 270) << "18 units: Wednesday's 国語 too";
    EXPECT_EQ(ownSubtotal(sums, "週･実績（分）", "特活小計"), 90);
    EXPECT_EQ(ownSubtotal(sums, "週･実績（分）", "総授業時数"), 495);
    EXPECT_EQ(ownSubtotal(sums, "週･実績（分）", "総時数"), 585);
    EXPECT_EQ(ownSubtotal(sums, "年間･増減（分）", "教科小計"), 270 - 10080);

    // Whose week it is, in every row.
    const QJsonArray rows = readWithPython(utf8File, "utf-8-sig");
    ASSERT_EQ(rows.size(), 24);
    const QVariantList heading = rows[0].toArray().toVariantList();
    const QStringList whose{u"令和8年度"_s,  u"4"_s,          u"2"_s, u"佐藤 花子"_s,
                            u"2026-04-13"_s, u"2026-04-18"_s, u"1"_s};
    for (qsizetype r = 1; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].toArray().toVariantList().mid(heading.size() - 7),
                  QVariantList(whose.begin(), whose.end()))
            << r;
    EXPECT_EQ(heading.mid(heading.size() - 7, 2), (QVariantList{u"年度"_s, u"学年"_s}));
    // The hour text stays for reading: the term's 教科小計 as the windows show it.
    const qsizetype termPlan = heading.indexOf(u"学期･計画（時数・0.1＝15分）"_s);
    ASSERT_GT(termPlan, 0);
    EXPECT_EQ(rows[11].toArray()[0].toString(), u"教科小計"_s);
    EXPECT_EQ(rows[11].toArray()[termPlan].toString(), u"74.2"_s);

    // The summary: across each class's row, in both encodings, the parts add up to the subtotals.
    const CliRun summary = cli({u"summary"_s, file, fileA, u"--csv"_s});
    const CliRun summarySjis = cli({u"summary"_s, file, fileA, u"--csv"_s, u"--encoding"_s, u"cp932"_s});
    ASSERT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    const QJsonObject across =
        sumsWithPython(saveBytes(m_dir, u"s8.csv"_s, summary.bytes), "utf-8-sig", true);
    EXPECT_EQ(across, sumsWithPython(saveBytes(m_dir, u"sj.csv"_s, summarySjis.bytes), "cp932", true));
    expectSumsAddUp(across, 2 * 3);
    EXPECT_EQ(ownSubtotal(across, "2 計画", "教科小計"), 10080) << "令和8年度 after 平成17年度";
    EXPECT_EQ(ownSubtotal(across, "2 実績", "総時数"), 585);
    EXPECT_EQ(ownSubtotal(across, "1 計画", "教科小計"), 300 * 15 + 150 * 15)
        << "平成17年度: 国語 300 and 算数 150 units";

    // A cut-off date is named in every row.
    const CliRun until = cli({u"summary"_s, file, u"--date"_s, u"2026-04-14"_s, u"--csv"_s});
    const QJsonArray cut = readWithPython(saveBytes(m_dir, u"u.csv"_s, until.bytes), "utf-8-sig");
    ASSERT_EQ(cut.size(), 2);
    const qsizetype range = cut[0].toArray().toVariantList().indexOf(u"実績の集計範囲"_s);
    ASSERT_GT(range, 0);
    EXPECT_EQ(cut[1].toArray()[range].toString(), u"2026-04-14まで"_s);
}

// ---------------------------------------------------------------------------------------------
// Every class's forecast: the JSON, the CSV and the text, on three classes counted by hand.

namespace {

// 令和8年度 3年2組, mondaysOf2026: lessons on Mondays only, 国語 and 算数 from 1 April, 国語 twice
// from 1 September. Its school Mondays are counted by hand in tests/totals/forecast_test.cpp: after
// Thursday 15 October, 18; 19 and 26 October are recorded here, so 16 go by the second timetable
// (国語 6 units each, 96). 国語 planned 40 units a term (120 for the year).
Plan mondaysClass()
{
    Plan plan = mondaysOf2026(3);
    plan.strClass = u"2"_s;
    plan.strTeacher = u"佐藤"_s;
    planTerms(plan, Field::kokugo, 40);
    addDay(plan, QDate(2026, 10, 5), kE + u"国国国"_s);            // done: 国語 9
    addDay(plan, QDate(2026, 10, 19), kE + u"国算"_s);             // registered ahead: 国語 3, 算数 3
    addDay(plan, QDate(2026, 10, 20), kE + u"行"_s);               // registered ahead: 学校行事 3
    addDay(plan, QDate(2026, 10, 26), kE + u"算算算"_s, {}, true); // planned: 算数 9
    return plan;
}

// 令和8年度 5年1組: 181 days of six 45-minute 国語 lessons, the first dates after 1 April that are no
// Sunday: 181 × 18 = 3258 units, the 1086 hours of grades 4–6 exactly. No timetable.
Plan lineClass()
{
    Plan plan = classPlan(2026, 5, u"1"_s, u"高木"_s);
    plan.strTimeCredit.fill(u"0333333"_s);
    QDate d(2026, 4, 1);
    for (int n = 0; n < 181; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday)
            continue;
        ++n;
        addDay(plan, d, kE + u"国国国国国国"_s);
    }
    return plan;
}

const QJsonObject& rowOfField(const QJsonArray& rows, const QString& field, QJsonObject& out)
{
    for (const QJsonValue& v : rows)
        if (v.toObject().value(u"field"_s).toString() == field)
            return out = v.toObject();
    ADD_FAILURE() << "no row " << field.toStdString();
    return out;
}

} // namespace

TEST_F(Summary, ForecastOfEveryClassCountedByHand)
{
    const QString mondays = save(mondaysClass(), u"3-2-2026.rv"_s);
    const QString line = save(lineClass(), u"5-1-2026.rv"_s);
    const CliRun r = cli({u"summary"_s, line, fileA, mondays, u"--json"_s, u"--date"_s, u"2026-10-15"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = r.json().object();
    EXPECT_EQ(root.value(u"forecastDate"_s).toString(), u"2026-10-15"_s);
    const QJsonArray classes = root.value(u"classes"_s).toArray();
    ASSERT_EQ(classes.size(), 3);

    // 平成17年度 3年2組: the date lies after its year, so the forecast is its registered year (国語 21
    // units) and its plan and registered hours are what they always were. The 1998 course gives grade 3
    // 235 hours of 国語 (705 units); no ministry's line before 2020.
    const QJsonObject old = classes[0].toObject();
    EXPECT_EQ(at(old, "actual", "kokugo"), 21);
    EXPECT_EQ(at(old, "diff", "kokugo"), 21 - 300);
    const QJsonObject oldForecast = old.value(u"forecast"_s).toObject();
    EXPECT_EQ(oldForecast.value(u"date"_s).toString(), u"2006-03-31"_s);
    QJsonObject row;
    rowOfField(oldForecast.value(u"rows"_s).toArray(), u"kokugo"_s, row);
    EXPECT_EQ(row.value(u"done"_s).toInt(), 21);
    EXPECT_EQ(row.value(u"planned"_s).toInt() + row.value(u"timetable"_s).toInt(), 0);
    EXPECT_EQ(row.value(u"forecast"_s).toInt(), 21);
    EXPECT_EQ(row.value(u"standard"_s).toInt(), 705);
    EXPECT_TRUE(oldForecast.value(u"line"_s).isNull());

    // 令和8年度 3年2組 on 15 October.
    const QJsonObject a = classes[1].toObject();
    ASSERT_EQ(a.value(u"grade"_s).toInt(), 3);
    const QJsonObject f = a.value(u"forecast"_s).toObject();
    EXPECT_EQ(f.value(u"date"_s).toString(), u"2026-10-15"_s);
    const QJsonArray rows = f.value(u"rows"_s).toArray();
    const struct {
        QString field;
        int done, planned, timetable, plan;
        QJsonValue standard;
    } expected[] = {
        // 国語 9 done, 3 on 19 October, 96 by the timetable; 245 hours for grade 3 (2017 course).
        {u"kokugo"_s, 9, 3, 96, 120, 735},
        // 算数 3 on 19 October and 9 planned on 26 October; none after 1 September's change.
        {u"sannsuu"_s, 0, 12, 0, 0, 525},
        // 学校行事 3 on 20 October, no standard.
        {u"gakkougyouji"_s, 0, 3, 0, 0, QJsonValue()},
        {u"SouJyugyouJisuu"_s, 9, 18, 96, 120, QJsonValue()},
    };
    for (const auto& e : expected) {
        rowOfField(rows, e.field, row);
        EXPECT_EQ(row.value(u"done"_s).toInt(), e.done) << e.field.toStdString();
        EXPECT_EQ(row.value(u"planned"_s).toInt(), e.planned) << e.field.toStdString();
        EXPECT_EQ(row.value(u"timetable"_s).toInt(), e.timetable) << e.field.toStdString();
        EXPECT_EQ(row.value(u"forecast"_s).toInt(), e.done + e.planned + e.timetable)
            << e.field.toStdString();
        EXPECT_EQ(row.value(u"plan"_s).toInt(), e.plan) << e.field.toStdString();
        EXPECT_EQ(row.value(u"standard"_s), e.standard) << e.field.toStdString();
    }
    // The total the standard counts leaves 学校行事 out: 120 units against 980 hours (2940 units).
    const QJsonObject total = f.value(u"total"_s).toObject();
    EXPECT_EQ(total.value(u"forecast"_s).toInt(), 120);
    EXPECT_EQ(total.value(u"standard"_s).toInt(), 2940);
    EXPECT_EQ(f.value(u"line"_s).toObject().value(u"hours"_s).toInt(), 1051);
    EXPECT_FALSE(f.value(u"line"_s).toObject().value(u"forecastAbove"_s).toBool());
    ASSERT_EQ(f.value(u"periodsPerWeek"_s).toArray().size(), 2);
    EXPECT_EQ(f.value(u"periodsPerWeek"_s).toArray()[1].toObject().value(u"from"_s).toString(),
              u"2026-09-01"_s);

    // 令和8年度 5年1組 at 1086 hours exactly: the line is reached.
    const QJsonObject b = classes[2].toObject().value(u"forecast"_s).toObject();
    EXPECT_EQ(b.value(u"total"_s).toObject().value(u"forecast"_s).toInt(), 3258);
    EXPECT_EQ(b.value(u"line"_s).toObject().value(u"hours"_s).toInt(), 1086);
    EXPECT_TRUE(b.value(u"line"_s).toObject().value(u"forecastAbove"_s).toBool());

    // The text names the class under its standards, and the line, with --forecast only.
    const CliRun plain = cli({u"summary"_s, mondays, u"--date"_s, u"2026-10-15"_s});
    EXPECT_FALSE(plain.out.contains(u"見込み"_s));
    const CliRun text = cli({u"summary"_s, mondays, line, u"--date"_s, u"2026-10-15"_s, u"--forecast"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(
        u"3年2組 佐藤：2026-10-15まで、標準の総授業時数の見込み 40.0（標準 980.0、-940.0）"_s))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"国語 -209.0"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"5年1組 高木：2026-10-15まで、標準の総授業時数の見込み 1086.0"_s))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"大きく上回る目安 1086時間に達する"_s)) << text.out.toStdString();
    EXPECT_EQ(cli({u"summary"_s, mondays, u"--json"_s, u"--forecast"_s}).exitCode, 2);
}

TEST_F(Summary, ForecastColumnsFollowTheCsvsOwn)
{
    const QString mondays = save(mondaysClass(), u"3-2-2026.rv"_s);
    const CliRun r = cli({u"summary"_s, fileA, mondays, u"--csv"_s, u"--date"_s, u"2026-10-15"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    SKIP_WITHOUT_PYTHON();
    const QJsonArray rows = readWithPython(saveBytes(m_dir, u"f.csv"_s, r.bytes), "utf-8-sig");
    ASSERT_EQ(rows.size(), 3);
    const QVariantList heading = rows[0].toArray().toVariantList();
    // The 23 fields of 2026 (外国語 and 外国語活動 among them) keep their 144 columns; then 見込み,
    // 見込－計画 and 見込－標準 of each field and of the standard's total, as hour text and in minutes,
    // then the forecast's date and the line.
    ASSERT_EQ(heading.size(), 144 + 24 * 3 * 2 + 3);
    EXPECT_EQ(heading[143].toString(), u"実績の集計範囲"_s);
    EXPECT_EQ(heading[144].toString(), u"国語 見込み（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[145].toString(), u"国語 見込－計画（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[146].toString(), u"国語 見込－標準（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[144 + 69].toString(), u"標準の総授業時数 見込み（時数・0.1＝15分）"_s);
    EXPECT_EQ(heading[144 + 72].toString(), u"国語 見込み（分）"_s);
    EXPECT_EQ(heading.mid(heading.size() - 3),
              (QVariantList{u"見込みの基準日"_s, u"大きく上回る目安（時間）"_s, u"目安に達する見込み"_s}));
    const auto cell = [&](int row, const QString& name) {
        const qsizetype c = heading.indexOf(name);
        EXPECT_GE(c, 0) << name.toStdString();
        return rows[row].toArray()[c].toString();
    };
    // 令和8年度 3年2組: 国語 108 units against 120 planned and 735 standard.
    EXPECT_EQ(cell(2, u"国語 見込み（時数・0.1＝15分）"_s), u"36.0"_s);
    EXPECT_EQ(cell(2, u"国語 見込－計画（時数・0.1＝15分）"_s), u"-4.0"_s);
    EXPECT_EQ(cell(2, u"国語 見込－標準（時数・0.1＝15分）"_s), u"-209.0"_s);
    EXPECT_EQ(cell(2, u"国語 見込み（分）"_s), u"1620"_s);
    EXPECT_EQ(cell(2, u"国語 見込－標準（分）"_s), u"-9405"_s);
    EXPECT_EQ(cell(2, u"学校行事 見込み（時数・0.1＝15分）"_s), u"1.0"_s);
    EXPECT_EQ(cell(2, u"学校行事 見込－標準（時数・0.1＝15分）"_s), QString()) << "no standard";
    EXPECT_EQ(cell(2, u"標準の総授業時数 見込－標準（時数・0.1＝15分）"_s), u"-940.0"_s);
    EXPECT_EQ(cell(2, u"見込みの基準日"_s), u"2026-10-15"_s);
    EXPECT_EQ(cell(2, u"大きく上回る目安（時間）"_s), u"1051"_s);
    EXPECT_EQ(cell(2, u"目安に達する見込み"_s), u"達しない"_s);
    // 平成17年度 3年2組: its own columns as before; no 外国語 that year, no line before 2020.
    EXPECT_EQ(cell(1, u"国語 実績（時数・0.1＝15分）"_s), u"7.0"_s);
    EXPECT_EQ(cell(1, u"国語 見込み（時数・0.1＝15分）"_s), u"7.0"_s);
    EXPECT_EQ(cell(1, u"外国語 見込み（時数・0.1＝15分）"_s), QString());
    EXPECT_EQ(cell(1, u"見込みの基準日"_s), u"2006-03-31"_s);
    EXPECT_EQ(cell(1, u"大きく上回る目安（時間）"_s), QString());
}
