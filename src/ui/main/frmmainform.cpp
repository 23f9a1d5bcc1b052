// The main window built: its menus, the calendar band, the subject palette, the week rows and the
// status bar, placed in twips as the form was drawn.
#include "totals/unitprogress.h"
#include "ui/common/importreport.h"
#include "ui/main/dlgicalendar.h"
#include "ui/main/dlgrollover.h"
#include "ui/main/frmmain.h"
#include "ui/reports/dlgunitplan.h"

#include "calendar/weekrange.h"
#include "core/gradepalette.h"
#include "document/plandocument.h"
#include "planfile/planformat.h"
#include "platform/accessiblenames.h"
#include "platform/monthcalendar.h"
#include "platform/recentplans.h"
#include "platform/subjectpictures.h"
#include "ui/common/services.h"
#include "ui/common/typedtextguard.h"
#include "ui/common/windowactivation.h"
#include "ui/help/helpwindow.h"
#include "ui/main/columnheading.h"
#include "ui/main/frmmainform.h"
#include "ui/main/mainplacement.h"
#include "ui/main/mirteversion.h"
#include "ui/main/periodbutton.h"
#include "ui/main/plansession.h"
#include "ui/main/schoolevents.h"
#include "ui/main/subjectframe.h"
#include "ui/main/twipsrect.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"
#include "ui/reports/frmschoolsummary.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

using namespace mainform;
using namespace Qt::StringLiterals;

namespace {
// The form, in twips as it was drawn.
constexpr int kMargin = 60;
constexpr int kBandWidth = kFormWidth - 2 * kMargin;
constexpr int kMonthsShown = 3;

// Inside fraSubject.
constexpr int kPaletteLeft = 60, kPaletteTop = 60, kPaletteWidth = 1800, kPaletteHeight = 4710;
constexpr int kSubjectButtonWidth = 780, kSubjectButtonHeight = 495;
constexpr int kSubjectColumnLeft[2] = {90, 930};
constexpr int kSubjectRowTop = 330, kSubjectRowStep = 540;

constexpr int kGridLeft = 1920;
constexpr int kGridWidth = 8610;
constexpr int kCommentTop = 60, kCommentHeight = 765;
constexpr int kRegisterManyWidth = 2460, kRegisterManyHeight = 345;
constexpr int kHeadingTop = 855, kHeadingHeight = 255;
// Up to the frame's edge: "登録・取消" is wider than the button it stands over.
constexpr int kHeadingWidth = kBandWidth - kGridLeft - 15;
constexpr int kRowTop = 1140;
constexpr int kCellStep = 720; // rows and columns are this far apart
constexpr int kCellSize = 735; // period and register buttons are square
constexpr int kLabelLeft = 1875, kLabelWidth = 870, kLabelHeight = 255;
constexpr int kPeriodLeft = 2775;
// Wide enough for the longest events of the list (kEventWidth).
constexpr int kEventLeft = 7875, kEventHeight = 405;
constexpr int kCommandLeft = 9795;
constexpr int kCancelHintTop = kRowTop + 5 * kCellStep + kCellSize + 90;
// The plan book below the week: the picked period's content across the grid, under it the week's aim
// and its reflection side by side, each a label and a box.
constexpr int kBookTop = kCancelHintTop + kLabelHeight + 90;
constexpr int kBookStep = 420, kBookBoxHeight = 345;
constexpr int kBookLabelWidth = kPeriodLeft - kPaletteLeft - 75;
constexpr int kBookRight = kGridLeft + kGridWidth;
constexpr int kNoteLabelWidth = 600;
constexpr int kCopyWeekWidth = 1650;
constexpr int kNoteBoxWidth = (kBookRight - kPeriodLeft - kNoteLabelWidth - 75) / 2;
constexpr int kSubjectAreaHeight = kBookTop + 2 * kBookStep + 60;

constexpr int kPeriodIconPixels = 24;
constexpr int kClockTick = 1000; // ms

QFont windowFont()
{
    return QFont(QStringLiteral("IPAPGothic"), 9);
}

template <typename W> W* named(W* widget, const QString& name, const QString& accessibleName)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// "ﾌｧｲﾙ(&F)" is read out as "ﾌｧｲﾙ".
QString withoutMnemonic(QString caption)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    return caption.remove(mnemonic);
}

// A locked control reads as well as an open one: its text keeps the open colours; only the ground
// turns grey, so the lock still shows.
void keepReadableWhenLocked(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Button,
                     palette.color(QPalette::Active, QPalette::Button).darker(112));
    widget->setPalette(palette);
}
} // namespace

frmMain::frmMain(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_services(services), m_wizard(wizard),
      m_session(std::make_unique<PlanSession>(document, services, this))
{
    dateRow.fill(zeroDate());
    const QString caption = kApplicationTitle + QStringLiteral(" Ver") + versionText();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption);
    setAccessibleName(caption);
    setFont(windowFont());

    buildMenus();
    auto* scroll = named(new QScrollArea(this), QStringLiteral("frmMainScroll"), caption);
    scroll->setFrameShape(QFrame::NoFrame);
    // Built inside the window from the start, so every control is measured once, in the window's
    // font, rather than in the default font first and again when it joins the window.
    m_client = named(new QWidget(scroll->viewport()), QStringLiteral("frmMainClient"), caption);
    buildCalendarBand();
    buildSubjectArea();
    buildStatusBar();
    m_client->resize(twipsToPixels(kFormWidth), fraSubject->geometry().bottom() + 1 + twipsToPixels(kMargin));
    scroll->setWidget(m_client);
    setCentralWidget(scroll);
    subUnvisibleButton();
    for (int r = 0; r < kWeekRows; ++r)
        nameRow(r);
    // The palette comes last in the Tab order: from the calendar the keyboard reaches the week
    // first, where typed initials and digits stamp a period without the palette.
    QWidget* before = cmdCopyWeek;
    for (QPushButton* button : cmdSubject) {
        QWidget::setTabOrder(before, button);
        before = button;
    }
    resize(placementPixels(WindowPlacement{}).size());

    m_services.activation.setMainWindow(this);
    m_services.activation.watch(this, [this] { Form_Activate(); });
    // A plan put in place whole has a calendar of its own to show, and an opened one a file:
    // 上書き保存 at once. A year chosen on the class page moves the calendar to it too.
    connect(&m_document, &PlanDocument::replaced, this, [this] {
        m_calendarShown = false;
        forgetUndo();
        applyMenuRule();
    });
    connect(&m_wizard, &Wizard::yearChosen, this, [this] {
        m_calendarShown = false;
        // The days of the steps were moved with the year.
        forgetUndo();
    });
    // Opened or saved, a plan joins the recent ones and names the window; closed, it leaves the title.
    connect(&m_document, &PlanDocument::markedClean, this, [this] {
        if (!m_document.fileName().isEmpty())
            RecentPlans::add(m_document.fileName());
        updateRecentMenu();
        updateTitle();
    });
    connect(&m_document, &PlanDocument::replaced, this, &frmMain::updateTitle);
    connect(&m_document, &PlanDocument::changed, this, &frmMain::markRecordedDays);
    updateRecentMenu();
    applyFileKeys();
}

frmMain::~frmMain() = default;

const Plan& frmMain::plan() const
{
    return m_document.plan();
}

// ---------------------------------------------------------------------------------------------
// Building the window

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMainBar"));
    bar->setAccessibleName(QStringLiteral("メニュー バー"));
    const auto menu = [&](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->setAccessibleName(withoutMnemonic(caption));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    const auto item = [&](QMenu* m, const char* name, const QString& caption, void (frmMain::*slot)()) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto bar0 = [&](QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };

    mnuFile = menu("mnuFile", QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFileNew = item(mnuFile, "mnuFileNew", QStringLiteral("新規作成(&N)"), &frmMain::mnuFileNew_Click);
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileRollover = item(mnuFile, "mnuFileRollover", QStringLiteral("前年度の計画から新規作成(&R)..."),
                           &frmMain::mnuFileRollover_Click);
    mnuFileImportCalendar =
        item(mnuFile, "mnuFileImportCalendar", QStringLiteral("学校の行事予定を読み込む(&I)..."),
             &frmMain::mnuFileImportCalendar_Click);
    mnuFileOpen = item(mnuFile, "mnuFileOpen", QStringLiteral("開く(&O)..."), &frmMain::mnuFileOpen_Click);
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileOpenKey = new QAction(this);
    mnuFileOpenKey->setObjectName(QStringLiteral("mnuFileOpenKey"));
    mnuFileOpenKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileOpenKey->setEnabled(false);
    addAction(mnuFileOpenKey);
    connect(mnuFileOpenKey, &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
    mnuFileClose = item(mnuFile, "mnuFileClose", QStringLiteral("閉じる(&C)"), &frmMain::mnuFileClose_Click);
    mnuFileBar0 = bar0(mnuFile, "mnuFileBar0");
    mnuFileSave = item(mnuFile, "mnuFileSave", QStringLiteral("上書き保存(&S)"), &frmMain::mnuFileSave_Click);
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)..."),
                         &frmMain::mnuFileSaveAs_Click);
    mnuFileICalendar = item(mnuFile, "mnuFileICalendar", QStringLiteral("カレンダー形式で書き出す(&K)..."),
                            &frmMain::mnuFileICalendar_Click);
    mnuFileBar1 = bar0(mnuFile, "mnuFileBar1");
    mnuFilePageSetup = item(mnuFile, "mnuFilePageSetup", QStringLiteral("ﾍﾟｰｼﾞ設定(&U)..."),
                            &frmMain::mnuFilePageSetup_Click);
    mnuFilePrint = item(mnuFile, "mnuFilePrint", QStringLiteral("印刷(&P)..."), &frmMain::mnuFilePrint_Click);
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFileImportLessonBook =
        item(mnuFile, "mnuFileImportLessonBook", QStringLiteral("週案の読み込み(&W)..."),
             &frmMain::mnuFileImportLessonBook_Click);
    // The plans last opened or saved, shown while there are any.
    mnuFileBar3 = bar0(mnuFile, "mnuFileBar3");
    for (int i = 0; i < int(mnuFileRecent.size()); ++i) {
        QAction* a = mnuFile->addAction(QString());
        a->setObjectName(QStringLiteral("mnuFileRecent_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuFileRecent_Click(i); });
        mnuFileRecent[std::size_t(i)] = a;
    }
    mnuFileBar2 = bar0(mnuFile, "mnuFileBar2");
    mnuFileExit = item(mnuFile, "mnuFileExit", QStringLiteral("終了(&X)"), &frmMain::mnuFileExit_Click);

    mnuEdit = menu("mnuEdit", QStringLiteral("編集(&E)"));
    mnuEditUndo = item(mnuEdit, "mnuEditUndo", QStringLiteral("元に戻す(&U)"), &frmMain::mnuEditUndo_Click);
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditUndo->setEnabled(false);
    mnuEditBar0 = bar0(mnuEdit, "mnuEditBar0");
    mnuEditModifyScedule = item(mnuEdit, "mnuEditModifyScedule", QStringLiteral("計画を最初から変更"),
                                &frmMain::mnuEditModifyScedule_Click);
    mnuEditModifyHoliday = item(mnuEdit, "mnuEditModifyHoliday", QStringLiteral("休日の変更"),
                                &frmMain::mnuEditModifyHoliday_Click);
    mnuEditModifySpecial = item(mnuEdit, "mnuEditModifySpecial", QStringLiteral("特別な休日の変更"),
                                &frmMain::mnuEditModifySpecial_Click);
    mnuEditModifyTimeCredit = item(mnuEdit, "mnuEditModifyTimeCredit", QStringLiteral("週間時間表の変更"),
                                   &frmMain::mnuEditModifyTimeCredit_Click);
    mnuEditModifyWeek = item(mnuEdit, "mnuEditModifyWeek", QStringLiteral("週間時間割の変更"),
                             &frmMain::mnuEditModifyWeek_Click);
    mnuEditModifyYear = item(mnuEdit, "mnuEditModifyYear", QStringLiteral("年間授業計画の変更"),
                             &frmMain::mnuEditModifyYear_Click);

    mnuView = menu("mnuView", QStringLiteral("表示(&V)"));
    mnuViewShowTimeTable =
        item(mnuView, "mnuViewShowTimeTable", QStringLiteral("集計表"), &frmMain::mnuViewShowTimeTable_Click);
    // Beyond the class's own plan: many classes' plan files side by side.
    mnuViewSchoolSummary = item(mnuView, "mnuViewSchoolSummary", QStringLiteral("学校全体の集計..."),
                                &frmMain::mnuViewSchoolSummary_Click);
    mnuViewUnitPlan =
        item(mnuView, "mnuViewUnitPlan", QStringLiteral("単元計画..."), &frmMain::mnuViewUnitPlan_Click);

    mnuHelp = menu("mnuHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    mnuHelpContents =
        item(mnuHelp, "mnuHelpContents", QStringLiteral("ﾍﾙﾌﾟ"), &frmMain::mnuHelpContents_Click);
}

void frmMain::buildCalendarBand()
{
    fraCalenderMain =
        named(new QFrame(m_client), QStringLiteral("fraCalenderMain"), QStringLiteral("カレンダー欄"));
    fraCalenderMain->setFrameShape(QFrame::StyledPanel);

    MonthView1 =
        named(new MonthCalendar(fraCalenderMain), QStringLiteral("MonthView1"), QStringLiteral("カレンダー"));
    MonthView1->setMonthColumns(kMonthsShown);
    MonthView1->setToday(m_services.clock.today());
    const QSize calendar = MonthView1->sizeHint();
    const QRect band = twipsRect(kMargin, kMargin, kBandWidth, 0);
    fraCalenderMain->setGeometry(band.x(), band.y(), band.width(), calendar.height() + 12);
    MonthView1->setGeometry((band.width() - calendar.width()) / 2, 6, calendar.width(), calendar.height());

    connect(MonthView1, &MonthCalendar::dateClicked, this,
            [this](const QDate& date, int) { MonthView1_DateClick(date); });
    connect(MonthView1, &MonthCalendar::clicked, this, &frmMain::MonthView1_Click);
}

void frmMain::buildSubjectArea()
{
    fraSubject = named(new SubjectFrame(m_client), QStringLiteral("fraSubject"), QStringLiteral("実績表"));
    fraSubject->setFrameShape(QFrame::StyledPanel);
    const QRect band = twipsRect(kMargin, 0, kBandWidth, kSubjectAreaHeight);
    fraSubject->setGeometry(band.x(), fraCalenderMain->geometry().bottom() + 1 + twipsToPixels(kMargin),
                            band.width(), band.height());
    connect(fraSubject, &SubjectFrame::clicked, this, &frmMain::fraSubject_Click);
    // A registered day's periods are locked; the right button still picks one for its content.
    connect(fraSubject, &SubjectFrame::lockedControlPressed, this,
            [this](QWidget* control, Qt::MouseButton button) {
                if (button == Qt::RightButton && qobject_cast<PeriodButton*>(control))
                    pickButton(control);
            });

    buildPalette();

    const QString comment = QStringLiteral(
        "実績の入力をします。上のカレンダから登録したい週を選択して、次に左の教科パレットから選んで下の実績表"
        "を"
        "クリックしてください。マウスを元に戻すときは教科パレット以外の場所をクリックしてください。");
    lblMainComment = named(new QLabel(comment, fraSubject), QStringLiteral("lblMainComment"), comment);
    lblMainComment->setWordWrap(true);
    lblMainComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMainComment->setGeometry(
        twipsRect(kGridLeft, kCommentTop, kGridWidth - kRegisterManyWidth - 75, kCommentHeight));

    // Many days at once, beside the comment over the week: most days go as timetabled.
    const auto registerMany = [this](const char* name, const QString& caption, int top,
                                     void (frmMain::*slot)()) {
        auto* button = named(new QPushButton(caption, fraSubject), QLatin1String(name), caption);
        button->setGeometry(twipsRect(kGridLeft + kGridWidth - kRegisterManyWidth, top, kRegisterManyWidth,
                                      kRegisterManyHeight));
        button->setAutoDefault(true); // Enter presses it, as the rows' 登録
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    cmdRegisterWeek = registerMany("cmdRegisterWeek", u"この週を時間割どおり登録"_s, kCommentTop,
                                   &frmMain::cmdRegisterWeek_Click);
    cmdRegisterToday = registerMany("cmdRegisterToday", u"今日まで登録…"_s,
                                    kCommentTop + kRegisterManyHeight + 45, &frmMain::cmdRegisterToday_Click);

    // Beside the event box it speaks for, over the rows; shown only when there is something to say.
    lblMainNote = named(new QLabel(fraSubject), QStringLiteral("lblMainNote"), kTypedTextNoteName);
    lblMainNote->setWordWrap(true);
    lblMainNote->setTextFormat(Qt::PlainText);
    lblMainNote->setFrameShape(QFrame::Box);
    lblMainNote->setMargin(3);
    lblMainNote->setAutoFillBackground(true);
    QPalette notePalette = lblMainNote->palette();
    notePalette.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xDC));
    notePalette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    lblMainNote->setPalette(notePalette);
    lblMainNote->hide();

    buildWeekRows();
    buildPlanBook();

    const QString cancelHint = QStringLiteral("入力を取り消すときは同じ教科で実績表をクリックしてください");
    lblMainCancel = named(new QLabel(cancelHint, fraSubject), QStringLiteral("lblMainCancel"), cancelHint);
    lblMainCancel->setGeometry(
        twipsRect(kPeriodLeft, kCancelHintTop, kGridLeft + kGridWidth - kPeriodLeft, kLabelHeight));
}

void frmMain::buildPalette()
{
    fraPalette = named(new QGroupBox(QStringLiteral("教科パレット"), fraSubject),
                       QStringLiteral("fraPalette"), QStringLiteral("教科パレット"));
    fraPalette->setGeometry(twipsRect(kPaletteLeft, kPaletteTop, kPaletteWidth, kPaletteHeight));
    // Buttons for the largest palette; applyPalette gives them the subjects of the plan's catalogue.
    for (int i = 0; i < int(cmdSubject.size()); ++i) {
        auto* button = named(new QPushButton(fraPalette), QStringLiteral("cmdSubject_%1").arg(i), QString());
        button->setProperty(kPaletteIndexProperty, i);
        button->setAutoDefault(true); // Enter picks the subject, as Space does
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdSubject_Click(i); });
        cmdSubject[std::size_t(i)] = button;
    }
    applyPalette();
}

void frmMain::applyPalette()
{
    const Catalogue& catalogue = plan().catalogue();
    // The catalogue's subjects less those the standard gives the class's grade no hours for. A
    // subject left out keeps its button, hidden: a day that holds it still shows its picture.
    const QString offered = offeredInitials(plan().intYear, plan().intGrade, catalogue.initials());
    const QString key = catalogue.initials() + u'/' + offered;
    if (m_paletteKey == key)
        return;
    m_paletteKey = key;
    const int count = int(catalogue.subjects.size());
    // Sixteen subjects keep their two columns of eight; a longer palette closes its rows up to fit
    // the same frame.
    const int rows = (int(offered.size()) + 1) / 2;
    const int step = rows <= 8 ? kSubjectRowStep : (kPaletteHeight - kSubjectRowTop - 60) / rows;
    const int height = rows <= 8 ? kSubjectButtonHeight : step - 40;
    int slot = 0;
    for (int i = 0; i < int(cmdSubject.size()); ++i) {
        QPushButton* button = cmdSubject[std::size_t(i)];
        if (i >= count) {
            button->hide();
            continue;
        }
        const Subject& subject = catalogue.subjects[std::size_t(i)];
        const QString caption = QString::fromUtf16(subject.name);
        button->setText(caption);
        button->setAccessibleName(caption);
        // A name longer than the sixteen subjects' ("外国語活動") gets a smaller font to fit its button.
        QFont font = fraPalette->font();
        const int room = twipsToPixels(kSubjectButtonWidth) - 8;
        while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        button->setFont(font);
        // The picture travels with the button, for the period buttons and the pointer; it shows
        // only its caption itself. It is drawn when first stamped or picked.
        button->setProperty(kPictureProperty, pictureIndexOf(QChar(subject.initial)));
        if (!offered.contains(QChar(subject.initial))) {
            button->hide();
            // A subject picked before the grade changed is not stamped any more.
            if (fraSubject->tag() == caption)
                fraSubject_Click();
            continue;
        }
        // Offered subjects in palette order, left and right in turn, row by row.
        button->setGeometry(twipsRect(kSubjectColumnLeft[slot % 2], kSubjectRowTop + (slot / 2) * step,
                                      kSubjectButtonWidth, height));
        ++slot;
        button->show();
    }
}

void frmMain::buildWeekRows()
{
    Label7 = named(
        new ColumnHeading(QStringLiteral("０　　　　　１　　　　　２　　　　　３　　　　　４　　　　　５　"
                                         "　　　　６　　　　　　行　　　事　　　　　　登録・取消"),
                          fraSubject),
        QStringLiteral("Label7"), QStringLiteral("時限 0 から 6、行事、登録・取消"));
    const QRect heading = twipsRect(kGridLeft, kHeadingTop, kHeadingWidth, kHeadingHeight);
    Label7->setGeometry(heading);
    {
        QList<int> centres;
        const auto centreOf = [&](double left, double width) {
            return twipsToPixels(left + width / 2) - heading.x();
        };
        for (int j = 0; j < kPeriodCount; ++j)
            centres << centreOf(kPeriodLeft + j * kCellStep, kCellSize);
        centres << centreOf(kEventLeft, kEventWidth * 2 / 3.0)
                << centreOf(kEventLeft + kEventWidth / 3.0, kEventWidth * 2 / 3.0);
        centres << centreOf(kCommandLeft, kCellSize);
        Label7->setColumnCentres(centres);
    }

    const std::array<std::array<PeriodButton*, kPeriodCount>*, kWeekRows> periods = {
        &cmdMon, &cmdTue, &cmdWed, &cmdThu, &cmdFri, &cmdSat};
    const std::array<const char*, kWeekRows> periodNames = {"cmdMon", "cmdTue", "cmdWed",
                                                            "cmdThu", "cmdFri", "cmdSat"};
    const std::array<void (frmMain::*)(int), kWeekRows> periodSlots = {
        &frmMain::cmdMon_Click, &frmMain::cmdTue_Click, &frmMain::cmdWed_Click,
        &frmMain::cmdThu_Click, &frmMain::cmdFri_Click, &frmMain::cmdSat_Click};
    const std::array<QComboBox**, kWeekRows> combos = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    const std::array<QPushButton**, kWeekRows> commands = {&Command1, &Command2, &Command3,
                                                           &Command4, &Command5, &Command6};
    const std::array<void (frmMain::*)(), kWeekRows> commandSlots = {
        &frmMain::Command1_Click, &frmMain::Command2_Click, &frmMain::Command3_Click,
        &frmMain::Command4_Click, &frmMain::Command5_Click, &frmMain::Command6_Click};

    for (int r = 0; r < kWeekRows; ++r) {
        const int top = kRowTop + r * kCellStep;
        Row& row = m_rows[std::size_t(r)];

        row.label = named(new QLabel(QStringLiteral("Ｘ/Ｘ（%1）").arg(kRowWeekdays.at(r)), fraSubject),
                          QStringLiteral("Label2_%1").arg(r), QString());
        // The date, and under it what the day is in the plan book.
        row.label->setGeometry(twipsRect(kLabelLeft, top + 120, kLabelWidth, kLabelHeight));
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.label->clear();
        Label2[std::size_t(r)] = row.label;
        row.kind = named(new QLabel(fraSubject), QStringLiteral("lblDayKind_%1").arg(r), QString());
        row.kind->setGeometry(
            twipsRect(kLabelLeft, top + 120 + kLabelHeight + 30, kLabelWidth, kLabelHeight));
        row.kind->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.kind->setAutoFillBackground(true);
        // Clicking it is clicking the frame: it drops the palette's subject like any empty place.
        row.kind->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont kindFont = row.kind->font();
        kindFont.setPointSizeF(7.5);
        row.kind->setFont(kindFont);

        row.periods = periods[std::size_t(r)];
        for (int j = 0; j < kPeriodCount; ++j) {
            auto* button = new PeriodButton(fraSubject);
            button->setObjectName(
                QStringLiteral("%1_%2").arg(QLatin1String(periodNames[std::size_t(r)])).arg(j));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setIconSize(QSize(kPeriodIconPixels, kPeriodIconPixels));
            button->setFocusPolicy(Qt::StrongFocus);
            button->setGeometry(twipsRect(kPeriodLeft + j * kCellStep, top, kCellSize, kCellSize));
            const auto slot = periodSlots[std::size_t(r)];
            connect(button, &QToolButton::clicked, this, [this, slot, j] { (this->*slot)(j); });
            keepReadableWhenLocked(button);
            button->installEventFilter(this); // Enter presses it; focus picks it for the content box
            (*row.periods)[std::size_t(j)] = button;
        }

        // Editable only once its row first shows a day (makeEventBoxEditable): until then it is hidden,
        // and the line and completer of six editable boxes would cost half of building the window.
        auto* box = new QComboBox(fraSubject);
        box->setObjectName(QStringLiteral("Combo%1").arg(r + 1));
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(schoolEvents());
        box->setMaxVisibleItems(schoolEvents().size());
        box->setCurrentIndex(-1);
        box->setGeometry(
            twipsRect(kEventLeft, top + (kCellSize - kEventHeight) / 2, kEventWidth, kEventHeight));
        keepReadableWhenLocked(box);
        *combos[std::size_t(r)] = box;
        row.event = box;
        row.eventLabel = addScreenReaderLabel(box, QString());

        auto* command = new QPushButton(kRegister, fraSubject);
        command->setObjectName(QStringLiteral("Command%1").arg(r + 1));
        command->setGeometry(twipsRect(kCommandLeft, top, kCellSize, kCellSize));
        command->setAutoDefault(true); // Enter presses it, as on the wizard's pages
        connect(command, &QPushButton::clicked, this, commandSlots[std::size_t(r)]);
        command->installEventFilter(this); // F2 picks the day's first period for the content box
        *commands[std::size_t(r)] = command;
        row.command = command;
    }
}

void frmMain::buildPlanBook()
{
    const auto line = [this](const QString& name, const QString& caption, int longest, QRect label,
                             QRect box) {
        auto* l = named(new QLabel(caption, fraSubject), u"lbl"_s + name, caption);
        l->setGeometry(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* b = named(new QLineEdit(fraSubject), u"txt"_s + name, caption);
        b->setGeometry(box);
        b->setMaxLength(longest);
        l->setBuddy(b);
        auto* guard = new TypedTextGuard(b, lblMainNote);
        connect(guard, &TypedTextGuard::noteShown, this, &frmMain::placeNote);
        return std::pair{l, b};
    };
    // The unit box takes the left of the content line: the unit first, then the period's own text.
    constexpr int kUnitLabelWidth = 825;
    constexpr int kUnitBoxWidth = 2325;
    constexpr int kContentLeft = kPeriodLeft + kUnitLabelWidth + kUnitBoxWidth + 75;
    std::tie(lblContent, txtContent) = line(
        u"Content"_s, u"授業の内容"_s, kMaxContentLength,
        twipsRect(kPaletteLeft, kBookTop, kBookLabelWidth, kBookBoxHeight),
        twipsRect(kContentLeft, kBookTop, kBookRight - kContentLeft - kCopyWeekWidth - 75, kBookBoxHeight));
    cboContentUnit = named(new QComboBox(fraSubject), u"cboContentUnit"_s, QString());
    cboContentUnit->setGeometry(
        twipsRect(kPeriodLeft + kUnitLabelWidth, kBookTop, kUnitBoxWidth, kBookBoxHeight));
    cboContentUnit->setEnabled(false);
    lblContentUnit = named(new QLabel(u"単元(&T)"_s, fraSubject), u"lblContentUnit"_s, u"単元"_s);
    lblContentUnit->setGeometry(twipsRect(kPeriodLeft, kBookTop, kUnitLabelWidth, kBookBoxHeight));
    lblContentUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblContentUnit->setBuddy(cboContentUnit); // the box is named by its label, its value heard
    connect(cboContentUnit, &QComboBox::activated, this, &frmMain::cboContentUnit_Click);
    // The hint fits beside the unit box; its whole is the tooltip.
    txtContent->setPlaceholderText(u"F2か右クリックで時限を選択"_s);
    txtContent->setToolTip(u"時限を選んで（F2キーか右クリック）ねらいを入力し、Enterで記録します"_s);
    txtContent->setEnabled(false);
    txtContent->installEventFilter(this); // Tab goes on to the next period, Shift+Tab back to the picked one
    connect(txtContent, &QLineEdit::returnPressed, this, &frmMain::txtContent_Return);

    const int notesTop = kBookTop + kBookStep;
    std::tie(lblWeekAim, txtWeekAim) =
        line(u"WeekAim"_s, u"今週のねらい"_s, kMaxWeekNoteLength,
             twipsRect(kPaletteLeft, notesTop, kBookLabelWidth, kBookBoxHeight),
             twipsRect(kPeriodLeft, notesTop, kNoteBoxWidth, kBookBoxHeight));
    const int reflectionLeft = kPeriodLeft + kNoteBoxWidth + 75;
    std::tie(lblWeekReflection, txtWeekReflection) =
        line(u"WeekReflection"_s, u"反省"_s, kMaxWeekNoteLength,
             twipsRect(reflectionLeft, notesTop, kNoteLabelWidth, kBookBoxHeight),
             twipsRect(reflectionLeft + kNoteLabelWidth, notesTop,
                       kBookRight - reflectionLeft - kNoteLabelWidth, kBookBoxHeight));
    for (QLineEdit* box : {txtWeekAim, txtWeekReflection})
        connect(box, &QLineEdit::editingFinished, this, &frmMain::txtWeekNotes_Finished);

    // Copying a week: the button copies the week before; its menu offers the week shown before this
    // one (show the week to copy from, then this one) and taking the copy back.
    const QString copyCaption = u"前の週から写す"_s;
    cmdCopyWeek = named(new QToolButton(fraSubject), u"cmdCopyWeek"_s, copyCaption);
    cmdCopyWeek->setText(copyCaption);
    cmdCopyWeek->setPopupMode(QToolButton::MenuButtonPopup);
    cmdCopyWeek->setFocusPolicy(Qt::StrongFocus);
    cmdCopyWeek->setGeometry(
        twipsRect(kBookRight - kCopyWeekWidth, kBookTop, kCopyWeekWidth, kBookBoxHeight));
    auto* copyMenu = new QMenu(cmdCopyWeek);
    copyMenu->setObjectName(u"mnuCopyWeek"_s);
    copyMenu->setAccessibleName(u"週を写す"_s);
    mnuCopyFromShownBefore = copyMenu->addAction(QString());
    mnuCopyFromShownBefore->setObjectName(u"mnuCopyFromShownBefore"_s);
    mnuCopyUndo = copyMenu->addAction(u"写す前に戻す"_s);
    mnuCopyUndo->setObjectName(u"mnuCopyUndo"_s);
    cmdCopyWeek->setMenu(copyMenu);
    connect(cmdCopyWeek, &QToolButton::clicked, this,
            [this] { cmdCopyWeek_Click(weekMonday(m_selection.dateWeekFirst).addDays(-7)); });
    connect(mnuCopyFromShownBefore, &QAction::triggered, this,
            [this] { cmdCopyWeek_Click(m_mondayShownBefore); });
    connect(mnuCopyUndo, &QAction::triggered, this, &frmMain::cmdCopyWeekUndo_Click);
    updateCopyMenu();
}

void frmMain::makeEventBoxEditable(const Row& row)
{
    QComboBox* box = row.event;
    if (box->isEditable())
        return;
    box->setEditable(true);
    box->setEditText(QString());
    QLineEdit* edit = box->lineEdit();
    // A line made now joins the window's focus chain at its end, where Shift+Tab would reach the box
    // out of turn; it belongs right after its box, as a box made editable when built has it. Its
    // focus goes to the box, which setTabOrder would follow instead, so it is set aside meanwhile.
    edit->setFocusProxy(nullptr);
    QWidget::setTabOrder(box, edit);
    edit->setFocusProxy(box);
    edit->setMaxLength(kMaxEventLength);
    edit->setAccessibleName(row.eventLabel->text());
    connect(edit, &QLineEdit::textEdited, box, [edit](const QString& text) {
        const QString clean = oneLineEvent(text);
        if (clean == text)
            return;
        const int cursor = oneLineEvent(text.left(edit->cursorPosition())).size();
        edit->setText(clean);
        edit->setCursorPosition(cursor);
    });
    auto* guard = new TypedTextGuard(edit, lblMainNote);
    connect(guard, &TypedTextGuard::noteShown, this, &frmMain::placeNote);
}

void frmMain::buildStatusBar()
{
    sbStatusBar =
        named(new QStatusBar(this), QStringLiteral("sbStatusBar"), QStringLiteral("ステータスバー"));
    sbStatusBar->setSizeGripEnabled(false);
    setStatusBar(sbStatusBar);
    const std::array<QString, 3> names = {QStringLiteral("ｽﾃｰﾀｽ"), QStringLiteral("日付"),
                                          QStringLiteral("時刻")};
    for (int i = 0; i < 3; ++i) {
        auto* panel =
            named(new QLabel(sbStatusBar), QStringLiteral("sbStatusBar_%1").arg(i), names[std::size_t(i)]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        sbPanels[std::size_t(i)] = panel;
    }
    sbPanels[0]->setText(QStringLiteral("ｽﾃｰﾀｽ"));
    sbStatusBar->addWidget(sbPanels[0], 1);
    sbStatusBar->addPermanentWidget(sbPanels[1]);
    sbStatusBar->addPermanentWidget(sbPanels[2]);
    updateClockPanels();
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("sbClockTimer"));
    connect(m_clockTimer, &QTimer::timeout, this, &frmMain::updateClockPanels);
    m_clockTimer->start(kClockTick);
}

void frmMain::updateClockPanels()
{
    const QDateTime now = m_services.clock.now();
    sbPanels[1]->setText(now.date().toString(QStringLiteral("yyyy/MM/dd")));
    sbPanels[2]->setText(now.time().toString(QStringLiteral("H:mm")));
}

void frmMain::updateTitle()
{
    // The title keeps its beginning; the plan's file follows it, as the teacher named it.
    QString caption = kApplicationTitle + QStringLiteral(" Ver") + versionText();
    if (!m_document.fileName().isEmpty())
        caption += QStringLiteral(" — ") + QFileInfo(m_document.fileName()).fileName();
    setWindowTitle(caption);
    setAccessibleName(caption);
}
